/*
 * Fetches the lobby's banner list and shows it as a carousel that turns by itself, follows drags
 * and opens a link on a tap. The controller's actions form the chain: one fetches and fills the
 * model, one hands the model's map to the view, one looks up the tapped banner. The view waits for
 * the bottom bar in SetUp before it builds dots and requests pictures, and the picture of banner 0
 * sets the rotation going. Banners, pictures and dots share one index, and CurentIndex points into
 * all three.
 */
#include "lobby/bottom/bot_banner_events.h"

#include "base/log.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "framework/scene_panels.h"
#include "lobby/lobby_element.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

// The bottom bar's copy carries the carousel.
constexpr char kCarousel[] = "NewLB_Pre_BotPnl_Global/_bannerView";
constexpr float kSlideSeconds = 0.5f;
constexpr char kSlide[] = "banner";
// As many banners as their dots fit under the carousel, far more than a portal lists; each one past it would cost a
// dot and a download.
constexpr std::size_t kMostBanners = 12;

}  // namespace

// The old list goes first, so an empty or unreadable answer leaves no banners. The keys run from 0
// without gaps, which NextBannerIndex relies on.
void BotBannerEventsModel::ConvertData(const std::string& jsonData) {
  mapData.clear();
  if (jsonData.empty()) return;
  const auto answer = json::ParseValue(jsonData);
  if (!answer || !answer->is_object()) return;
  std::vector<BannerDetail> banners;
  if (const json::Value* data = answer->as_object().if_contains("Data"); !data || !json::ReadInto(*data, banners)) {
    return;
  }
  if (banners.size() > kMostBanners) {
    Log::Warn("The banner list held {} banners; the lobby shows the first {}", banners.size(), kMostBanners);
    banners.resize(kMostBanners);
  }
  for (std::size_t i = 0; i < banners.size(); ++i) {
    mapData[static_cast<int>(i)] = {banners[i].Thumbnail, banners[i].CheckSum, banners[i].Link,
                                    banners[i].FunctionName};
  }
}

// An unknown index gives an empty banner, which the tap handler turns away for its empty Image and
// Url.
DataBotBanner BotBannerEventsModel::GetDataByID(int id) const {
  const auto found = mapData.find(id);
  return found == mapData.end() ? DataBotBanner{} : found->second;
}

// Wraps at both ends: with 3 banners, forward from 2 gives 0 and backward from 0 gives 2.
int NextBannerIndex(int current, int count, bool forward) {
  if (count <= 0) return 0;
  if (forward) return current + 1 >= count ? 0 : current + 1;
  return current - 1 < 0 ? count - 1 : current - 1;
}

void BotBannerEventsView::BotBannerEvents_UpdateData(const std::map<int, DataBotBanner>& data) {
  if (!GameConfig::Instance().CanShowBettingUI()) return;
  // Without the centre picture there is nothing to fill yet. SetUp takes the data along and calls
  // back here when the carousel is wired; restarting the task lets the newest data win.
  if (!imgCenter) {
    Stop("setup");
    Start(SetUp(data), "setup");
    return;
  }
  mapData = data;
  for (auto& [index, dot] : mapDotRed) {
    if (dot) dot->Destroy();
  }
  mapDotRed.clear();
  if (_preDotRed && _transParentDotRed) {
    // A single banner has nothing to choose between, so it gets no dots and their row stays
    // hidden.
    if (mapData.size() > 1) {
      for (const auto& [index, banner] : mapData) {
        Node& dot = _preDotRed->Clone(*_transParentDotRed);
        dot.SetActive(true);
        mapDotRed[index] = dot;
      }
    }
    _transParentDotRed->SetActive(mapData.size() > 1);
  }
  for (const auto& [index, banner] : mapData) {
    // Such a banner keeps its index and its dot but never gets a picture.
    if (banner.Image.empty() || banner.Checksum.empty()) continue;
    Loader::Instance().DownloadRuntime<Picture>(banner.Image, banner.Checksum, this,
                                                [this, index](std::shared_ptr<const Picture> picture) {
                                                  if (!picture) return;
                                                  mapSprite[index] = *picture;
                                                  // Pictures may arrive in any order. Banner 0 fills
                                                  // the centre, shows the button and starts the
                                                  // rotation; the others just wait in mapSprite for
                                                  // their turn.
                                                  if (index != 0 || !imgCenter) return;
                                                  CurentIndex = 0;
                                                  SetPicture(*imgCenter, "", *picture);
                                                  if (_mainButton) _mainButton->SetActive(true);
                                                  RestartRotation(true);
                                                  UpdateRedNode();
                                                });
  }
}

