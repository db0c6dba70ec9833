/*
 * Fetches the player's event and VIP rewards, shows them as tiles and plays their claim. The
 * answer is merged with the tutorial's reward, cut to a bounded size and stored in obtainData_,
 * which the later steps read: filling the popup, flying the tiles, and the level-up panels that
 * follow. The steps are linked by notifications, with timed tasks between them. Two flags in the
 * login module record whether a reward popup is up and whether this step is finished, so the paths
 * that end early must set them as well.
 */
#include "lobby/commerce/reward/event_lobby.h"

#include <algorithm>

#include "account/login_model.h"
#include "base/coin_text.h"
#include "base/log.h"
#include "boot/tracking.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/key_res_lobby.h"
#include "framework/loading/web_picture.h"
#include "framework/scene_panels.h"
#include "lobby/bottom/bot_panel_model.h"
#include "lobby/commerce/reward/vip_level_up.h"
#include "lobby/commerce/reward/vip_level_up_panel.h"
#include "lobby/commerce/vip/vip_sprite_container.h"
#include "lobby/tutorial/tutorial_qelo_model.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kContent[] = "_BG/_Rewards/_Viewport/_Content";
// Seconds between the starts of two flying tiles. The box's fade and the end of the claim are
// timed by it too.
constexpr float kTileGap = 0.25f;
constexpr float kClaimSeconds = 2.5f;
/// The pause before the reward panel of a further VIP level.
constexpr float kNextVipLevelDelay = 2;
constexpr float kBoxFadeSeconds = 0.5f;

}  // namespace

// Returns whether there is anything to show. Tutorial awards join those of the first announcement,
// or replace the whole list when that one has none. A refused answer without data plus two
// tutorial awards becomes one announcement with both awards and the tutorial's message. Without
// tutorial awards, a Result other than 1 means nothing is shown.
bool MergeTutorialReward(JsonVipObtained_Wrapper& answer, const std::vector<VipObtainAwardItemDetail>& tutorial,
                         const std::string& tutorialMessage) {
  if (!tutorial.empty()) {
    if (answer.Result != 1) answer.Message = tutorialMessage;
    if (!answer.Data.empty() && !answer.Data.front().Award.empty()) {
      auto& awards = answer.Data.front().Award;
      awards.insert(awards.end(), tutorial.begin(), tutorial.end());
    } else {
      answer.Data = {EventVipObtained{.Award = tutorial}};
    }
  } else if (answer.Result != 1) {
    return false;
  }
  return !answer.Data.empty() && !answer.Data.front().Award.empty();
}

// Limits the announcements first and the awards over all of them second, so that a huge answer
// cannot make the lobby build an unbounded number of tiles.
void BoundRewards(JsonVipObtained_Wrapper& answer) {
  if (answer.Data.size() > kMostRewardAnnouncements) {
    Log::Warn("The reward answer held {} announcements; the lobby shows the first {}", answer.Data.size(),
              kMostRewardAnnouncements);
    answer.Data.resize(kMostRewardAnnouncements);
  }
  std::size_t total = 0;
  for (const EventVipObtained& element : answer.Data) total += element.Award.size();
  if (total <= kMostRewardTiles) return;
  Log::Warn("The reward answer held {} awards; the lobby shows the first {}", total, kMostRewardTiles);
  std::size_t room = kMostRewardTiles;
  // Earlier announcements are served first. With room for 5 and awards of 3, 4 and 2, they keep 3,
  // 2 and 0. Each list is cut before it is subtracted, so the unsigned room cannot wrap below
  // zero. An announcement left without awards keeps its VIP data.
  for (EventVipObtained& element : answer.Data) {
    if (element.Award.size() > room) element.Award.resize(room);
    room -= element.Award.size();
  }
}

void EventLobbyView::Bind(Node& popup) {
  if (popup.Find("_BG/_Label")) SetText(popup, "_BG/_Label", Tr("key_vip_point_obtained"));
  if (popup.Find("_BG/ButtonGet")) {
    if (popup.Find("_BG/ButtonGet/Text")) SetText(popup, "_BG/ButtonGet/Text", Tr("key_diemdanh_nhan"));
    OnTap(popup, "_BG/ButtonGet", this, [this] {
      // Switched off before the claim starts, so a second tap cannot start another while the tiles
      // fly. PopupView:: is needed because the parameter named popup hides the method.
      if (IsLoaded()) SetInteractable(PopupView::popup(), "_BG/ButtonGet", false);
      Notify(KeyAction::EventLobby_GetReward);
    });
  }
  for (const char* icon : {"_BG/CurrentVip/IconVipCurrent/Aura", "_BG/CurrentVip/IconVipNext/Aura"}) {
    if (Ref<Node> aura = popup.Find(icon)) aura->SetActive(true);
  }
}

