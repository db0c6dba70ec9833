// The events popup: a tab of the portal's event articles and a tab for gift codes.
#pragma once

#include "framework/popups/popup_controller.h"

namespace ZUVI {

class PopupGroupTabEventsView : public PopupView {
 public:
  PopupGroupTabEventsView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_PopupGroupTabEvents) {}

  /// 0 the articles, 1 the gift codes.
  void ShowTab(int tab);
  int tab = 0;

 private:
  void Bind(Node& popup) override;
  void OnShown() override { ShowTab(tab); }
};

class PopupGroupTabEventsController : public PopupController<PopupGroupTabEventsView> {
 public:
  PopupGroupTabEventsController();

 private:
  void OpenOn(int tab);
};

}  // namespace ZUVI
