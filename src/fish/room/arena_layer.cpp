#include "fish/room/arena_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/coin_text.h"
#include "base/log.h"
#include "engine/content/script.h"
#include "engine/render/text_block.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tasks/countdown.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "fish/bosses/boss_guns.h"
#include "fish/room/battle_manager.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/pos_converter.h"
#include "fish/weapons/coin_effect.h"
#include "fish/weapons/gun.h"
#include "framework/language/tr.h"

namespace ZUVI {
namespace {

constexpr Vec2 kScreen{1280, 720};
constexpr char kLostEndTask[] = "lost-end";
/// A seat's money in its usual yellow, and in green while an arena match counts its own.
constexpr Color kArenaMoney{0.13725491f, 0.74509805f, 0, 1}, kNormalMoney{0.9607843f, 1, 0.25882354f, 1};

/// A match is played, and left, with the normal cannon in every seat's hands.
/// The match is played with the normal cannon at the room's first bet, and the room's cannons go back to it after.
void GiveNormalCannon(GameTableUI& table, GamePlayer& player) {
  if (BossGuns* guns = BossGuns::Instance()) guns->SetGun(player.SeatNo(), 0);
  player.SetBet(table.AllowedBets().front());
}

void ColourMoney(GamePlayer& player, bool normal) {
  if (Node* hud = player.hud(); hud && hud->Find("Coins"))
    hud->At<Text>("Coins").SetColor(normal ? kNormalMoney : kArenaMoney);
}

}  // namespace

DauTruongLayer* DauTruongLayer::Instance() { return World::Exists() ? instance() : nullptr; }

void DauTruongLayer::OnInstanceCreated() {
  for (const char* part : {"Cover", "Ready", "Playing", "Result"}) SetVisible(node(), part, false);
}

void DauTruongLayer::CountDown(std::string_view path, int seconds, std::string_view key, std::function<void()> onEnd,
                               std::string_view name) {
  Stop(name);
  const std::string shown(path), format(key);
  // A key words the count; without one the count stands alone.
  const auto show = [this, shown, format](int left) {
    SetText(node(), shown, format.empty() ? std::to_string(left) : Tr(format, left));
  };
  // The match's times are the server's, kept by the clock whatever pace a tide gives the sea.
  Start(ZUVI::CountDown(ZUVI::Countdown(seconds),
                        [show, onEnd = std::move(onEnd)](int left) {
                          show(left);
                          if (left == 0 && onEnd) onEnd();
                        }),
        name);
}

void DauTruongLayer::Open(std::string_view page, std::string_view other) {
  SetVisible(node(), other, false);
  SetVisible(node(), page, true);
  SetVisible(node(), "Cover", true);
  Node& shown = *node().Find(page);
  KillTweensBelow(shown);
  shown.SetScale(0);
  ScaleTo(shown, 1, kGrow).Eased(Ease::OutBack).OwnedBy(this);
}

void DauTruongLayer::Close(std::string_view page) {
  // The sea comes back at once while the page shrinks away.
  SetVisible(node(), "Cover", false);
  Node& shown = *node().Find(page);
  KillTweensBelow(shown);
  ScaleTo(shown, 0, kGrow).Eased(Ease::InBack).OwnedBy(this);
  After(kGrow, [this, name = std::string(page)] { SetVisible(node(), name, false); }, std::string(page) + "-close");
}

void DauTruongLayer::StartReady(int seconds, std::int64_t award, std::int64_t startCoin, std::function<void()> onEnd) {
  Stop("Result-close");
  Open("Ready", "Result");
  SetText(node(), "Ready/Intro", Tr("key_dautruong_start_intro", GroupDigits(startCoin), GroupDigits(award)));
  CountDown(
      "Ready/Countdown", seconds, "key_dautruong_start",
      [this, onEnd = std::move(onEnd)] {
        Close("Ready");
        if (onEnd) onEnd();
      },
      "ready");
}

void DauTruongLayer::StartPlaying(int seconds) {
  SetVisible(node(), "Playing", true);
  CountDown("Playing/Timer", seconds, "", {}, "playing");
}

void DauTruongLayer::HidePlaying() {
  Stop("playing");
  SetVisible(node(), "Playing", false);
}

void DauTruongLayer::HideMatch() {
  HidePlaying();
  Stop("ready");
  Stop("Ready-close");
  SetVisible(node(), "Ready", false);
  // A result on show runs to its own end.
  if (!IsRunning("result")) SetVisible(node(), "Cover", false);
}

void DauTruongLayer::ShowResult(int seconds, std::int64_t award, std::vector<CMD_S_Area_UserInfo> users,
                                std::function<void()> onEnd) {
  // An end while the ready countdown runs takes its place: the match it would have started never starts.
  Stop("ready");
  Stop("Ready-close");
  Stop("Result-close");
  Open("Result", "Ready");
  std::string winners;
  for (const CMD_S_Area_UserInfo& user : users) {
    if (user.isWin == 1) winners += (winners.empty() ? "" : ", ") + EscapeTags(user.userName);
  }
  // The rows keep the server's order; the winners are told apart by their crown.
  if (users.size() > kResultRows) users.resize(kResultRows);
  if (const Ref<Node> rows = node().Find("Result/Rows")) {
    FillList(*rows, users.size(), [&users](Node& row, std::size_t index) {
      const CMD_S_Area_UserInfo& user = users[index];
      SetText(row, "Name", EscapeTags(user.userName));
      SetText(row, "Score", GroupDigits(user.score));
      SetPicture(row, "Emotion",
                 user.isWin == 1 ? std::string("crown") : "arena_face_" + std::to_string(Rng().Int(1, kFaces + 1)));
    });
  }
  // A match without a winner says so, rather than keeping the last match's winners.
  SetText(node(), "Result/Winners",
          winners.empty() ? Tr("key_arena_no_winner") : Tr("key_dautruong_end_intro", winners, GroupDigits(award)));
  CountDown(
      "Result/Timer", seconds, "key_dautruong_end",
      [this, onEnd = std::move(onEnd)] {
        Close("Result");
        if (onEnd) onEnd();
      },
      "result");
}

void ArenaMatch::playAreaAnimationBegin(const CMD_S_AreaBegin& header, std::span<const CMD_S_MiniGame_UserInfo> users) {
  endsAt_ = RealTime() + (std::max(header.timeReady, 0) + std::max(header.timePlay, 0)) / 1000.0;
  Stop(kLostEndTask);
  const std::int64_t startCoin = header.startScore;
  const int timePlay = users.size() == 1 ? 0 : header.timePlay / 1000;
  DauTruongLayer* layer = DauTruongLayer::Instance();
  if (!layer) return MatchStart(startCoin, timePlay);
  layer->StartReady(header.timeReady / 1000, header.awardValue, startCoin,
                    [this, startCoin, timePlay] { MatchStart(startCoin, timePlay); });
}

void ArenaMatch::MatchStart(std::int64_t startCoin, int timePlay) {
  GameTableUI* table = GameTableUI::Instance();
  if (!table) return;
  // A round that begins while the room loads plays once its seats are up.
  if (!table->sceneLoaded()) {
    Start(
        [this, startCoin, timePlay]() -> Task {
          while (GameTableUI::Instance() && !GameTableUI::Instance()->sceneLoaded()) co_await NextFrame();
          MatchStart(startCoin, timePlay);
        },
        "start");
    return;
  }
  BattleManager& battle = BattleManager::Instance();
  battle.IsArenaPlaying = true;
  for (int seat = 0; seat < GameTableUI::kSeats; ++seat) {
    GamePlayer* player = table->getPlayerFromSeatNo(seat);
    if (!player || !player->IsSeated()) continue;
    if (player->isMe) battle.CurrentMoney = startCoin;
    player->ResetMoney(startCoin);
    GiveNormalCannon(*table, *player);
    ColourMoney(*player, false);
  }
  if (timePlay > 0)
    if (DauTruongLayer* layer = DauTruongLayer::Instance()) layer->StartPlaying(timePlay);
}

void ArenaMatch::playAreaAnimationEnd(const CMD_S_AreaEnd& header, std::span<const CMD_S_Area_UserInfo> users) {
  endsAt_ = -1;
  Stop(kLostEndTask);
  DauTruongLayer* layer = DauTruongLayer::Instance();
  const std::vector<CMD_S_Area_UserInfo> list(users.begin(), users.end());
  if (layer) {
    layer->HidePlaying();
    layer->ShowResult(header.timeShowEffect / 1000, header.awardValue, list,
                      [this, list, award = header.awardValue] { MatchEnd(list, award); });
  }
  GameTableUI* table = GameTableUI::Instance();
  float delay = static_cast<float>(header.timeShowEffect / 1000);
  for (const CMD_S_Area_UserInfo& user : list) {
    if (user.isWin != 1) continue;
    const int seat = table ? table->getSeatNoFromUserId(user.userID) : -1;
    GamePlayer* player = table ? table->getPlayerFromSeatNo(seat) : nullptr;
    if (player && player->isMe)
      BattleManager::Instance().CurrentMoney = std::max<std::int64_t>(0, user.userCoin + header.awardValue);
    const Vec2 to = player && player->gun() ? player->gun()->Position() : kScreen * 0.5f;
    delay += kAwardStep;
    const std::int64_t award = header.awardValue, money = user.userCoin + header.awardValue;
    After(delay, [seat, to, award, money] {
      GameTableUI* now = GameTableUI::Instance();
      GamePlayer* winner = now ? now->getPlayerFromSeatNo(seat) : nullptr;
      if (!winner || !winner->IsSeated()) return;
      winner->ResetMoney(money);
      PlayAwardCoins(EffectLayer(), award, winner->isMe);
    });
  }
  if (!layer) MatchEnd(list, header.awardValue);
}

void ArenaMatch::Resumed() {
  if (endsAt_ < 0) return;
  // The match's end may have been sent while the link was down, and is never told again: a match whose time is up
  // by the clock is over, and one still running is over once its time is, unless its end comes meanwhile.
  Start(
      AfterClock(std::max(0.0, endsAt_ - RealTime()) + (RealTime() < endsAt_ ? kLateEnd : 0), [this] { EndUnseen(); }),
      kLostEndTask);
}

void ArenaMatch::EndUnseen() {
  Log::Info("fish room: the arena match ended while the link was down");
  endsAt_ = -1;
  Stop("start");
  if (DauTruongLayer* layer = DauTruongLayer::Instance()) layer->HideMatch();
  // The seats keep the coins that the resume's list gave them.
  MatchEnd({}, 0);
}

void ArenaMatch::MatchEnd(std::vector<CMD_S_Area_UserInfo> users, std::int64_t award) {
  GameTableUI* table = GameTableUI::Instance();
  BattleManager& battle = BattleManager::Instance();
  for (int seat = 0; table && seat < GameTableUI::kSeats; ++seat) {
    GamePlayer* player = table->getPlayerFromSeatNo(seat);
    if (!player || !player->IsSeated()) continue;
    ColourMoney(*player, true);
    const auto entry = std::ranges::find(users, player->UserID, &CMD_S_Area_UserInfo::userID);
    if (entry != users.end()) {
      // A winner keeps the award that was added to its coins: the match's end does not take it back.
      const std::int64_t money = std::max<std::int64_t>(0, entry->userCoin + (entry->isWin == 1 ? award : 0));
      player->ResetMoney(money);
      if (player->isMe) battle.CurrentMoney = money;
    }
    GiveNormalCannon(*table, *player);
  }
  battle.IsArenaPlaying = false;
}

ZUVI_SCRIPT(DauTruongLayer)

}  // namespace ZUVI
