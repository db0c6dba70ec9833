/*
 * Runs one jackpot pick as a set of coroutines that meet through three flags. Play opens the
 * panel, sets up the PickBoard, shuffles the coins and then sleeps until closing_ is set.
 * Meanwhile OnPicked feeds the server's answers to the board; the one that carries a win sets
 * ended_ and starts RevealAndShow, which shows the result and finally calls Close. Close sets
 * closing_, and that lets Play slide the panel away and clear open_. The flags therefore rise in
 * the order open_, ended_, closing_, and each method checks them before it acts.
 */
#include "games/slots/zarodididudi/zarodididudi_mini_game.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/kit/pick_board.h"
#include "games/slots/zarodididudi/rules/zarodididudi_rules.h"
#include "games/slots/zarodididudi/zarodididudi_machine.h"
#include "games/slots/zarodididudi/zarodididudi_profile.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::ZARODIDIDUDI {
namespace {

constexpr float kMove = 0.45f;        ///< One move of the shuffle.
constexpr float kShuffleTurn = 2160;  ///< Degrees a coin spins, six turns, before the shuffle and back after it.
constexpr float kAway = 1500;         ///< Where the panel waits, above the screen.
/// Where each coin flies in the shuffle, by index.
constexpr std::array<Vec2, kCoins> kShufflePoints{{{-112, 144},
                                                   {-7, 186},
                                                   {56, -162},
                                                   {-189, 2},
                                                   {186, -2},
                                                   {-180, 89},
                                                   {140, 120},
                                                   {-150, -103},
                                                   {78, 143},
                                                   {-54, -162},
                                                   {138, -92},
                                                   {-91, -145}}};

ZarodIdidudiMachine& Machine() { return *ZarodIdidudiMachine::instance(); }
const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.ZarodIdidudi; }

}  // namespace

void ZarodIdidudiMiniGame::OnInstanceCreated() {
  // The button can be bound once for good, since Close ignores a tap until the pick has been won.
  BindTap(node(), "OnClosePick", this, [this] { Close(); });
  node().SetActive(true);
  SetVisible(node(), "Panel", false);
}

SLOTS::PickBoard& ZarodIdidudiMiniGame::board() const { return node().At<SLOTS::PickBoard>("Panel"); }

Task ZarodIdidudiMiniGame::Play(std::int64_t micoin) {
  // open_ falls only after the panel has slid away, so a call made during a pick or its closing
  // slide returns without touching the running one.
  if (open_) co_return;
  open_ = true;
  // Both flags still stand from the last pick. A closing_ left true would end the wait below at
  // once, and an ended_ left true would drop every answer.
  ended_ = closing_ = false;
  micoin_ = micoin;
  ZarodIdidudiMachine& machine = Machine();
  // A configured time of zero or less still gives a countdown of one second.
  const double countdown = std::max(Config().CountDownTimeAutoPlayMiniGame, 1);
  board().Setup({.items = kCoins,
                 .itemPath = "Coin",
                 .reveal = SLOTS::PickReveal::Kind,
                 .kindPicture = "zd_item_",
                 .oneInFlight = false,
                 .rowPath = "Row",
                 .rowLength = kKindToWin,
                 .sweep = {.idleSeconds = 10,
                           .countdownSeconds = countdown,
                           .holdSeconds = 0,
                           .every = 0.5,
                           .repeats = false,
                           .waitsOnOpen = true,
                           .countdown = "key_slot_raviri88_message_notify_auto_play_mini_game"}},
                {.send = [](int index) { Machine().SendPick(index); },
                 .tap = [] { Machine().screen().Play(ZarodIdidudiSound::soundPickCoin); },
                 .notices = &machine.screen().notices()});
  machine.FeatureMusic(true, machine.sounds().bonusMusic);
  co_await Seconds(1);
  Node& panel = node().At("Panel");
  panel.SetActive(true);
  board().Reset();
  // The board stays locked from here until Shuffle returns, so no coin can be picked while the
  // coins show their faces or fly about.
  board().Lock(true);
  SetVisible(panel, "Result", false);
  SetVisible(panel, "Close", false);
  // The panel must be put above the screen before the move starts. The move is not awaited, so the
  // table below is filled while the panel comes down.
  panel.SetPosition(0, kAway);
  MoveYTo(panel, 0, 0.5f);
  std::vector<std::int64_t> prizes;
  // The table's lines follow the server's order of the kinds, from the bottom: each line shows its kind, gathers its
  // gems and offers its prize, the kind's id being its multiplier.
  const std::vector<int>& kinds = machine.kinds();
  // Prizes are pushed in line order, so entry 0 belongs to Line0. With kRate at 1, a kind of 10
  // and a micoin of 500 offer 5000.
  for (std::size_t line = 0; line < kinds.size(); ++line) {
    prizes.push_back(kinds[line] * micoin_ * kRate);
    NameLine(static_cast<int>(line), kinds[line]);
  }
  board().ShowPrizes(prizes, {.path = "Prize", .countSeconds = 4});
  co_await Shuffle();
  board().Lock(false);
  board().ArmSweep();
  // Only Close sets closing_, and only after a winning answer, so Play rests here for as long as
  // the player is still picking.
  co_await Until([this] { return closing_; });
  board().StopSweep();
  // The button can close the panel before the countdown of RevealAndShow has run out, so its
  // notice is taken down here.
  machine.screen().ClearAllNotifications();
  SetVisible(panel, "Close", false);
  machine.FeatureMusic(false, machine.sounds().bonusMusic);
  MoveYTo(panel, kAway, 0.5f);
  // As long as the slide itself: hiding the panel sooner would cut it off in sight.
  co_await Seconds(0.5);
  panel.SetActive(false);
  open_ = false;
}

