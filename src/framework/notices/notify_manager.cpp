/*
 * Converts each text with KhmerUtil and hands it to the ticker, the toast stack or a notice at a
 * given place, all under one canvas that is instantiated when the singleton is created.
 */
#include "framework/notices/notify_manager.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/notices/ticker.h"
#include "framework/notices/toast_stack.h"

namespace ZUVI {
namespace {

constexpr double kStaticSeconds = 1.5;

}  // namespace

void NotifyManager::Notify(std::string_view text, int repeat) {
  if (!text.empty()) ticker_->Queue(KhmerUtil::Convert(text), repeat);
}

void NotifyManager::StopNotify() { ticker_->StopNotify(); }

void NotifyManager::ShowNotify(std::string_view msg) {
  if (!msg.empty()) toasts_->Show(KhmerUtil::Convert(msg));
}

Ref<Node> NotifyManager::ShowStaticNotify(std::string_view msg, Vec2 position) {
  if (msg.empty()) return nullptr;
  // At most one such notice stands at a time, so one that is still there goes before its time is
  // up.
  if (static_notice_) static_notice_->Destroy();
  static_notice_ = Service<Resources>().Get<Prefab>("framework/StaticNotice")->Instantiate(*canvas_);
  SetText(*static_notice_, "_text", KhmerUtil::Convert(msg));
  // The new text is laid out first, so that the position applies to the notice's final size.
  LayoutNow(*canvas_);
  static_notice_->SetWorldPosition(position);
  static_notice_->DestroyAfter(kStaticSeconds);
  return static_notice_;
}

void NotifyManager::OnInstanceCreated() {
  canvas_ = Service<Resources>().Get<Prefab>("framework/Notices")->Instantiate(node());
  ticker_ = canvas_->At<Ticker>("Ticker");
  toasts_ = canvas_->At<ToastStack>("Toasts");
}

}  // namespace ZUVI
