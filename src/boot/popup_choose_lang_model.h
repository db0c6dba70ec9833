// The languages that a player may choose, and the choice under way.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/notify/notify.h"

namespace ZUVI {

struct OneDataLang {
  int index = 0;
  std::string code;
  std::string NameShow;  ///< In the language itself.
  std::string sprite;    ///< The flag's picture.
};

class PopupChooseLangModel : public IModel {
 public:
  static constexpr char DEFAULT_LANG[] = "en";
  /// The code that the chooser preselects: the device's language at first, then each tapped flag.
  static inline std::string FIRST_CHOOSE_LANG = DEFAULT_LANG;

  /// Takes the device's language, and makes it the current one while nothing is saved.
  PopupChooseLangModel();

  std::string choose;
  bool isShow = false;

  /// The rows whose language the server supports, in table order, counted from 0.
  std::vector<OneDataLang> mapData() const;

  /// "zh", "th" or "vi" for those languages, "en" for any other, as a system language code such as "th_TH.UTF-8".
  static std::string CodeOfSystemLanguage(std::string_view system);

 private:
  std::vector<OneDataLang> _mapData;
};

}  // namespace ZUVI
