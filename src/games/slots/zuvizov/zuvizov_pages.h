// The help dialog, with its tutorial pages or the portal's rules page, and the pay table's pages.
#pragma once

#include <string>

#include "base/math.h"
#include "framework/singleton.h"

namespace ZUVI::XARN::ZUVIZOV {

/// Where the rules page goes: inside the dialog, or on a narrow screen over the screen less these logical insets.
struct RulesPagePlace {
  bool inside = true;
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const RulesPagePlace&) const = default;
};
RulesPagePlace RulesPagePlaceFor(glm::ivec2 screen);

class ZuvIzovPages : public SingletonBehaviour<ZuvIzovPages> {
 public:
  /// The rules page of the portal when it has one; the tutorial pages otherwise.
  void ActiveDialogTutorial();
  void ShowPayTable();
  void Turn(const char* popup, int step);
  int Page(const char* popup) const;

 private:
  void OnInstanceCreated() override;
  void ShowRulesPage(const std::string& link);
  void ShowPage(const char* popup, int page);
  void Close(const char* popup);
};

}  // namespace ZUVI::XARN::ZUVIZOV
