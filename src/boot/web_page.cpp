/*
 * Fetches or takes HTML, lays it out through a background job and shows the result as one tall
 * picture in a scroll view. ShowLink goes through Fetch to Present, while ShowHtml starts at
 * Present; OnUpdate then polls the job and passes the finished picture to Show. Error texts take
 * the same way as pages.
 */
#include "boot/web_page.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/tr.h"
#include "platform/html_page.h"

namespace ZUVI {
namespace {

constexpr float kFadeSeconds = 0.4f;
/// Pages are laid out on the logical pixels of their rectangle, so that their text is as large as the game's.
constexpr float kSharpness = 1;

WebPage* Open(Node& rect) {
  Node& page = Service<Resources>().Get<Prefab>("WebPageView")->Instantiate(rect);
  return &page.Add<WebPage>();
}

}  // namespace

WebPage* WebPage::ShowLink(Node& rect, const std::string& link) {
  // Checked before a node is made, so a refused link leaves nothing behind and the caller gets
  // null.
  if (!IsHttpLink(link)) {
    Log::Warn("A web page of a link that is not http or https was not opened");
    return nullptr;
  }
  WebPage* page = Open(rect);
  page->link_ = link;
  page->Fetch(link);
  return page;
}

WebPage* WebPage::ShowHtml(Node& rect, const std::string& html) {
  WebPage* page = Open(rect);
  page->Present(html);
  return page;
}

void WebPage::Fetch(const std::string& link) {
  HttpRequest request = HttpRequest::Get(link);
  request.timeout = 20;
  // 2 << 20 is 2,097,152 bytes, or 2 MiB.
  request.maxBytes = 2 << 20;
  call_ = Service<Http>().Send(*this, std::move(request), [this](const HttpResponse& response) {
    // The call is over, so Close must find nothing left to cancel.
    call_.reset();
    if (!response.Ok()) {
      Log::Warn("A web page could not be fetched: {}", response.error);
      return Present(fmt::format("<html><body><p>{}</p></body></html>", Tr("key_popup_err_network")));
    }
    Present(response.body);
  });
}

void WebPage::Present(const std::string& html) {
  // The rectangle may have been added in this very frame; its size is read only after the layout
  // has been brought up to date.
  LayoutNow(node());
  size_ = node().Get<UiRect>()->Size();
  layout_ = std::make_unique<HtmlLayoutJob>(html, static_cast<int>(size_.x * kSharpness),
                                            static_cast<int>(size_.y * kSharpness));
}

void WebPage::OnUpdate() {
  if (!layout_) return;
  std::optional<HtmlPicture> picture = layout_->Take();
  if (!picture) return;
  // Dropped before the error text is presented, since Present puts a new job in its place.
  layout_.reset();
  if (!picture->laidOut) {
    // A page too large or nested too deep to lay out shows the error text in its place.
    Log::Warn("A web page past the bounds of what is laid out was not shown");
    return Present(fmt::format("<html><body><p>{}</p></body></html>", Tr("key_popup_wrong_format")));
  }
  Show(*picture);
}

void WebPage::Show(const HtmlPicture& picture) {
  const Vec2 size = size_;
  ScrollView& scroll = *node().Get<ScrollView>();
  Node& content = scroll.Content();
  content.DestroyChildren();
  Node& image = content.AddChild("Page");
  // The width is the one the page was laid out for; the height follows the bitmap, which gives the
  // view its scrolling length.
  image.Add<UiRect>().SetSize(Vec2(size.x, static_cast<float>(picture.bitmap.height) / kSharpness));
  image.Add<Image>().SetPicture(Picture::FromBitmap(picture.bitmap, "web page"));
  scroll.ScrollToTop();
  loaded_ = true;
}

void WebPage::Close() {
  if (call_) call_->Cancel();
  // The parent may destroy the node during the fade, so the callback holds a Ref and checks it.
  FadeTo(node(), 0, kFadeSeconds).OnComplete([target = Ref<Node>(node())] {
    if (target) target->Destroy();
  });
}

}  // namespace ZUVI