// Removes the tiles that were never claimed. The "_tile" template is not in the list and stays for
// the next Fill.
void EventLobbyView::OnHidden() {
  for (const Ref<Node>& tile : tiles_) {
    if (tile) tile->Destroy();
  }
  tiles_.clear();
}

void EventLobbyView::Fill(const JsonVipObtained_Wrapper& record) {
  if (!IsLoaded() || !popup().Find(kContent)) return;
  Node& content = popup().At(kContent);
  const Ref<Node> tile = content.Find("_tile");
  if (!tile) return;
  // The template stays inactive; its clones are switched on one by one below.
  tile->SetActive(false);
  // All announcements add their tiles to one list, but they share a single VIP block, so the last
  // one decides what that block shows.
  for (const EventVipObtained& element : record.Data) {
    const bool vip = !element.CurrentVip.VipName.empty() && !element.NextVip.VipName.empty();
    if (popup().Find("_BG/CurrentVip")) {
      Node& block = popup().At("_BG/CurrentVip");
      block.SetActive(vip);
      const auto icon = [&](const char* path, const VipInfoDetail& level) {
        const Ref<Node> image = block.Find(path);
        if (!image) return;
        // The web picture needs both its address and its checksum; otherwise the sprite for the
        // level number is used.
        if (level.Image.empty() || level.CheckSum.empty()) {
          NembraSpriteContainer::ShowVipSpriteByVipLevel(*image, level.VipLevel, this);
        } else {
          ShowWebPicture(*image, level.Image, level.CheckSum);
        }
      };
      icon("IconVipCurrent/IconVip", element.CurrentVip);
      icon("IconVipNext/IconVip", element.NextVip);
      if (block.Find("_infoLayout/TextReceive")) {
        SetVisible(block, "_infoLayout/TextReceive", element.VipPoint >= 1);
        SetText(block, "_infoLayout/TextReceive", Tr("key_vip_point_receive", element.VipPoint));
      }
      // With 500 points for the next level and 420 now, 80 are missing. At zero or below, the line
      // is hidden.
      const int needed = element.NextVip.VipPoint - element.CurrentVipPoint;
      if (block.Find("_infoLayout/TextRequire")) {
        SetVisible(block, "_infoLayout/TextRequire", needed >= 1);
        SetText(block, "_infoLayout/TextRequire", Tr("key_vip_point_to_next_level", needed));
      }
    }
    for (const VipObtainAwardItemDetail& award : element.Award) {
      Node& made = tile->Clone(content);
      // Numbered by the tiles made so far, so the names run on from one announcement to the next.
      made.SetName("_reward" + std::to_string(tiles_.size()));
      made.SetActive(true);
      SetText(made, "_TextLabelBonus", KhmerUtil::Convert(award.Title));
      SetText(made, "_TextCoin", GoldToStringWithComma(award.Value));
      if (Ref<Node> picture = made.Find("_ImageReward"); picture && !award.CheckSum.empty()) {
        ShowWebPicture(*picture, award.Image, award.CheckSum);
      }
      tiles_.push_back(made);
    }
  }
}

// Sends the tiles to the target one after another and returns how many flew, from which the caller
// works out when the claim ends.
int EventLobbyView::FlyTiles(Vec3 target) {
  int moved = 0;
  for (const Ref<Node>& tile : tiles_) {
    if (!tile || !IsLoaded()) continue;
    ++moved;
    // Read before the tile changes parent and set again after, so that it does not jump. Under the
    // popup's parent, the tile no longer belongs to the box that fades out below.
    const Vec3 from = tile->WorldPosition();
    tile->SetParent(*popup().parent());
    tile->SetWorldPosition(from);
    Node& flying = *tile;
    // The count is raised before this, so three tiles start after 0.25, 0.5 and 0.75 seconds, and
    // the last arrives at 1.25.
    MoveTo(flying, target, 0.5f, Space::World)
        .Eased(Ease::Linear)
        .Delay(kTileGap * moved)
        .OwnedBy(&flying)
        .OnComplete([tile] {
          if (!tile) return;
          // The shrinking ends 1.25 seconds after the arrival, before the tile is destroyed at
          // 1.5.
          ScaleTo(*tile, 0, 1).Eased(Ease::OutBack).Delay(0.25f).OwnedBy(tile.get());
          tile->DestroyAfter(1.5);
        });
  }
  // The flying tiles now remove themselves, so the list is emptied to keep OnHidden from
  // destroying them in mid-air.
  tiles_.clear();
  if (IsLoaded()) {
    if (Ref<Node> effect = popup().Find("_BG/_eff")) effect->SetActive(true);
    // Once its rewards have left it, the box fades out rather than stand empty until the claim ends.
    FadeTo(popup(), 0, kBoxFadeSeconds).Eased(Ease::InCirc).Delay(kTileGap * static_cast<float>(moved));
  }
  return moved;
}