Task BotBannerEventsView::SetUp(std::map<int, DataBotBanner> data) {
  // A second run on the same button would wire its tap and drag handlers again. ResetAll clears
  // the button and so allows a new run.
  if (_mainButton) co_return;
  CurentIndex = 0;
  isNext = false;
  const Ref<Node> holder = FindScenePanel(KeyResLobby::NAME_PanelBot);
  // The wait also ends when the panel itself goes away, which the next test tells apart from a
  // carousel that was found.
  co_await Until([holder] { return !holder || holder->Find(kCarousel); });
  if (!holder) co_return;
  _mainButton = holder->Find(kCarousel);
  ZUVI::OnTap(*_mainButton, "", this, [this] { OnTap(); });
  PointerEvents& pointer = _mainButton->GetOrAdd<PointerEvents>();
  pointer.onBeginDrag.Connect(this, [this](const PointerEvent& event) { drag_start_ = event.position.x; });
  pointer.onEndDrag.Connect(this, [this](const PointerEvent& event) {
    if (!drag_start_) return;
    // A drag that ends left of its start goes forward: from x 300 to x 120 shows the next banner.
    // Taking the start out makes an end without a begin do nothing.
    const bool forward = event.position.x < *std::exchange(drag_start_, std::nullopt);
    RestartRotation(forward);
    UpdateRedNode();
  });
  if ((imgCenter = _mainButton->FindNamed("_mainImage"))) {
    xCenter = imgCenter->WorldPosition().x;
    y = imgCenter->WorldPosition().y;
  }
  if (Ref<Node> clone = _mainButton->FindNamed("_cloneImage")) {
    // The clone node serves only to measure the distance to a neighbour: a centre at x 400 and a
    // clone at x 1000 give an xOffset of 600.
    xOffset = clone->WorldPosition().x - xCenter;
    clone->Destroy();
  }
  if ((_transParentDotRed = _mainButton->Find("_dots"))) {
    if ((_preDotRed = _transParentDotRed->Find("_dot1"))) {
      if (const Button* button = _preDotRed->Peek<Button>()) {
        _spriteRedNor = button->pictures.normal;
        _spriteRedHightLight = button->pictures.hover ? button->pictures.hover : button->pictures.pressed;
        _preDotRed->Need<Button>().SetInteractable(false);
      }
      // The first dot is only the template; each copy is switched on when it is made.
      _preDotRed->SetActive(false);
    }
    _transParentDotRed->SetActive(false);
  }
  ServerConfig(*holder);
  // Hidden until the picture of banner 0 arrives.
  _mainButton->SetActive(false);
  BotBannerEvents_UpdateData(data);
}

// Stopping the old loop keeps two from turning at once. The new loop changes the banner before its
// first wait, so a drag is not held up by TIME_DELAY.
void BotBannerEventsView::RestartRotation(bool forward) {
  Stop("rotate");
  Start(Rotate(forward), "rotate");
}

Task BotBannerEventsView::Rotate(bool forward) {
  while (true) {
    Chanage(forward);
    co_await Seconds(TIME_DELAY);
  }
}

