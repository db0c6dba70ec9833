/*
 * Runs a bonus round in which ships are picked one at a time and blown up to show the gems inside.
 * Play opens the board and waits until Close sets closed_. A tap or the idle countdown goes
 * through OnShip to Pick, which sends the choice, and the server's answer arrives in OnPicked,
 * which starts Explode. From there the round either opens for the next pick or, once an answer has
 * carried the whole board, passes to Reveal and Close. The win comes from the server; the dots are
 * display.
 */
#include "games/slots/super777/super777_popup_bonus_game.h"

#include <algorithm>
#include <numeric>

#include "base/log.h"
#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/super777/super777_profile.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::SUPER777 {
namespace {

constexpr char kExplode[] = "explode";
constexpr char kPanel[] = "Bonus";
constexpr double kShipStep = 0.1;     ///< The ships come in one after another.
constexpr double kAutoCountdown = 5;  ///< The last seconds before a ship is picked for the player.
constexpr double kToFlight = 1.5;     ///< From the blast to the gem's flight.
constexpr float kFlight = 0.5f;
constexpr double kWinCount = 1.5;
constexpr double kRevealStep = 0.5;
constexpr double kTouchNoticeSeconds = 10;

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.Slot777; }

// Slot 2 gives "Bonus/Counters/Counter2".
std::string CounterPath(int slot) { return std::string(kPanel) + "/Counters/Counter" + std::to_string(slot); }

constexpr const char* NoticeOf(GemKind kind) {
  switch (kind) {
    case GemKind::Green: return "key_slot_super777_bonus_get_green_gem";
    case GemKind::Pink: return "key_slot_super777_bonus_get_pink_gem";
    case GemKind::Red: return "key_slot_super777_bonus_get_red_gem";
    case GemKind::Violet: return "key_slot_super777_bonus_get_violet_gem";
  }
  return "";
}

}  // namespace

void Super777PopupBonusGame::OnInstanceCreated() {
  BindTap(node(), "OnShip", this, [this](Node& sender) {
    // The ship's number follows the first four letters of the tapped node's name: "Ship7" gives 7.
    // A rest that doesn't parse is ignored.
    if (const std::optional<int> ship = ParseNumber<int>(std::string_view(sender.name()).substr(4))) OnShip(*ship);
  });
  SetVisible(node(), kPanel, false);
}

void Super777PopupBonusGame::OnPickRefused() {
  // The server keeps the board as it was: the player, or the countdown, picks again.
  canClick_ = true;
  // OnShip stopped the countdown before the pick was sent, so without this an idle player would
  // leave the round waiting.
  ArmAutoPick();
}

void Super777PopupBonusGame::OnPickLost() {
  Log::Warn("Super777's ship pick had no answer: the board closes");
  Abandon();
}

// Ends the round early, with no reveal or result box. Play still returns, because Close sets
// closed_. With no board open it does nothing.
void Super777PopupBonusGame::Abandon() {
  if (!open_) return;
  // The blast has to stop before Close resets the board; left running, it would wake later and
  // light a dot or hide a ship on a cleared board.
  Stop(kExplode);
  Close();
}

// Answers name a gem by its value, which is looked up in this array, so the values must be in
// place before the first blast.
void Super777PopupBonusGame::SetGemValues(const std::array<int, kGemKinds>& values) {
  gems_ = values;
  for (int slot = 0; slot < kGemKinds; ++slot)
    SetText(node(), CounterPath(slot) + "/Value", "X" + std::to_string(values[slot]));
}

Node& Super777PopupBonusGame::Ship(int ship) const {
  return node().At(std::string(kPanel) + "/Board/Ship" + std::to_string(ship));
}

