// A caption of the table that names what follows it: the text of its key and ": ", set once when it starts.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ZUVI {
class Markup;
}

namespace ZUVI::XARN::TaiXiu {

class TaiXiuSingleKeyLanguage : public Component {
 public:
  void Read(const Markup& markup);

  std::string keyName;

 private:
  void OnStarted() override;
};

}  // namespace ZUVI::XARN::TaiXiu