void BotBannerEventsView::Chanage(bool forward) {
  UpdateRedNode();
  if (mapData.empty() || !imgCenter) return;
  const auto shown = mapSprite.find(CurentIndex);
  // A missing picture costs a turn: if banner 1 has none, the index moves from 0 to 1 without a
  // slide, and the next turn comes through here and sets it back to 0.
  if (shown == mapSprite.end()) {
    CurentIndex = 0;
    return;
  }
  SetPicture(*imgCenter, "", shown->second);
  CurentIndex = NextBannerIndex(CurentIndex, static_cast<int>(mapData.size()), forward);
  const auto next = mapSprite.find(CurentIndex);
  if (next == mapSprite.end()) return;
  isNext = forward;
  // Finishes a slide that is still running, so that its copy becomes the centre from which the
  // next copy is cloned.
  if (imgClone) completeMove();
  Node& copy = imgCenter->Clone(*imgCenter->parent());
  copy.SetName("x");
  copy.MoveToBack();
  imgClone = copy;
  SetPicture(copy, "", next->second);
  // The old tween must end before the new one starts, or its OnComplete would call completeMove in
  // the middle of the new slide.
  KillTweens({this, kSlide});
  TweenValue(this, 0, forward ? -xOffset : xOffset, kSlideSeconds,
             [this](double value) { updatePos(static_cast<float>(value)); })
      .Id(kSlide)
      .OnComplete([this] { completeMove(); });
}

// Moves both pictures as a pair, one xOffset apart. With an xOffset of 600, forward runs from 0 to
// -600: the centre leaves to the left while the copy comes from +600 to the middle. Backward
// mirrors this.
void BotBannerEventsView::updatePos(float value) {
  if (!imgCenter) return;
  imgCenter->SetWorldPosition(Vec2(xCenter + value, y));
  if (imgClone) imgClone->SetWorldPosition(Vec2(xCenter + value + (isNext ? xOffset : -xOffset), y));
}

// The copy takes over as the centre. An empty imgClone afterwards tells Chanage that no slide is
// running.
void BotBannerEventsView::completeMove() {
  if (imgCenter) imgCenter->Destroy();
  imgCenter = imgClone;
  imgClone = {};
  UpdateRedNode();
}

void BotBannerEventsView::UpdateRedNode() {
  for (const auto& [index, dot] : mapDotRed) {
    const Picture& picture = index == CurentIndex ? _spriteRedHightLight : _spriteRedNor;
    if (dot && picture) SetPicture(*dot, "", picture);
  }
}

// CurentIndex already names the incoming banner while a slide runs, so a tap then opens that one.
void BotBannerEventsView::OnTap() { Notify(KeyAction::BotBannerEvents_TapBanner, CurentIndex); }

void BotBannerEventsView::ResetAll() {
  // Tasks and the tween stop before the nodes are let go. With imgCenter and the button empty, the
  // next update goes through SetUp again.
  StopAllTasks();
  KillTweens({this, kSlide});
  mapData.clear();
  CurentIndex = 0;
  imgCenter = imgClone = _mainButton = _transParentDotRed = _preDotRed = {};
  mapSprite.clear();
  mapDotRed.clear();
  _spriteRedNor = _spriteRedHightLight = {};
}

BotBannerEventsController::BotBannerEventsController() {
  AddEvent(KeyAction::BotBannerEvents_UpdateData, [this] {
    if (view) view->BotBannerEvents_UpdateData(model_.mapData);
  });
  AddEvent(KeyAction::BotBannerEvents_CallAPI, [this] {
    if (!GameConfig::Instance().CanShowBettingUI()) return;
    WebService::Instance().GetListBannerLobby().WhenDone(this, [this](const WebCall& call) {
      // A failed fetch keeps the banners of the last good one.
      if (!call.error().empty()) return;
      model_.ConvertData(call.text());
      Notify(KeyAction::BotBannerEvents_UpdateData);
    });
  });
  AddEvent(KeyAction::BotBannerEvents_TapBanner, [this](const Args& args) {
    if (!GameConfig::Instance().CanShowBettingUI()) return ShowPopupOneBtn(Tr("key_coming_soon"));
    const auto index = args.Get<int>(0);
    if (!index) return;
    const DataBotBanner banner = model_.GetDataByID(*index);
    // A banner opens only with both a picture and a link.
    if (!banner.Image.empty() && !banner.Url.empty()) OpenServerLink(banner.Url);
  });
}

void BotBannerEventsController::OnCreated() { view = node().Add<BotBannerEventsView>(); }

}  // namespace ZUVI