// Runs before a round and again from Close. It leaves every ship at opacity 0, and Play brings
// them in.
void Super777PopupBonusGame::Reset() {
  left_.resize(kShips);
  std::iota(left_.begin(), left_.end(), 0);
  revealed_.clear();
  collected_.fill(0);
  won_ = 0;
  canClick_ = true;
  ClearPick();
  ended_ = false;
  for (int ship = 0; ship < kShips; ++ship) {
    // A ship out of play stays in its place on the board, unseen, so that the others keep theirs.
    Node& item = Ship(ship);
    item.SetOpacity(0);
    item.SetScale(1.f);
    SetVisible(item, "Gem", false);
    SetVisible(item, "Boom", false);
    SetVisible(item, "Body", true);
    // Reveal dims the bodies of the ships left over, so full opacity is restored here.
    if (const Ref<Node> body = item.Find("Body")) body->SetOpacity(1);
    if (const Ref<Animator> anim = item.Get<Animator>()) anim->SetTrigger("normal");
  }
  for (int slot = 0; slot < kGemKinds; ++slot) {
    for (int dot = 0; dot < kGemsOfAKind; ++dot) {
      SetVisible(node(), CounterPath(slot) + "/Dots/Dot" + std::to_string(dot) + "/Lit", false);
    }
  }
  for (const char* label : {"Bonus/Plates/Win/Value", "Bonus/Result/Box/Value"}) {
    GAMES::CountingLabel::On(node().At(label)).Show(0);
  }
  SetVisible(node(), "Bonus/Result", false);
}

Task Super777PopupBonusGame::Play(std::int64_t stake) {
  Reset();
  // Cleared before the wait below, or the flag from an earlier round would end this one at once.
  closed_ = false;
  stake_ = std::max<std::int64_t>(stake, 0);
  open_ = true;
  SetText(node(), "Bonus/Plates/Stake/Value", screen().Amount(stake_));
  SetVisible(node(), kPanel, true);
  screen().Play(Super777Sound::bonusStart);
  Music(true);
  screen().notices().Show(Tr("key_slot_super777_bonus_touch_ship"), kTouchNoticeSeconds);
  for (int ship = 0; ship < kShips; ++ship) {
    // The delay grows with the index: ship 3 appears after 0.3 seconds.
    After(ship * kShipStep, [this, ship] {
      Node& item = Ship(ship);
      item.SetOpacity(1);
      item.SetScale(0.2f);
      ScaleTo(item, 1, 0.25f).Eased(Ease::OutBack);
    });
  }
  ArmAutoPick();
  co_await Until([this] { return closed_; });
}

void Super777PopupBonusGame::ArmAutoPick() {
  StopIdlePick();
  if (!open_ || ended_) return;
  // A negative configured time counts as 0.
  ArmIdlePick(std::max(Config().CountDownTimeAutoPlayMiniGame, 0), kAutoCountdown,
              "key_slot_super777_bonus_auto_select_ship", [this] {
                if (left_.empty()) return;
                // The random index points into left_, not at a ship: with left_ holding 2, 5 and
                // 7, index 1 picks ship 5. Going through OnShip gives it the same checks as a tap.
                OnShip(left_[World::Current().random().Index(left_.size())]);
              });
}

void Super777PopupBonusGame::OnShip(int ship) {
  StopIdlePick();
  if (!open_ || ended_ || !canClick_ || std::ranges::find(left_, ship) == left_.end()) return;
  Pick(ship);
}

void Super777PopupBonusGame::Pick(int ship) {
  // One pick at a time: the next tap waits for this one's gem.
  if (SendPick(SLOTS::LineSlotCmd::kBonusPick, Super777ChooseItemMiniGameContent{.itx = ship})) canClick_ = false;
}

void Super777PopupBonusGame::OnPicked(const Super777ChooseItemMiniGameResultContent& record) {
  if (!TakeAnswer()) return Log::Warn("Super777 dropped a pick's answer with no pick out");
  // The ship leaves left_ on the answer, not on sending, so a refused pick can be chosen again.
  std::erase(left_, record.itx);
  // The answer that carries rd is the last one; it also brings the total win.
  const bool last = record.rd.has_value();
  if (last) {
    ended_ = true;
    won_ = record.wcoin;
    revealed_ = *record.rd;
    GAMES::CountingLabel::On(node().At("Bonus/Plates/Win/Value")).Count(0, won_, static_cast<float>(kWinCount));
  }
  // Started under a name so that Abandon can stop it.
  Start(Explode(record.itx, record.iid, last), kExplode);
}

void Super777PopupBonusGame::ShowGem(int ship, int value) {
  const std::optional<GemKind> kind = KindOfValue(gems_, value);
  if (!kind) return;
  Node& item = Ship(ship);
  SetPicture(item, "Gem", "s7_gem_" + std::to_string(CounterOf(*kind)));
  SetVisible(item, "Gem", true);
}

