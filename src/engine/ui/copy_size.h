// Makes a box as tall as a text box inside it, and a margin more, once that text has been laid out.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace ZUVI {

class Markup;

class CopySize : public Component {
 public:
  void Read(const Markup& markup);

  /// The path, from this node, of the box whose height is copied.
  std::string target;
  /// Added to the target's height.
  float extra = 30;

 private:
  void OnStarted() override { Start(Fit()); }
  Task Fit();
};

}  // namespace ZUVI
