// The help dialog, with its tutorial pages or the portal's rules page, and the pay table's pages.
#pragma once

#include "framework/singleton.h"

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovPages : public SingletonBehaviour<ZuvIzovPages> {
 public:
  /// The rules page of the portal when it has one; the tutorial pages otherwise.
  void ActiveDialogTutorial();
  void ShowPayTable();
  void Turn(const char* popup, int step);
  int Page(const char* popup) const;

 private:
  void OnInstanceCreated() override;
  void ShowPage(const char* popup, int page);
  void Close(const char* popup);
};

}  // namespace ZUVI::XARN::ZUVIZOV