// Gives the line its kind's icon and renames its gem row after the kind, under the "Row" prefix
// that Play hands the board as rowPath. Matching by prefix lets a later pick rename a row that
// already bears another kind's number.
void ZarodIdidudiMiniGame::NameLine(int line, int kind) {
  const Ref<Node> at = node().FindNamed("Line" + std::to_string(line));
  if (!at) return Log::Warn("ZarodIdidudi's pick has no line {} for its kinds", line);
  SetPicture(*at, "Icon", "zd_item_" + std::to_string(kind));
  for (const std::unique_ptr<Node>& child : at->children()) {
    if (child->name().starts_with("Row")) child->SetName("Row" + std::to_string(kind));
  }
}

Task ZarodIdidudiMiniGame::Shuffle() {
  Node& panel = node().At("Panel");
  // The coins show what the board holds, three of each kind, then turn face down and shuffle into their places.
  for (int index = 0; index < kCoins; ++index) {
    Node& coin = panel.At("Coins/Coin" + std::to_string(index));
    SetVisible(coin, "Back", false);
    SetVisible(coin, "Face", true);
    // The kinds are laid out from the last of the list to the first: coins 0 to 2 show entry 3,
    // coins 3 to 5 entry 2, and coins 9 to 11 entry 0.
    SetPicture(coin, "Face", "zd_item_" + std::to_string(kJackpotItems[3 - index / kKindToWin]));
  }
  co_await Seconds(2);
  for (int index = 0; index < kCoins; ++index) {
    Node& coin = panel.At("Coins/Coin" + std::to_string(index));
    SetVisible(coin, "Face", false);
    SetVisible(coin, "Back", true);
    PunchScale(coin, 0.2f, 0.25f);
    co_await Seconds(0.15);
  }
  std::vector<Vec3> places;
  Machine().screen().Play(ZarodIdidudiSound::soundShuffle);
  // Each coin spins six turns where it lies, then flies out spinning and back spinning the other way.
  for (int index = 0; index < kCoins; ++index) {
    Node& coin = panel.At("Coins/Coin" + std::to_string(index));
    // The place is noted before the coin flies out, since the last loop needs it to bring the coin
    // home.
    places.push_back(coin.position());
    SpinTo(coin, kShuffleTurn, kMove).Eased(Ease::Linear);
    co_await Seconds(0.1);
  }
  for (int index = 0; index < kCoins; ++index) {
    Node& coin = panel.At("Coins/Coin" + std::to_string(index));
    MoveTo(coin, Vec2(kShufflePoints[index]) + Vec2(0, 0), kMove).Eased(Ease::Linear);
    ScaleTo(coin, 1.25f, kMove);
    co_await Seconds(0.2);
  }
  // The last coin needs 0.45 s for its flight and the loop has waited only 0.2 s of it, so this
  // pause lets it arrive before the way back begins.
  co_await Seconds(1);
  for (int index = 0; index < kCoins; ++index) {
    Node& coin = panel.At("Coins/Coin" + std::to_string(index));
    // Each coin returns to the very place it left, so the shuffle is for show: a coin's index
    // means the same place before and after it.
    MoveTo(coin, places[index], 0.5f).Eased(Ease::OutBack);
    SpinTo(coin, -kShuffleTurn, 0.5f).Eased(Ease::Linear);
    ScaleTo(coin, 1, 0.5f);
    co_await Seconds(0.1);
  }
  co_await Seconds(1);
}