EventLobbyController::EventLobbyController() : PopupController(KeyAction::EventLobby_Show, KeyAction::EventLobby_Hide) {
  AddEvent(KeyAction::EventLobby_CallAPI, &EventLobbyController::CallAPI);
  AddEvent(KeyAction::EventLobby_Show, [this](const Args& args) {
    const auto record = args.Get<JsonVipObtained_Wrapper>(0);
    const auto message = args.Get<std::string>(1);
    // Without a record or a message nothing opens, and the login flags are settled as if the popup
    // had closed.
    if (!record || !message) return PopupGone();
    // Stored before Open, because the popup is filled from these fields once it is built.
    obtainData_ = *record;
    message_ = *message;
    Notify(KeyAction::PopupGroupTabIAP_HideAll);
    Open();
  });
  AddEvent(KeyAction::EventLobby_Hide, [this] {
    Close();
    isShowing_ = false;
    PopupGone();
  });
  AddEvent(KeyAction::EventLobby_ShowResult, [this](bool built) {
    EventLobbyView* view = Loaded();
    if (!built || !view) return PopupGone();
    isShowing_ = true;
    view->Fill(obtainData_);
    Report();
  });
  AddEvent(KeyAction::EventLobby_GetReward, [this] {
    // Comes before the checks, so the login step counts as finished even when there is nothing to
    // fly.
    MarkDone();
    EventLobbyView* view = Loaded();
    const auto* bar = GetModule<BotPanelModel>();
    if (!view || !bar || obtainData_.Data.empty()) return;
    if (obtainData_.Data.front().Award.empty()) return Notify(KeyAction::EventLobby_Hide);
    Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
    // The points change the top bar's VIP block too, which only the VIP data fills.
    const bool vipChanged =
        std::ranges::any_of(obtainData_.Data, [](const auto& record) { return record.VipPoint > 0; });
    if (vipChanged && HasReceiver(KeyAction::PopupVip_GetData)) Notify(KeyAction::PopupVip_GetData);
    const int moved = view->FlyTiles(bar->userProfilePosition);
    // Three tiles give 2.5 + 0.75 = 3.25 seconds. The last tile arrives at 1.25 and is destroyed
    // at 2.75, so the popup closes after the flight is over.
    Start(EndClaim(kClaimSeconds + kTileGap * static_cast<float>(moved)), "claim");
  });
  AddEvent(KeyAction::EventLobby_GetRewardDone, [this] {
    MarkDone();
    Notify(KeyAction::EventLobby_Hide);
    // Hiding leaves obtainData_ in place, so the first announcement can still say whether a new
    // level was reached.
    if (!obtainData_.Data.empty() && !obtainData_.Data.front().NewLevelVip.Info.empty()) {
      Notify(KeyAction::EventLobby_ShowVipLevelUp);
    }
  });
  AddEvent(KeyAction::EventLobby_ShowVipLevelUp, [this] {
    // The new level is the full user record's, which the chat and the boards read.
    Notify(KeyAction::GetUserBaseInfo_CallAPIFull);
    // Made at the first level-up and reused. Its data is filled in when the done event arrives.
    if (!levelUp_) levelUp_ = node().Add<PopupVIPLevelUpView>();
    levelUp_->Show();
  });
  AddEvent(KeyAction::EventLobby_ShowVipLevelUpDone, [this] {
    if (levelUp_ && obtainData_.Result == 1 && !obtainData_.Data.empty()) {
      levelUp_->UpdateData(obtainData_.Data.front().NewLevelVip);
    }
  });
  AddEvent(KeyAction::EventLobby_HideVipLevelUp, [this] {
    if (levelUp_) levelUp_->Hide();
    Notify(KeyAction::BannerAds_Show);
    // The popup told the first announcement's level; each further level gets its reward panel in turn.
    countAward_ = 1;
    Start(ContinueShowEventLobby(false), "vip");
  });
}

