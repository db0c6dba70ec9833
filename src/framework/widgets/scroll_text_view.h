// A name that slides back and forth when it is wider than its place:
//   <panel name="_mask" size="160 32" clip="true"><text name="_txtName" wrap="false"/></panel>
#pragma once

#include <string_view>

#include "framework/notify/element.h"

namespace ZUVI {

class ScrollTextView : public Element {
 public:
  /// Fits `text`, a child of `mask`, after its words have been set: it starts at the mask's left edge, or in the middle
  /// when it fits and `anchorCenter` is set. It slides again whenever this component's node is switched back on.
  void Setup(Node& mask, Node& text, bool anchorCenter);

 private:
  void OnEnabled() override;
  void Fit();
  Task Slide(float overhang, float speed);

  Ref<Node> mask_;
  Ref<Node> text_;
  bool centred_ = false;
  TaskHandle slide_;
};

/// Sets the text at `path` below `top`, whose parent is its mask, and makes it slide if need be.
void SetScrollingText(Node& top, std::string_view path, std::string_view words, bool anchorCenter = true);

}  // namespace ZUVI
