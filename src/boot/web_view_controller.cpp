/*
 * Shows web pages in two separate ways: WebView places one straight into a node or a screen area,
 * and WebViewController serves events, with or without a popup. For the popup, ShowPopup stores
 * the link or HTML in the model, Bind reports the rectangle through an event, and
 * WebView_LoadPopupOK brings the two together. Each side holds one page at a time and must let go
 * of it before it takes another.
 */
#include "boot/web_view_controller.h"

#include "engine/render/canvas.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"

namespace ZUVI {
namespace {

constexpr Vec2 kScreen{1280, 720};
constexpr float kAreaFade = 0.4f;
/// Over the scenes' canvases and their popups.
constexpr int kOverGame = 20;

}  // namespace

WebView& WebView::Instance() {
  // Looks for an existing view under the persistent node first, so later calls find the one made
  // here.
  if (const Ref<WebView> view = World::Current().persistent().GetBelow<WebView>()) return *view;
  Node& node = World::Current().persistent().AddChild("WebViewMVC");
  node.Add<UiRect>().SetSize(kScreen);
  // A page placed by screen insets lies over the game, as a platform's web view does.
  node.Add<Canvas>(Canvas::Space::Screen, kOverGame);
  return node.Add<WebView>();
}

void WebView::ShowIntoTransform(Node& trans, const std::string& link) {
  // An open page is not replaced: a second request gets the same notice as an empty link.
  if (page_ || link.empty()) return ShowNotify(Tr("key_coming_soon"));
  page_ = WebPage::ShowLink(trans, link);
}

void WebView::ShowIntoOffset(int left, int top, int right, int bot, const std::string& link) {
  if (page_ || link.empty()) return ShowNotify(Tr("key_coming_soon"));
  // Insets of 100 left, 100 right, 50 top and 70 bottom leave 1080 by 600. The centre below is
  // then (100, 70) + (540, 300) = (640, 370), with y counted up from the bottom edge.
  const Vec2 size(kScreen.x - static_cast<float>(left + right), kScreen.y - static_cast<float>(top + bot));
  Node& area = AddBox(node(), "WebView", {.width = size.x, .height = size.y, .floating = true});
  area.SetWorldPosition(Vec2(static_cast<float>(left), static_cast<float>(bot)) + size * 0.5f);
  area_ = area;
  page_ = WebPage::ShowLink(area, link);
}

void WebView::Close() {
  if (page_) page_->Close();
  page_ = {};
  // The page fades out on its own; the area it was given goes with it, so that none is left for the next one.
  if (area_) {
    // The callback keeps its own copy of the reference, because area_ is cleared right after the
    // fade starts.
    FadeTo(*area_, 0, kAreaFade).OnComplete([area = area_] {
      if (area) area->Destroy();
    });
  }
  area_ = {};
}

void PopupWebView::Bind(Node& popup) {
  NotifyOnTap(popup, "_Panel/_btnClose", KeyAction::WebView_ClosePopup);
  Notify(KeyAction::WebView_StoreTransform, popup.At("_Panel/_webView"));
  ServerConfig(popup);
}

WebViewController::WebViewController() {
  AddEvent(KeyAction::WebView_Show, &WebViewController::ShowPage);
  AddEvent(KeyAction::WebView_Hide, &WebViewController::HidePage);
  AddEvent(KeyAction::WebView_LoadPopupOK, [this] {
    // The popup's rectangle has to be stored before this event; without one nothing is shown. A
    // stored link takes precedence over stored HTML.
    if (!model_.transformWebView) return;
    if (!model_.currentURL.empty()) return ShowPage(model_.currentURL, *model_.transformWebView);
    ShowHtml(model_.currentContent, *model_.transformWebView);
  });
  AddEvent(KeyAction::WebView_ClosePopup, &WebViewController::ClosePopup);
  AddEvent(KeyAction::WebView_StoreTransform, [this](Node& rect) { model_.transformWebView = rect; });
  AddEvent(KeyAction::WebView_ShowPopupSlot, [this](const std::string& link) { ShowPopup(link, false); });
  AddEvent(KeyAction::WebView_ShowPopup, [this](const std::string& link) { ShowPopup(link, false); });
  AddEvent(KeyAction::WebView_ShowByHtmlString, &WebViewController::ShowHtml);
  AddEvent(KeyAction::WebView_ShowPopupByHtmlString, [this](const std::string& html) { ShowPopup(html, true); });
}

void WebViewController::OnUpdate() {
  // Where a popup stack serves the back key, it closes this popup as the top of the stack.
  if (Service<Input>().KeyDown(Key::Back) && isShow() && !HasReceiver(KeyAction::PopUpContainer_AddStackShow)) {
    // ClosePopup does nothing unless the popup is up, so HidePage is called as well.
    ClosePopup();
    HidePage();
  }
}

void WebViewController::OnFocus(bool focused) {
  if (!focused) return;
  // Coming back to the game closes whatever page was open, in the popup or in a plain rectangle.
  ClosePopup();
  HidePage();
}

void WebViewController::OnDestroyed() {
  model_.currentURL.clear();
  model_.currentContent.clear();
  // The page lives in a rectangle handed in from elsewhere, so it has to be closed explicitly.
  if (model_.webView) model_.webView->Close();
}

PopupWebView& WebViewController::popup() {
  // Made at the first use, so the binding is announced just once.
  if (!popup_) {
    popup_ = &node().Add<PopupWebView>();
    Notify(KeyAction::PopUpContainer_AddBinding, this);
  }
  return *popup_;
}

void WebViewController::ShowPage(const std::string& link, Node& rect) {
  // Ignored without a notice while a page is open, unlike in WebView.
  if (model_.webView || link.empty()) return;
  model_.webView = WebPage::ShowLink(rect, link);
}

void WebViewController::ShowHtml(const std::string& html, Node& rect) {
  if (model_.webView || html.empty()) return;
  model_.webView = WebPage::ShowHtml(rect, html);
}

void WebViewController::HidePage() {
  // Both texts are cleared, or a leftover link would win over the HTML of the next popup.
  model_.currentURL.clear();
  model_.currentContent.clear();
  if (model_.webView) model_.webView->Close();
  // Let go at once, so a new page can open while the old one is still fading.
  model_.webView = {};
}

void WebViewController::ClosePopup() {
  if (!popup_ || !popup_->isShow()) return;
  popup_->Hide();
  HidePage();
}

void WebViewController::ShowPopup(const std::string& text, bool html) {
  if (text.empty()) return Notify(KeyAction::HotFix_ShowNotifyComingSoon);
  (html ? model_.currentContent : model_.currentURL) = text;
  PopupWebView& shown = popup();
  Notify(KeyAction::PopUpContainer_AddStackShow, this);
  shown.Show();
}

}  // namespace ZUVI
