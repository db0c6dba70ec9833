/*
 * Fetches the event banners, downloads their pictures and shows them as a carousel. CallAPI fills
 * the model and starts the downloads; as each one ends, the dots are updated and a show is
 * requested, for which ShowBanner picks the first downloaded banner not yet seen. Swipes, dots and
 * closing then move between pages, and each page shown is marked as seen. The view reports touches
 * by notification and the controller calls the view directly; both rely on the picture's address
 * as the banner's identity.
 */
#include "lobby/commerce/banners/banner_ads.h"

#include <algorithm>

#include "account/login_model.h"
#include "account/user_model.h"
#include "base/digest.h"
#include "boot/deep_link_controller.h"
#include "boot/tracking.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "lobby/lobby_element.h"
#include "net/web/web_service.h"
#include "session/session.h"

namespace ZUVI {
namespace {

struct JSONGetBannerEventInfo {
  int Result = 0;
  int Code = 0;
  std::string Message{};
  std::vector<JSONGetBannerEventInfoDetail> Data{};
};
BOOST_DESCRIBE_STRUCT(JSONGetBannerEventInfo, (), (Result, Code, Message, Data))

struct JSONBannerLink {
  std::string Link{};
};
BOOST_DESCRIBE_STRUCT(JSONBannerLink, (), (Link))

constexpr float kSlideSeconds = 0.25f;
// A press that travels less than this between down and up counts as a tap, otherwise as a swipe.
constexpr float kTapTravel = 2;
constexpr char kDots[] = "Content/Border/_DotContainer";

bool Has(const std::vector<std::string>& list, const std::string& item) {
  return std::ranges::find(list, item) != list.end();
}

// Without a checksum the digest of the address stands in. Banners read by ConverData have one, so
// this matters for banners that reach the view by another way.
std::string DigestOf(const JSONGetBannerEventInfoDetail& banner) {
  return banner.CheckSum.empty() ? MD5String(banner.Image) : banner.CheckSum;
}

}  // namespace

void BannerAdsModel::ConverData(std::string_view text, int player) {
  mapDataBanner.clear();
  // A different player starts with nothing seen. Id 0, passed while nobody is logged in, leaves
  // the seen list and the last player as they are.
  if (player != 0 && player != lastPlayer) {
    listIDHasShow.clear();
    lastPlayer = player;
  }
  const auto answer = json::Parse<JSONGetBannerEventInfo>(text);
  if (!answer || answer->Result != 1) return;
  for (const JSONGetBannerEventInfoDetail& banner : answer->Data) {
    // A banner is known by its picture, which must come with its checksum.
    if (banner.Image.empty() || banner.CheckSum.empty() || Seen(banner.Image)) continue;
    // Two entries with the same picture become one page: the later data takes the earlier one's
    // place, so A, B, A gives two pages with A still first.
    auto known = std::ranges::find(mapDataBanner, banner.Image, &JSONGetBannerEventInfoDetail::Image);
    if (known != mapDataBanner.end()) {
      *known = banner;
    } else {
      mapDataBanner.push_back(banner);
    }
  }
}

void BannerAdsModel::Downloaded(const std::string& image) {
  if (!Has(listBannerDownloaded, image)) listBannerDownloaded.push_back(image);
}

bool BannerAdsModel::Seen(const std::string& image) const { return Has(listIDHasShow, image); }

// The first match in the server's order wins. A result with an empty Image means that there is
// nothing to show.
JSONGetBannerEventInfoDetail BannerAdsModel::GetData2Show() const {
  for (const JSONGetBannerEventInfoDetail& banner : mapDataBanner) {
    if (!Seen(banner.Image) && Has(listBannerDownloaded, banner.Image)) return banner;
  }
  return {};
}

// Unlike GetData2Show this also returns banners already seen, which is what lets the player scroll
// back to them.
JSONGetBannerEventInfoDetail BannerAdsModel::GetDatabyID(const std::string& image) const {
  if (!Has(listBannerDownloaded, image)) return {};
  const auto found = std::ranges::find(mapDataBanner, image, &JSONGetBannerEventInfoDetail::Image);
  return found != mapDataBanner.end() ? *found : JSONGetBannerEventInfoDetail{};
}

int BannerAdsModel::PageOf(const std::string& image) const {
  const auto found = std::ranges::find(mapDataBanner, image, &JSONGetBannerEventInfoDetail::Image);
  return found != mapDataBanner.end() ? static_cast<int>(found - mapDataBanner.begin()) : -1;
}

std::optional<int> BannerAdsModel::IndexOfAction(int action) const {
  // A banner that was seen, or whose picture never came, would not show, and the offer would be lost.
  const auto found = std::ranges::find_if(mapDataBanner, [&](const JSONGetBannerEventInfoDetail& banner) {
    return banner.ActionType == action && !Seen(banner.Image) && Has(listBannerDownloaded, banner.Image);
  });
  if (found == mapDataBanner.end()) return std::nullopt;
  return static_cast<int>(found - mapDataBanner.begin());
}

// Nothing is erased from mapDataBanner: the banner is only marked as seen, so page numbers stay
// valid while the carousel is open. It is left out when the next answer is read.
void BannerAdsModel::RemoveBanner(const std::string& image) {
  if (!image.empty() && !mapDataBanner.empty() && !Seen(image)) listIDHasShow.push_back(image);
}

// Forgetting the downloads as well means that no banner can show until CallAPI has run again and
// its pictures have been delivered. The banner list itself stays until that answer.
void BannerAdsModel::ResetLastPlayer() {
  lastPlayer = currentIndexShow = lastIndexShow = 0;
  canScroll = true;
  listIDHasShow.clear();
  listBannerDownloaded.clear();
  isShowing = false;
}

BannerAdsView::BannerAdsView()
    : PopupView(PopupStyle{
          .prefab = "PopupEventBannerDetail", .box = "Content", .panel = KeyResLobby::NAME_PanelAdsBanner}) {}

void BannerAdsView::Bind(Node& popup) {
  image_ = popup.Find("Content/Image");
  if (image_) Listen(*image_);
  if (popup.Find("Content/Close")) {
    // The address is read at the moment of the tap, so after a scroll it is the current banner
    // that gets closed.
    OnTap(popup, "Content/Close", this, [this] { Notify(KeyAction::BannerAds_Hide, data.Image); });
  }
  // The count may arrive before the prefab has loaded; UpdateCountDot then only stores it, and the
  // dots are made here.
  if (dotCount_ > 0) UpdateCountDot(dotCount_);
}

void BannerAdsView::Listen(Node& image) {
  // A node that already has the component keeps it, so no second one is added beside it.
  auto& events = image.Peek<PointerEvents>() ? *image.Peek<PointerEvents>() : image.Add<PointerEvents>();
  events.onDown.Connect(this,
                        [](const PointerEvent& event) { Notify(KeyAction::BannerAds_OnPointerDown, event.position); });
  events.onUp.Connect(this,
                      [](const PointerEvent& event) { Notify(KeyAction::BannerAds_OnPointerUp, event.position); });
}

void BannerAdsView::OnShown() {
  popup().MoveToFront();
  // The glow fills the place until the download below delivers the picture.
  if (image_) SetPicture(*image_, "", "glow");
  if (!data.Image.empty() && image_) {
    Loader::Instance().DownloadRuntime<Picture>(data.Image, DigestOf(data), this,
                                                [this](std::shared_ptr<const Picture> picture) {
                                                  if (picture && image_) image_->Need<Image>().SetPicture(*picture);
                                                });
  }
}

void BannerAdsView::Show(const JSONGetBannerEventInfoDetail& banner) {
  // Set before the popup is shown, because OnShown reads the picture's address from it.
  data = banner;
  if (banner.Image.empty()) return Notify(KeyAction::BannerAds_Hide);
  PopupView::Show();
}

// Slides the new page in and the old one out. `from` is the side of entry, 1 for the right and -1
// for the left: with the image resting at x 0 and `from` 1, the new page starts at 1280 and the
// old one ends at -1280.
void BannerAdsView::ScrollTo(const JSONGetBannerEventInfoDetail& banner, int from) {
  data = banner;
  if (!IsLoaded() || !image_) return;
  KillTweens(image_.get());
  Node& incoming = image_->Clone(*image_->parent());
  Listen(incoming);
  incoming.Need<Image>().SetAlpha(0);
  // The callback keeps its own reference, since image_ may already be a later page when the
  // picture comes. Until then the new page stays transparent.
  const Ref<Node> next = incoming;
  Loader::Instance().DownloadRuntime<Picture>(banner.Image, DigestOf(banner), this,
                                              [next](std::shared_ptr<const Picture> picture) {
                                                if (!picture || !next) return;
                                                next->Need<Image>().SetPicture(*picture);
                                                next->Need<Image>().SetAlpha(1);
                                              });
  const Vec3 home = image_->position();
  const float width = 1280;
  incoming.SetPosition(home + Vec3(from * width, 0, 0));
  // Blocks swipes during the slide; the old page's completion allows them again.
  Notify(KeyAction::BannerAds_OnScrollComplete, false);
  const Ref<Node> old = image_;
  image_ = next;
  MoveTo(*old, home - Vec3(from * width, 0, 0), kSlideSeconds).Eased(Ease::Linear).OwnedBy(this).OnComplete([old] {
    if (old) old->Destroy();
    Notify(KeyAction::BannerAds_OnScrollComplete, true);
  });
  MoveTo(incoming, home, kSlideSeconds).Eased(Ease::Linear).OwnedBy(this);
}

void BannerAdsView::UpdateCountDot(int count) {
  dotCount_ = count;
  if (!IsLoaded() || !popup().Find(kDots)) return;
  Node& dots = popup().At(kDots);
  const Ref<Node> sample = dots.Find("_dotSample");
  if (!sample) return;
  for (const Ref<Node>& dot : dots.ChildList()) {
    if (dot != sample) dot->Destroy();
  }
  // The sample is itself the dot of page 0, so a count of 3 clones two more, for pages 1 and 2. A
  // single page needs no dots, and the sample is hidden.
  sample->SetActive(count >= 2);
  for (int i = 1; i < count; ++i) {
    Node& dot = sample->Clone(dots);
    dot.SetName("_dot" + std::to_string(i));
    NotifyOnTap(dot, "", KeyAction::BannerAds_OnClickDot, i);
  }
  NotifyOnTap(*sample, "", KeyAction::BannerAds_OnClickDot, 0);
}

void BannerAdsView::UpdateHighlightState(int page) {
  if (!IsLoaded() || !popup().Find(kDots)) return;
  int index = 0;
  for (const Ref<Node>& dot : popup().At(kDots).ChildList()) {
    // The current page's dot is the one that cannot be pressed; its disabled look serves as the
    // highlight.
    if (Button* button = dot->Peek<Button>()) button->SetInteractable(index != page);
    ++index;
  }
}

BannerAdsController::BannerAdsController() : model_(Service<BannerAdsModel>()) {
  AddEvent(KeyAction::BannerAds_CallAPI, &BannerAdsController::CallAPI);
  AddEvent(KeyAction::BannerAds_Show, [this](const Args&) { ShowBanner(); });
  AddEvent(KeyAction::BannerAds_Hide, [this](const Args& args) { Hide(args.Get<std::string>(0).value_or("")); });
  AddEvent(KeyAction::BannerAds_TapImage, &BannerAdsController::TapImage);
  AddEvent(KeyAction::BannerAds_Reset, [this] { model_.ResetLastPlayer(); });
  AddEvent(KeyAction::BannerAds_ForceShow, [this] {
    model_.isShowScroll = true;
    model_.currentIndexShow = 0;
    // Reset empties the seen list, so banners the player has already closed come up again.
    Notify(KeyAction::BannerAds_Reset);
    Notify(KeyAction::BannerAds_CallAPI, true);
  });
  AddEvent(KeyAction::BannerAds_ScrollToPage, &BannerAdsController::ScrollToPage);
  AddEvent(KeyAction::BannerAds_OnPointerDown, [this](Vec2 at) { downPoint_ = at; });
  AddEvent(KeyAction::BannerAds_OnPointerUp, &BannerAdsController::PointerUp);
  AddEvent(KeyAction::BannerAds_OnScrollComplete, [this](bool done) { model_.canScroll = done; });
  AddEvent(KeyAction::BannerAds_OnClickDot, [](int page) { Notify(KeyAction::BannerAds_ScrollToPage, page); });
  AddEvent(KeyAction::BannerAds_UpdateBannerCount, [this](int count, std::optional<int> page) {
    if (!view_) return;
    view_->UpdateCountDot(count);
    view_->UpdateHighlightState(page.value_or(0));
    Notify(KeyAction::BannerAds_Show);
  });
}

BannerAdsView& BannerAdsController::View() {
  if (!view_) view_ = node().Add<BannerAdsView>();
  return *view_;
}

void BannerAdsController::CallAPI(std::optional<bool> force) {
  model_.isShowScroll = force.value_or(false);
  WebService::Instance().GetEventBannerInfo().WhenDone(this, [this](const WebCall& call) {
    if (!call.error().empty()) return;
    const auto* user = GetModule<UserModel>();
    // ConverData takes 0 for nobody logged in.
    model_.ConverData(call.text(), Session::Instance().isLoggedIn && user ? user->UserId() : 0);
    // Only a forced request tells the player that there are no events; the ordinary one stays
    // silent.
    if (model_.isShowScroll && model_.mapDataBanner.empty()) return ShowPopupOneBtn(Tr("key_not_have_event"));
    // Created before the downloads start, because the handler of BannerAds_UpdateBannerCount gives
    // up when there is no view.
    View();
    for (const JSONGetBannerEventInfoDetail& banner : model_.mapDataBanner) {
      Loader::Instance().DownloadRuntime<Picture>(
          banner.Image, banner.CheckSum, this, [this, image = banner.Image](std::shared_ptr<const Picture> picture) {
            // A picture that could not be had is no page: it is passed over.
            if (picture) model_.Downloaded(image);
            // Sent after every download, failed ones too. The first usable picture opens the
            // popup; for later ones ShowBanner returns early, and only the dots change.
            Notify(KeyAction::BannerAds_UpdateBannerCount, static_cast<int>(model_.listBannerDownloaded.size()),
                   model_.currentIndexShow);
          });
    }
  });
}

void BannerAdsController::ShowBanner() {
  if (model_.isShowing || !Session::Instance().isLoggedIn || !GetModule<UserModel>()) return;
  // The daily wheel asks again when it closes.
  if (const LoginModel* login = GetModule<LoginModel>(); login && login->LuckyWheel_isShowing) return;
  // A waiting push link goes first, and no banner is opened over it.
  if (!DeepLinkModel::Instance().dataActionFromPush.empty()) return Notify(KeyAction::DeepLink_FecthPushLink);
  const JSONGetBannerEventInfoDetail banner = model_.GetData2Show();
  if (banner.Image.empty()) return;
  View().Show(banner);
  // Marked as seen once it is shown, not when it is closed, so it will not be picked again.
  model_.RemoveBanner(banner.Image);
  model_.isShowing = true;
  model_.currentIndexShow = model_.lastIndexShow = model_.PageOf(banner.Image);
}

void BannerAdsController::ScrollToPage(int page) {
  // Pages are the banners that came, in their order; the index stays inside them.
  const int pages = static_cast<int>(model_.mapDataBanner.size());
  if (pages == 0) return;
  page = std::clamp(page, 0, pages - 1);
  // currentIndexShow is the page last asked for, lastIndexShow the page on screen; the second
  // changes only once a page has really been shown.
  model_.currentIndexShow = page;
  if (page == model_.lastIndexShow) return;
  const JSONGetBannerEventInfoDetail banner =
      model_.GetDatabyID(model_.mapDataBanner[static_cast<std::size_t>(page)].Image);
  if (banner.Image.empty()) return;
  if (view_) {
    // Going back to a lower page brings it in from the left, going forward from the right.
    view_->ScrollTo(banner, page < model_.lastIndexShow ? -1 : 1);
    view_->UpdateHighlightState(page);
  }
  model_.RemoveBanner(banner.Image);
  model_.lastIndexShow = page;
}

void BannerAdsController::PointerUp(Vec2 at) {
  const std::string image = view_ ? view_->data.Image : std::string();
  // With a single banner there is nowhere to swipe, so any release is a tap.
  if (model_.mapDataBanner.size() <= 1 || glm::distance(at, downPoint_) < kTapTravel) return TapImage(image);
  if (!model_.canScroll) return;
  // Dragging to the right goes back: down at x 300 and up at 500 on page 2 asks for page 1.
  // ScrollToPage clamps the result, so the ends do not wrap around.
  ScrollToPage(model_.currentIndexShow + (at.x > downPoint_.x ? -1 : 1));
}

// Closing goes on to the next unseen banner whose picture has arrived, and the popup hides only
// when none is left. With three such banners it takes three closings.
void BannerAdsController::Hide(const std::string& image) {
  model_.RemoveBanner(image);
  for (const JSONGetBannerEventInfoDetail& banner : model_.mapDataBanner) {
    if (model_.Seen(banner.Image) || !view_ || model_.GetDatabyID(banner.Image).Image.empty()) continue;
    const int page = model_.PageOf(banner.Image);
    view_->ScrollTo(banner, 1);
    view_->UpdateHighlightState(page);
    model_.RemoveBanner(banner.Image);
    model_.currentIndexShow = model_.lastIndexShow = page;
    return;
  }
  if (view_) view_->Hide();
  // Without this ShowBanner would refuse every later request.
  model_.isShowing = false;
  model_.isShowScroll = false;
}

void BannerAdsController::TapImage(const std::string& image) {
  const JSONGetBannerEventInfoDetail banner = model_.GetDatabyID(image);
  if (banner.Image.empty()) return Notify(KeyAction::BannerAds_Hide, image);
  Tracking::LogEvent("QELO_CLICK_BANNER", std::nullopt, "QELO_BANNER_KEY", image);
  if (banner.ActionType != 0) {
    // The action type goes first and the banner's parameters follow as strings, in their order.
    Args args = Args::Of(banner.ActionType);
    for (const std::string& param : banner.Params) args.Add(param);
    // The carousel goes first, so that what the action opens is not under it.
    model_.RemoveBanner(image);
    model_.isShowing = model_.isShowScroll = false;
    if (view_) view_->Hide();
    return NotifyWith(KeyAction::DeepLink_FecthInternalLink, args);
  }
  // A banner without an action asks the server for its link by key. The carousel moves on without
  // waiting, and the link opens when the answer comes.
  WebService::Instance().GetEventBannerInfoDetail(banner.Key).Then<JSONBannerLink>(this, [](const auto& answer) {
    if (answer.Ok() && !answer.Data.Link.empty()) OpenServerLink(answer.Data.Link);
  });
  Notify(KeyAction::BannerAds_Hide, image);
  // Does nothing if Hide has moved on to another banner, because isShowing is then still set.
  Notify(KeyAction::BannerAds_Show);
}

}  // namespace ZUVI
