// Short notices over a table: each shows its text for a few seconds and goes by itself.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::XARN::TABLE {

class TableNotice : public Component {
 public:
  static constexpr double kShowSeconds = 3;

  void Read(const Markup& markup);
  void SetInfoNotifi(const std::string& info);
  /// 0 keeps the notice until something removes it.
  double seconds = kShowSeconds;

 private:
  void OnStarted() override;
};

/// Makes a notice from the notices piece's `NoticeArea/NoticeTemplates/Notice` under `root`. `replace` removes those
/// still shown, so that the same refusal again does not stack.
void ShowTableNotice(Node& root, const std::string& text, bool replace);

}  // namespace ZUVI::XARN::TABLE
