/*
 * Turns the facade's calls into notifications or web view calls. Requests to the application go
 * through `Notify`, which packs the values and ends in `Send`; web view calls fetch the view anew
 * each time and are dropped when there is none.
 */
#include "framework/duv_ez.h"

#include "engine/scene/world.h"
#include "framework/scene_panels.h"

namespace ZUVI {

DuvEz& DuvEz::Instance() { return Service<DuvEz>(); }

void DuvEz::CallGetDataServer(int keyData, const Object* owner, DataServerCallback onDone, Args paramInput) {
  // The wrapper is converted back to `DataServerCallback` so that the packed argument has that
  // exact type and not whatever type `Owned` returns.
  Notify(keyData, DataServerCallback(Owned(owner, std::move(onDone))), std::move(paramInput));
}

void DuvEz::CopyToTextToClipboard(std::string text) {
  Notify(KeyAction::TransferSlot_KEY_COPY_TEXT_TO_CLIPBOARD, std::move(text));
}

void DuvEz::WebViewShowIntoTransform(Node& trans, const std::string& link) {
  if (IWebView* view = WebView()) view->ShowIntoTransform(trans, link);
}

void DuvEz::WebViewShowIntoOffset(int left, int top, int right, int bot, const std::string& link) {
  if (IWebView* view = WebView()) view->ShowIntoOffset(left, top, right, bot, link);
}

void DuvEz::WebViewClose() {
  if (IWebView* view = WebView()) view->Close();
}

void DuvEz::Send(int id, const Args& args) {
  // This comes before the notification, so that a handler run by it already finds the canvas.
  EnsurePopupCanvas();
  NotifyWith(id, args);
}

}  // namespace ZUVI