// Waits, then looks from countAward_ on for the next announcement with a new level and shows its
// panel. Closing the panel moves the index on and starts this task again, so the panels come one
// at a time. With four announcements and a level in the last, index 1 moves on to 3, and after
// that panel the index is 4 and the chain ends.
Task EventLobbyController::ContinueShowEventLobby(bool showLevelUp) {
  co_await Seconds(kNextVipLevelDelay);
  if (showLevelUp) co_return;
  const std::vector<EventVipObtained>& data = obtainData_.Data;
  while (countAward_ < static_cast<int>(data.size())) {
    const NewLevelVipDetail& level = data[countAward_].NewLevelVip;
    if (!level.VipName.empty() && !level.Info.empty()) break;
    ++countAward_;
  }
  if (countAward_ >= static_cast<int>(data.size())) co_return;
  const Ref<Node> parent = FindScenePanel(KeyResLobby::NAME_PanelPopup);
  const auto prefab = Service<Resources>().Find<Prefab>("ZUVI.PanelShowGetRewardVipLevelUp");
  if (!parent || !prefab) co_return;
  Node& made = prefab->Instantiate(*parent);
  auto* panel = made.Peek<PanelShowGetRewardVipLevelUp>();
  // An instance without the panel component is destroyed, since nothing would ever close it.
  if (!panel) co_return made.Destroy();
  // Set before Show, so the chain is in place by the time the panel can be closed.
  panel->onClosed = [this] {
    ++countAward_;
    Start(ContinueShowEventLobby(false), "vip");
  };
  panel->Show(data[countAward_].NewLevelVip, *parent);
}

Task EventLobbyController::EndClaim(float seconds) {
  co_await Seconds(seconds);
  Notify(KeyAction::EventLobby_GetRewardDone);
}

// Marks the reward step as finished, whether a reward was shown, refused or failed to load.
// Without a login module there is nothing to mark.
void EventLobbyController::MarkDone() {
  if (LoginModel* login = GetModule<LoginModel>()) login->EventLobby_CallAPI = true;
}

void EventLobbyController::PopupGone() {
  if (LoginModel* login = GetModule<LoginModel>()) login->EventLobby_isHaveShowPopup = false;
  MarkDone();
}

// Asks the server for rewards and opens the popup if any remain after the merge. On a failed call
// or when there is nothing to show, the step is marked as finished at once.
void EventLobbyController::CallAPI() {
  if (LoginModel* login = GetModule<LoginModel>()) login->EventLobby_isHaveShowPopup = false;
  WebService::Instance().GetEventVipObtainReceive().WhenDone(this, [this](const WebCall& call) {
    if (!call.error().empty()) return MarkDone();
    // An answer that cannot be parsed becomes an empty record, so a reward from the tutorial can
    // still be shown.
    JsonVipObtained_Wrapper answer =
        json::Parse<JsonVipObtained_Wrapper>(call.text()).value_or(JsonVipObtained_Wrapper{});
    // A reward that the first-run tutorial paid comes with the server's.
    std::vector<VipObtainAwardItemDetail> tutorial;
    std::string tutorialMessage;
    auto* tutor = GetModule<TutorialQeloModel>();
    if (tutor && tutor->listReward.Result == 1) {
      tutorial = tutor->listReward.Data.Award;
      tutorialMessage = tutor->listReward.Message;
    }
    if (!MergeTutorialReward(answer, tutorial, tutorialMessage)) return MarkDone();
    // Cleared once it has been merged, so that the next call does not show the same reward again.
    // After a failed call it is kept.
    if (tutor) tutor->listReward = {};
    BoundRewards(answer);
    // A tutorial reward may have come with a refused answer, and both Report and the level-up
    // popup act on Result 1 alone.
    answer.Result = 1;
    // Raised before the notification, since a popup that fails to open lowers it again through
    // PopupGone.
    if (LoginModel* login = GetModule<LoginModel>()) login->EventLobby_isHaveShowPopup = true;
    Notify(KeyAction::EventLobby_Show, answer, answer.Message);
  });
}

// Sends the awards of the first announcement to the tracking when the popup is filled, not when
// the reward is claimed. Types 2, 118 and 174 each log an event and a purchase of ItemAmount;
// other types are not reported.
void EventLobbyController::Report() const {
  if (obtainData_.Result != 1 || obtainData_.Data.empty()) return;
  for (const VipObtainAwardItemDetail& award : obtainData_.Data.front().Award) {
    const auto amount = static_cast<float>(award.ItemAmount);
    switch (award.ItemType) {
      case 2:
        Tracking::LogEvent("INAPP_PURCHASE", 0.0f,
                           {{"product_name", 0},
                            {"value", 0.0},
                            {"price", 0.0},
                            {"product_id", 0},
                            {"quantity", 1},
                            {"currency", award.ItemID != 0 ? award.Currency : std::string()}});
        Tracking::LogPurchase(amount, award.Currency);
        break;
      case 118:
      case 174:
        Tracking::LogEvent(award.ItemType == 118 ? "QELO_PY_CC" : "QELO_PY_SS", amount, "ChargeAmount",
                           static_cast<double>(amount));
        Tracking::LogPurchase(amount, award.Currency);
        break;
      default: break;
    }
  }
}

}  // namespace ZUVI