Task Super777PopupBonusGame::Explode(int ship, int value, bool last) {
  Node& item = Ship(ship);
  if (const Ref<Animator> anim = item.Get<Animator>()) anim->SetTrigger("ShipExplode");
  SetVisible(item, "Boom", true);
  screen().Play(Super777Sound::boom);
  const std::optional<GemKind> kind = KindOfValue(gems_, value);
  if (!kind) Log::Warn("Super777's ship {} held a gem of no kind ({}): nothing flies", ship, value);
  if (kind) {
    ShowGem(ship, value);
    if (!last) screen().notices().Show(Tr(NoticeOf(*kind)));
  }
  co_await Seconds(kToFlight);
  if (kind) {
    const int slot = CounterOf(*kind);
    // The count before the increment is the dot's index: the first gem of a kind lights dot 0, the
    // second dot 1. The cap keeps any surplus on the last dot.
    const int dot = std::min(collected_[slot]++, kGemsOfAKind - 1);
    Node& gem = item.At("Gem");
    // The gem flies away from its ship, and the same node serves the next round, so its place is
    // kept and restored after the flight.
    const Vec3 home = gem.position();
    screen().Play(Super777Sound::flyGem);
    const Vec3 target = node().At(CounterPath(slot) + "/Dots/Dot" + std::to_string(dot)).WorldPosition();
    MoveTo(gem, target, kFlight, Space::World);
    ScaleTo(gem, 0.5f, kFlight);
    co_await Seconds(kFlight);
    SetVisible(node(), CounterPath(slot) + "/Dots/Dot" + std::to_string(dot) + "/Lit", true);
    screen().Play(kSuper777Sounds.bonusPick);
    gem.SetPosition(home);
    gem.SetScale(1.f);
  }
  item.SetOpacity(0);
  // Whatever the gem was, the round goes on: the next pick, or the reveal after the last.
  if (ended_) {
    // OnPicked set ended_ before this blast began, so the last gem still lands before the reveal.
    co_await Reveal();
    co_return;
  }
  canClick_ = true;
  ArmAutoPick();
}

Task Super777PopupBonusGame::Reveal() {
  StopIdlePick();
  co_await Seconds(kRevealStep);
  // revealed_ is indexed by ship number, so a list of another length is not shown; the result
  // still follows.
  if (static_cast<int>(revealed_.size()) == kShips) {
    for (const int ship : left_) {
      Node& item = Ship(ship);
      if (const Ref<Animator> anim = item.Get<Animator>()) anim->SetTrigger("normal");
      if (const Ref<Node> body = item.Find("Body")) body->SetOpacity(0.35f);
      ShowGem(ship, revealed_[ship]);
    }
  }
  co_await Seconds(kRevealStep);
  // At least one second. A setting of 3 counts the win up over 3 seconds and closes after 4,
  // leaving the total standing for a second.
  const double seconds = std::max(Config().TimeShowEffectEndBonus, 1);
  SetVisible(node(), "Bonus/Result", true);
  GAMES::CountingLabel::On(node().At("Bonus/Result/Box/Value")).Count(0, won_, static_cast<float>(seconds));
  if (const Ref<ParticleEmitter> coins = node().Find<ParticleEmitter>("Bonus/Result/Coins")) coins->Play();
  screen().Play(kSuper777Sounds.bonusRoundEnd);
  screen().notices().Countdown(Tr("key_slot_super777_notify_count_down_award"), seconds);
  co_await Seconds(seconds + 1);
  Close();
}

void Super777PopupBonusGame::Close() {
  StopIdlePick();
  screen().notices().Clear();
  if (const Ref<ParticleEmitter> coins = node().Find<ParticleEmitter>("Bonus/Result/Coins")) coins->Stop();
  Reset();
  open_ = false;
  SetVisible(node(), kPanel, false);
  Music(false);
  screen().UpdateGUI();
  // Set last, so that Play's caller goes on only after the board is reset and hidden and the music
  // switched back.
  closed_ = true;
}

ZUVI_SCRIPT(Super777PopupBonusGame)

}  // namespace ZUVI::XARN::SUPER777