// Several picks may be in flight, as oneInFlight is false, so answers can still arrive after the
// winning one. The ended_ test drops them and keeps RevealAndShow from starting twice.
void ZarodIdidudiMiniGame::OnPicked(const ZarodIdidudiChooseItemMiniGameResultContent& record) {
  if (!open_ || ended_) return Log::Warn("ZarodIdidudi dropped the answer to a coin of a pick that is not open");
  if (!IsValid(record)) {
    return Log::Warn("ZarodIdidudi dropped the answer to a coin it cannot show: {}", json::Serialize(record));
  }
  // An answer that the board does not take stops here, before it can light a gem.
  if (!board().Reveal(record.itx, record.iid)) return;
  // The second find of a kind makes its coins glow, the third blaze.
  const int found = board().FillRow(record.iid);
  if (found >= 2) {
    // All the coins that show the kind are punched, not just the new one: by 0.18 at the second
    // find, by 0.35 at the third.
    for (const int index : board().ItemsShowing(record.iid)) {
      if (const Ref<Node> coin = node().FindNamed("Coin" + std::to_string(index))) {
        PunchScale(*coin, found >= kKindToWin ? 0.35f : 0.18f, 0.6f, found >= kKindToWin ? 4 : 2);
      }
    }
  }
  // The server's wcoin decides the win, not the number of gems counted here. Below 1 the pick
  // simply goes on.
  if (record.wcoin < 1) return;
  // Set before the coroutine starts, because Close does nothing without it.
  ended_ = true;
  board().Over();
  Start(RevealAndShow(record));
}

void ZarodIdidudiMiniGame::Refused() {
  // The sweep is armed again only if the board accepts the refusal and the pick is still
  // undecided.
  if (!open_ || ended_ || !board().Refused()) return;
  board().ArmSweep();
}

// The record is taken by value: the coroutine sleeps between its steps and still reads the record
// after OnPicked, which held only a reference, has returned.
Task ZarodIdidudiMiniGame::RevealAndShow(ZarodIdidudiChooseItemMiniGameResultContent record) {
  ZarodIdidudiMachine& machine = Machine();
  machine.screen().Play(ZarodIdidudiSound::soundEndBonusGame);
  co_await Seconds(1);
  board().RevealRest(record.rd);
  co_await Seconds(1);
  Node& result = node().At("Panel/Result");
  result.SetActive(true);
  SetPicture(result, "Kind", "zd_item_" + std::to_string(record.iid));
  // Shrunk to nothing first, so that the result grows into view.
  result.SetScale(0);
  ScaleTo(result, 1, 0.25f).Eased(Ease::OutBack);
  GAMES::CountingLabel::On(result.At("Won")).Count(0, record.wcoin * kRate, 2);
  SetVisible(node(), "Panel/Close", true);
  machine.screen().Play(ZarodIdidudiSound::soundWinBonusGame);
  if (const Ref<ParticleEmitter> coins = node().Find<ParticleEmitter>("Panel/Coins")) coins->Play();
  const double stay = std::max(Config().TimeShowEffectEndBonus, 1);
  machine.screen().ShowTimeCountdownNotification(Tr("key_slot_raviri88_message_notify_auto_off_mini_game"), stay);
  co_await Seconds(stay);
  Close();
}

void ZarodIdidudiMiniGame::Close() {
  // A second tap while the panel slides away finds closing_ set, and so neither closes again nor
  // plays the sound.
  if (!open_ || !ended_ || closing_) return;
  Machine().screen().PlayTap();
  closing_ = true;
}

ZUVI_SCRIPT(ZarodIdidudiMiniGame)

}  // namespace ZUVI::XARN::ZARODIDIDUDI
