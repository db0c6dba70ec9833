/*
 * Drives the mission panel from server messages: a list fills it, progress notices move its count,
 * and a reward message plays the payout and applies the mission text that comes with it. The rules
 * functions parse each text into mission_, and ShowProgress draws that state. A list that arrives
 * early waits in a static store, which the panel reads shortly after it starts. The claim button
 * only sends a request; coins change when the reward arrives.
 */
#include "fish/room/mission_manager.h"

#include <fmt/format.h>

#include <string>

#include "base/coin_text.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/room_reconnect.h"
#include "fish/weapons/gun.h"
#include "framework/language/tr.h"
#include "framework/notify/notify.h"
#include "framework/popups/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "net/gamer_manager.h"
#include "net/servers.h"

namespace ZUVI {
namespace {

constexpr Vec2 kScreen{1280, 720};
constexpr Vec2 kGrandAmountAt{kScreen.x / 2, kScreen.y * 0.74f};
/// The kinds that have a picture of their own.
constexpr int kPicturedKinds = 32;

// The list lives in a function's static, outside any panel, so SetMissionInfo can fill it while no
// MissionManager exists. ResetData empties it.
std::vector<CMD_S_MissionInfoDetail>& Stored() {
  static std::vector<CMD_S_MissionInfoDetail> stored;
  return stored;
}

Ref<Node> Hud() { return World::Current().Find("HudCanvas"); }

/// The caught kind's name as the room's table of names gives it; a kind that is not in it has none.
std::string CaughtKindName(int kind) { return std::string(GetFishNameByKind(kind)); }

}  // namespace

// The world is checked first, so callers get null rather than a lookup without a world.
MissionManager* MissionManager::Instance() { return World::Exists() ? instance() : nullptr; }

void MissionManager::SetMissionInfo(std::span<const CMD_S_MissionInfoDetail> entries) {
  Stored().assign(entries.begin(), entries.end());
}

void MissionManager::OnInstanceCreated() {
  BindTap(node(), "OnTapMissionReward", this, [this] { onClickButtonGetReward(); });
  HideUI();
  for (const char* shown : {"txtComplete", "txtMoney"})
    if (const Ref<Node> hud = Hud(); hud && hud->FindNamed(shown)) hud->FindNamed(shown)->SetActive(false);
}

void MissionManager::OnStarted() {
  After(0.1, [this] {
    // The store is read when the timer fires, so a list that comes within this tenth of a second
    // is still shown.
    if (!Stored().empty()) ProcessMissionInfo(Stored());
  });
}

void MissionManager::ProcessMissionInfo(std::vector<CMD_S_MissionInfoDetail> entries) {
  // The task takes the list as its own, because the wait for the table's scene can last many
  // frames after the caller has returned.
  Start(
      [this, entries = std::move(entries)]() -> Task {
        while (!GameTableUI::Instance() || !GameTableUI::Instance()->sceneLoaded()) co_await NextFrame();
        ShowUI();
        for (const CMD_S_MissionInfoDetail& entry : entries) {
          if (entry.MissionType != kKillFish) continue;
          // Set before the text is applied: a mission already completed and paid runs ResetData
          // inside that call, which puts the type back to 0. Setting it afterwards would leave a
          // finished mission claimable by type.
          _currentMissionType = kKillFish;
          ProcessKillFishMission(entry.MissionInfo.raw());
        }
      },
      "missions");
}

void MissionManager::ProcessKillFishMission(std::string_view text) {
  // The old kind is kept to notice a change. The picture is renewed when the kind changed, even if
  // other fields were bad, or when the text was whole; a kind outside 0 to 31 leaves the picture
  // as it was.
  const int kind = mission_.fishKind;
  const bool whole = ApplyKillFishMission(mission_, text);
  if (mission_.fishKind != kind || whole) {
    if (mission_.fishKind >= 0 && mission_.fishKind < kPicturedKinds)
      SetPicture(node(), "imgInfoFish", fmt::format("CCFish{}", mission_.fishKind));
  }
  // A text that is not whole may have stored some values, but the count is not redrawn from them.
  if (!whole) return;
  ShowProgress();
  if (mission_.completed && mission_.awardTaken) {
    HideUI();
    ResetData();
  }
}

void MissionManager::UpdateMissionInfo(std::int32_t userId, int missionType, std::string_view text) {
  // Progress of other players' missions and of other mission types is ignored.
  if (missionType != kKillFish || userId != GamerManager::Instance().UserInfo.dwUserID) return;
  UpdateKillFishMissionInfo(text);
}

void MissionManager::UpdateKillFishMissionInfo(std::string_view text) {
  if (ApplyKillFishProgress(mission_, text)) ShowProgress();
}

// The count and the claim button take turns: 3 of 10 shows "3 / 10", and once the server's
// finished flag is set the button and its effect replace the count. The flag decides, not a
// comparison of the two numbers.
void MissionManager::ShowProgress() {
  SetVisible(node(), "btnGetReward", mission_.finished);
  SetVisible(node(), "completedEffect", mission_.finished);
  SetVisible(node(), "txtCount", !mission_.finished);
  if (!mission_.finished) SetText(node(), "txtCount", fmt::format("{} / {}", mission_.current, mission_.target));
}

void MissionManager::onClickButtonGetReward() {
  SoundManager::Instance().PlaySoundButtonClick();
  SendRequestMissionReward(_currentMissionType);
}

void MissionManager::SendRequestMissionReward(int missionType) {
  GameServer::Instance().Send(wire::game::kMissionRewardRequest, CMD_C_RequestMissionReward{missionType});
  // The waiting popup is closed by ProcessMissionReward; if no reward comes within kClaimWait
  // seconds, its timeout handler runs instead.
  if (const Ref<Popup> waiting = PopupManager::Instance().CreatePopup_Wating(kClaimWait, "")) {
    waiting->onTimeOutCallback.Connect(this, [] {
      // Dismissing comes first, since it closes every popup and would take the network error with
      // it.
      PopupManager::Instance().DismissAllPopup();
      PopupManager::Instance().CreatePopup_ErrNetwork();
      // The reward may have been paid with an answer that never came whole: the seat's coins are asked for.
      if (GameTableUI* table = GameTableUI::Instance()) table->node().Need<RoomReconnect>().AskCoins();
    });
  }
}

void MissionManager::ProcessMissionReward(const CMD_S_MissionRewardInfo& reward) {
  PopupManager::Instance().DismissAllPopup();
  // The HUD may be missing, and each text on it is looked up by name, so the message and the
  // flying amount are skipped separately while the coins are still credited.
  const Ref<Node> hud = Hud();
  if (const Ref<Node> complete = hud ? hud->FindNamed("txtComplete") : Ref<Node>{}) {
    // The fish's name is read from mission_ here, before the reward's own mission text is applied
    // at the end, which can change the kind or reset the mission.
    SetText(*complete, "",
            Tr("key_complete_mission_reward", CaughtKindName(mission_.fishKind), GroupDigits(reward.AwardValue)));
    complete->SetPosition(Vec3(0, 0, 0));
    complete->SetActive(true);
    complete->SetScale(Vec3(0, 0, 1));
    ScaleTo(*complete, 1, 1).Eased(Ease::OutBack).OwnedBy(this);
    // The callback checks the reference again, because the node may be gone by the time the
    // message is due to hide.
    After(kCompleteShown, [complete] {
      if (complete) complete->SetActive(false);
    });
  }
  // The burst in the middle, behind the words; the amount grows above them.
  Notify(KeyAction::DuvEzCoinEffect_PlayBigCoin);
  Notify(KeyAction::DuvEzCoinEffect_PlaySupperTextCoin, std::int64_t{reward.AwardValue}, true, kGrandAmountAt);
  GameTableUI* table = GameTableUI::Instance();
  // Without a table the seat is -1 and the player null, and the whole payout block is skipped.
  const int seat = table ? table->getSeatNoFromUserId(reward.UserID) : -1;
  GamePlayer* player = table ? table->getPlayerFromSeatNo(seat) : nullptr;
  if (player && player->IsSeated()) {
    // FishScore replaces the balance rather than being added to it; AwardValue is used just for
    // the texts and effects.
    player->SetMoney(reward.FishScore);
    if (player->isMe) GamerManager::Instance().UserInfo.i64Money = reward.FishScore;
    if (const Ref<Node> money = hud ? hud->FindNamed("txtMoney") : Ref<Node>{}) {
      SetText(*money, "", fmt::format("+{}", GroupDigits(reward.AwardValue)));
      money->SetPosition(Vec3(0, -90, 0));
      money->SetScale(Vec3(1));
      money->SetActive(true);
      // The flight ends at the player's gun, or at the seat when there is none. Half the screen is
      // taken off because HUD positions count from the centre: a gun at (640, 60) becomes (0,
      // -300).
      const Vec2 to = (player->gun() ? player->gun()->Position() : SeatPosition(seat)) - kScreen * 0.5f;
      MoveTo(*money, to, kMoneyFlight).Delay(kMoneyDelay).Eased(Ease::Linear).OwnedBy(this);
      ScaleTo(*money, 0, kMoneyFlight).Delay(kMoneyDelay).Eased(Ease::Linear).OwnedBy(this);
      // The move and the shrinking end together after 1 + 1.5 = 2.5 seconds, so hiding at 3
      // seconds does not cut them short; keep kMoneyShown above that sum.
      After(kMoneyShown, [money] {
        if (money) money->SetActive(false);
      });
    }
  }
  // Applied last, once the message has used the old mission's kind.
  if (reward.MissionType == kKillFish) ProcessKillFishMission(reward.MissionInfo.raw());
}

void MissionManager::ShowUI() {
  for (const char* part : {"imgFrame", "imgInfoFish", "txtCount"}) SetVisible(node(), part, true);
}

void MissionManager::HideUI() {
  for (const char* part : {"imgFrame", "imgInfoFish", "txtCount", "completedEffect", "btnGetReward"})
    SetVisible(node(), part, false);
}

void MissionManager::ResetData() {
  SetVisible(node(), "completedEffect", false);
  SetVisible(node(), "btnGetReward", false);
  SetVisible(node(), "txtCount", true);
  if (const Ref<Node> hud = Hud(); hud && hud->FindNamed("txtMoney")) hud->FindNamed("txtMoney")->SetActive(false);
  _currentMissionType = 0;
  mission_ = {};
  // Emptied so that a panel started later does not show the finished mission again.
  Stored().clear();
}

bool MissionManager::IsAllMissionDone() const {
  return mission_.completed && mission_.finished && mission_.awardTaken && _currentMissionType == 0;
}

ZUVI_SCRIPT(MissionManager)

}  // namespace ZUVI
