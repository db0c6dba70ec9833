// Web pages over the game: in a rectangle of a view, in the web view's popup, or where a game asks through the
// facade. The back key and a return to the app close them.
#pragma once

#include <string>

#include "boot/web_page.h"
#include "framework/duv_ez.h"
#include "framework/notify/controller.h"
#include "framework/popups/popup_controller.h"
#include "framework/popups/popup_view.h"

namespace ZUVI {

/// The facade's web view, on a node named "WebViewMVC" that outlives scenes.
class WebView : public Element, public IWebView {
 public:
  static WebView& Instance();

  void ShowIntoTransform(Node& trans, const std::string& link) override;
  void Close() override;
  void ShowIntoOffset(int left, int top, int right, int bot, const std::string& link) override;

 private:
  Ref<WebPage> page_;
  Ref<Node> area_;
};

class WebViewModel : public IModel {
 public:
  Ref<WebPage> webView;
  Ref<Node> transformWebView;
  std::string currentURL, currentContent;
};

class PopupWebView : public PopupView {
 public:
  PopupWebView() : PopupView(PopupStyle{.prefab = "ZENTAB_PopupWebView", .box = "_Panel"}) {}

 private:
  void Bind(Node& popup) override;
  void OnShown() override { Notify(KeyAction::WebView_LoadPopupOK); }
};

class WebViewController : public Controller, public IPopupController {
 public:
  WebViewController();

  void Show(const Args& args) override { NotifyWith(KeyAction::WebView_ShowPopup, args); }
  void Hide() override { Notify(KeyAction::WebView_ClosePopup); }
  bool isShow() const override { return popup_ && popup_->isShow(); }

 private:
  void OnUpdate() override;
  void OnFocus(bool focused) override;
  void OnDestroyed() override;

  void ShowPage(const std::string& link, Node& rect);
  void ShowHtml(const std::string& html, Node& rect);
  void HidePage();
  void ClosePopup();
  void ShowPopup(const std::string& link, bool html);
  PopupWebView& popup();

  WebViewModel model_;
  Ref<PopupWebView> popup_;
};

}  // namespace ZUVI
