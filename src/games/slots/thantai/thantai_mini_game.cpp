/*
 * Runs the peach tower from its intro to its reward. Play starts the intro as a task of its own
 * and then waits for done_, which EndGame or Close sets. A tap or the auto play only sends a pick;
 * the board changes when the answer comes in through OnPicked, which ends in the floor check for
 * an arrow and in the end check for a number. Both checks read floor_, the one record of what the
 * open peaches hold, and locked_ stops picks while a finished floor plays out. The long steps are
 * timed coroutines, so the order of their waits matters.
 */
#include "games/slots/thantai/thantai_mini_game.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/common/money_text.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/win_popups.h"
#include "games/slots/thantai/thantai_machine.h"
#include "games/slots/thantai/thantai_profile.h"

namespace ZUVI::XARN::THANTAI {
namespace {

constexpr char kAutoTask[] = "auto play";
constexpr char kRewardTask[] = "reward";
constexpr char kEndTask[] = "end";
constexpr char kPlayTask[] = "tower";
constexpr float kSpentOpacity = 0.45f;
constexpr float kToMiddle = 0.25f;     ///< A matched number comes to the middle of the screen in this...
constexpr double kAtMiddle = 1;        ///< ...stands there this long...
constexpr float kToBoard = 0.25f;      ///< ...and flies to the multiplier's plate in this.
constexpr float kAboveMiddle = 0.05f;  ///< Where it stands: this share of the screen above its middle.
constexpr float kScreenHeight = 720;

// Reads the machine's instance without keeping it, so the machine must exist whenever the tower
// touches the screen.
SLOTS::SlotScreen& Screen() { return ThanTaiMachine::instance()->screen(); }
std::string PeachPath(int index) { return "Tower/Board/Peach" + std::to_string(index); }
std::string FloorPath(int floor) { return "Tower/Floors/Floor" + std::to_string(floor); }

}  // namespace

void ThanTaiMiniGame::OnInstanceCreated() {
  floor_.assign(kPeaches, Peach{});
  // The index is what follows the first five characters of the node's name: "Peach7" gives 7. A
  // name whose rest is not a number is ignored, so the board's nodes must keep the names that
  // PeachPath builds.
  BindTap(node(), "OnPeach", this, [this](Node& sender) {
    if (const std::optional<int> index = ParseNumber<int>(std::string_view(sender.name()).substr(5)))
      OnPeachPressed(*index);
  });
  BindTap(node(), "OnTowerHelpOk", this, [this] { OnButtonOkTutorialPressed(); });
  BindTap(node(), "OnCloseTower", this, [this] { onButtonCloseMiniGamePressed(); });
  SetVisible(node(), "Tower", false);
  SetVisible(node(), "TowerIntro", false);
}

// With a total bet of 5000 and a matched number of 12 this is 60000. The product is taken in 64
// bits.
std::int64_t ThanTaiMiniGame::Reward() const { return totalBet_ * std::int64_t{multiplier_}; }

// The total bet is copied on entry, so the reward rests on the bet that won the tower. done_ has
// to be cleared before the wait, or the end of an earlier tower would let this one return at once.
Task ThanTaiMiniGame::Play() {
  playing_ = true;
  done_ = false;
  totalBet_ = ThanTaiMachine::instance()->stake().Total();
  co_await Seconds(0.5);
  Start(PrepareUI(), kPlayTask);
  co_await Until([this] { return done_; });
  playing_ = false;
}

// Plays the intro on fixed waits, swaps it for the tower, and then either starts the game or
// leaves that to the help's OK button.
Task ThanTaiMiniGame::PrepareUI() {
  SLOTS::SlotScreen& screen = Screen();
  Node& intro = node().At("TowerIntro");
  intro.SetActive(true);
  screen.Play(ThanTaiSound::soundBonusGameStart);
  for (const char* petals : {"Petals1", "Petals2"}) {
    if (const Ref<ParticleEmitter> emitter = intro.Find<ParticleEmitter>(petals)) emitter->Play();
  }
  co_await Seconds(1);
  if (const Ref<ParticleEmitter> coins = intro.Find<ParticleEmitter>("CoinsBegin")) coins->Play();
  screen.PlayMusic(kThanTaiSounds.bonusMusic);
  co_await Seconds(0.5);
  Node& light = intro.At("Background");
  light.SetActive(true);
  light.SetOpacity(0);
  FadeTo(light, 1, 0.25f);
  co_await Seconds(1.15);
  if (const Ref<ParticleEmitter> coins = intro.Find<ParticleEmitter>("CoinsAfter")) coins->Play();
  Node& god = intro.At("God");
  god.SetActive(true);
  god.SetScale(0.6f);
  ScaleTo(god, 1, 0.4f).Eased(Ease::OutBack);
  screen.Play(ThanTaiSound::soundShowThanTai);
  co_await Seconds(1);
  FadeTo(light, 0, 0.25f);
  co_await Seconds(0.25);
  god.SetActive(false);
  intro.SetActive(false);
  SetVisible(node(), "Tower", true);
  SetText(node(), "Tower/Plates/Bet/Value", Screen().Amount(totalBet_));
  SetVisible(node(), "Tower/Plates/Multiplier/Value", false);
  SetVisible(node(), "Tower/Close", false);
  if (SLOTS::SlotSettings& settings = ThanTaiMachine::instance()->settings(); settings.firstBonus) {
    // Cleared and saved before the help is shown, not after it is read, so the help comes up by
    // itself only once even if the player leaves while it is open.
    settings.firstBonus = false;
    settings.Save(false);
    waitingHelp_ = true;
    SetVisible(node(), "Tower/Help", true);
    co_return;
  }
  StartGame();
}

void ThanTaiMiniGame::OnButtonOkTutorialPressed() {
  Screen().PlayTap();
  SetVisible(node(), "Tower/Help", false);
  // The same button closes the help at any time, but only a help that holds up the start may start
  // the game. Without this test a tap in mid-game would reset the board.
  if (!waitingHelp_ || !node().At("Tower").active()) return;
  waitingHelp_ = false;
  StartGame();
}

// Puts every per-tower state back before AutoPlay starts, because the auto play decides from
// floor_ and isEndGame whether there is anything left to pick.
void ThanTaiMiniGame::StartGame() {
  isPlayingMiniGame_ = true;
  currentFloor_ = 0;
  SetText(node(), "Tower/Plates/Bet/Value", Screen().Amount(totalBet_));
  SetVisible(node(), "Tower/Plates/Reward", false);
  isRewarded = isEndGame = isClosing = false;
  listRewardedItems.clear();
  UpdateFloorUI(0);
  ResetFloors();
  ResetPeaches();
  AutoPlay();
}

void ThanTaiMiniGame::UpdateFloorUI(int floorLevel) {
  // The floors reached so far are lit, the one played marked.
  for (int floor = 0; floor < kFloors; ++floor) {
    // At level 2, floors 0, 1 and 2 are shown as reached and only floor 2 as current.
    SetVisible(node(), FloorPath(floor) + "/Reached", floor <= floorLevel);
    SetVisible(node(), FloorPath(floor) + "/Current", floor == floorLevel);
  }
}

void ThanTaiMiniGame::ResetFloors() {
  for (int floor = 0; floor < kFloors; ++floor) {
    SetVisible(node(), FloorPath(floor) + "/Left/Lit", false);
    SetVisible(node(), FloorPath(floor) + "/Right/Lit", false);
  }
}

// Covers all the peaches and takes the lock off, so picks are accepted again from here on. The
// arrows' positions are not touched: MoveArrowToFloor puts each one back itself.
void ThanTaiMiniGame::ResetPeaches() {
  floor_.assign(kPeaches, Peach{});
  locked_ = false;
  for (int index = 0; index < kPeaches; ++index) {
    Node& peach = node().At(PeachPath(index));
    // Running tweens go first, or they would go on writing over the scale and position set below.
    KillTweens(peach);
    peach.SetScale(1);
    SetVisible(peach, "Cover", true);
    SetVisible(peach, "Arrow", false);
    Node& number = peach.At("Number");
    KillTweens(number);
    number.SetActive(false);
    number.SetPosition(0, 0);
    number.SetScale(1);
    if (const Ref<Animator> anim = peach.Get<Animator>()) anim->SetTrigger("normal");
  }
}

// Opens nothing itself. The peach stays covered until the server's answer reaches OnPicked, so
// what is shown is what the server said.
void ThanTaiMiniGame::OnPeachPressed(int index) {
  // A floor that is complete or won takes no pick; an open peach is asked again, and its answer changes nothing.
  if (!isPlayingMiniGame_ || locked_ || index < 0 || index >= kPeaches) return;
  ThanTaiMachine::instance()->session().Send(SLOTS::LineSlotCmd::kBonusPick,
                                             ThanTaiChooseItemMiniGameContent{.itx = index});
}

void ThanTaiMiniGame::OnPicked(const ThanTaiChooseItemMiniGameResultContent& record) {
  if (!isPlayingMiniGame_) return Log::Warn("ThanTai dropped a peach with no tower open");
  // An answer without contents leaves the earlier list standing; RevealAll needs it later to open
  // the rest of the floor.
  if (!record.rd.empty()) listRewardedItems = record.rd;
  ChooseItemAtIndex(record.itx, record.iid);
}

// An index off the board throws at the at() call, so answers are checked before they get here. A
// second answer for an open peach, or one that comes while the board is locked, is dropped.
void ThanTaiMiniGame::ChooseItemAtIndex(int index, int number) {
  Peach& peach = floor_.at(index);
  if (peach.open || locked_) return;
  // Stored before anything is shown or checked, since ShowPeach, CheckEndGame and ArrowsOpen all
  // read floor_.
  peach = {.open = true, .number = number};
  ShowPeach(index, true);
  if (number != kArrow) return CheckEndGame();
  // Locks on the second arrow before the animations start, so no further pick goes out while they
  // run.
  CheckGoNextFloor();
  const int arrows = ArrowsOpen(floor_);
  Start(UpdateArrow(arrows));
  Start(MoveArrowToFloor(index, arrows));
}

// Draws what floor_ holds for this peach, so the entry must be filled in first.
void ThanTaiMiniGame::ShowPeach(int index, bool animate) {
  Node& peach = node().At(PeachPath(index));
  const Peach& content = floor_[index];
  const bool arrow = content.number == kArrow;
  SetVisible(peach, "Cover", false);
  SetVisible(peach, "Arrow", arrow);
  SetVisible(peach, "Number", !arrow);
  // An earlier round may have left either mark faint at kSpentOpacity, so both are made solid
  // again.
  peach.At("Arrow").SetOpacity(1);
  peach.At("Number").SetOpacity(1);
  if (!arrow) SetText(peach, "Number", std::to_string(content.number));
  if (const Ref<Animator> anim = peach.Get<Animator>()) anim->SetTrigger("activate");
  if (!animate) return;
  ScaleTo(peach, 1.25f, 0.25f).OnComplete([&peach] { ScaleTo(peach, 1, 0.25f); });
  // The sound comes as the peach is back at its own size: a quarter second up and a quarter second
  // down.
  After(0.5, [] { Screen().Play(kThanTaiSounds.bonusPick); });
}

void ThanTaiMiniGame::Lock(bool locked) { locked_ = locked; }

void ThanTaiMiniGame::CheckGoNextFloor() { Lock(CanGoNextFloor(floor_)); }

Task ThanTaiMiniGame::UpdateArrow(int arrows) {
  if (arrows != 1 && arrows != 2) co_return;
  // Copied before the wait, so the lamp lights on the floor where the arrow was found, whatever
  // currentFloor_ says two seconds later.
  const int floor = currentFloor_;
  co_await Seconds(2);
  SetVisible(node(), FloorPath(floor) + (arrows == 1 ? "/Left/Lit" : "/Right/Lit"), true);
}

// The first arrow flies to the floor's left lamp, the second to its right. It leaves at 1.25 s,
// arrives at 1.5 s, before UpdateArrow lights the lamp at 2 s, and is hidden at 2.75 s. The second
// arrow starts the change of floor at 3.75 s.
Task ThanTaiMiniGame::MoveArrowToFloor(int index, int arrows) {
  Node& arrow = node().At(PeachPath(index) + "/Arrow");
  // Read before the flight, as the world-space move below changes it.
  const Vec3 origin = arrow.position();
  const Vec3 target = node().At(FloorPath(currentFloor_) + (arrows == 1 ? "/Left" : "/Right")).WorldPosition();
  co_await Seconds(1.25);
  MoveTo(arrow, target, 0.25f, Space::World).Eased(Ease::Linear);
  co_await Seconds(1.5);
  arrow.SetActive(false);
  if (arrows >= 2) {
    co_await Seconds(1);
    Start(RestartMiniGame());
  }
  co_await Seconds(0.5);
  // The peach keeps a faint mark of the arrow it held.
  arrow.SetPosition(origin);
  // If the board was reset during the waits this peach is covered again, and its arrow stays
  // hidden.
  if (!floor_[index].open) co_return;
  arrow.SetActive(true);
  arrow.SetOpacity(kSpentOpacity);
}

// Opens the peaches the player left, by the server's list in board order. Those already open are
// kept, and a short or empty list leaves the rest covered. No end or floor check runs from here,
// so a pair that only shows up in the reveal wins nothing.
void ThanTaiMiniGame::RevealAll() {
  for (int index = 0; index < kPeaches; ++index) {
    if (floor_[index].open || index >= static_cast<int>(listRewardedItems.size())) continue;
    floor_[index] = {.open = true, .number = listRewardedItems[index]};
    ShowPeach(index, true);
  }
}

// Shows the rest of the finished floor for 2.5 s, then deals the next one. From ResetPeaches to
// the next frame nothing waits, so no answer can arrive between the unlocking and the clearing of
// the old list.
Task ThanTaiMiniGame::RestartMiniGame() {
  if (!CanGoNextFloor(floor_)) co_return;
  Stop(kAutoTask);
  RevealAll();
  Screen().Play(kThanTaiSounds.bonusRoundEnd);
  co_await Seconds(2.5);
  ResetPeaches();
  // Two arrows on the top floor find no floor above it: the player plays the top floor again.
  currentFloor_ = NextFloor(currentFloor_);
  // The top floor may be played more than once, so its lamps are put out each time it is entered.
  // The lamps of the floors below stay lit.
  if (currentFloor_ == kFloors - 1) {
    SetVisible(node(), FloorPath(currentFloor_) + "/Left/Lit", false);
    SetVisible(node(), FloorPath(currentFloor_) + "/Right/Lit", false);
  }
  listRewardedItems.clear();
  UpdateFloorUI(currentFloor_);
  co_await NextFrame();
  AutoPlay();
}

// Runs after each opened number. isEndGame lets a match count once, and the auto play is stopped
// and the board locked before the numbers start to move.
void ThanTaiMiniGame::CheckEndGame() {
  const std::optional<int> match = MatchOf(floor_);
  if (!match || isEndGame) return;
  isEndGame = true;
  Stop(kAutoTask);
  Lock(true);
  multiplier_ = *match;
  Start(MoveNumbersToBoard(*match));
}

Task ThanTaiMiniGame::MoveNumbersToBoard(int number) {
  co_await Seconds(2);
  Node& board = node().At("Tower/Plates/Multiplier/Value");
  // The matched numbers come to the middle of the screen, a little above it, and stand there a second...
  const auto tower = node().At("Tower").WorldMatrix();
  // 0.05 of 720 is 36 units along the tower's own up axis, so the offset turns and scales with the
  // tower.
  const Vec3 middle = Vec3(tower[3]) + Vec3(tower[1]) * (kAboveMiddle * kScreenHeight);
  std::vector<Ref<Node>> matched;
  for (int index = 0; index < kPeaches; ++index) {
    if (!floor_[index].open || floor_[index].number != number) continue;
    Node& shown = node().At(PeachPath(index) + "/Number");
    MoveTo(shown, middle, kToMiddle, Space::World).Eased(Ease::Linear);
    matched.emplace_back(shown);
  }
  co_await Seconds(kToMiddle + kAtMiddle);
  // ...then fly to the multiplier's plate, shrinking a little.
  for (const Ref<Node>& shown : matched) {
    // The nodes are held as references across the wait, and one that has gone in the meantime is
    // passed over.
    if (!shown) continue;
    MoveTo(*shown, board.WorldPosition(), kToBoard, Space::World).Eased(Ease::Linear);
    ScaleTo(*shown, 0.85f, kToBoard);
  }
  co_await Seconds(kToBoard);
  // The matched peaches keep a faint mark of their number.
  for (int index = 0; index < kPeaches; ++index) {
    if (!floor_[index].open || floor_[index].number != number) continue;
    Node& shown = node().At(PeachPath(index) + "/Number");
    // The flight and the shrinking must be over before the number is put back in its peach, or
    // they would pull it away again.
    KillTweens(shown);
    shown.SetPosition(0, 0);
    shown.SetScale(1);
    shown.SetOpacity(kSpentOpacity);
  }
  board.SetActive(true);
  SetText(board, "", "x" + std::to_string(number));
  PunchScale(board, 0.3f, 0.4f);
  co_await Seconds(1);
  Start(RewardWinningMoney(), kRewardTask);
}

// Opens the remaining peaches, waits two seconds for them to be seen, and then shows the reward
// once; isRewarded guards against a second run. The count takes 1.5 s, which fits inside the
// closing countdown that starts right after it.
Task ThanTaiMiniGame::RewardWinningMoney() {
  RevealAll();
  Screen().Play(kThanTaiSounds.bonusRoundEnd);
  co_await Seconds(2);
  if (isRewarded) co_return;
  isRewarded = true;
  SetVisible(node(), "Tower/Plates/Reward", true);
  // The server credits the reward; the coins shown are the ones it reports.
  GAMES::CountingLabel::On(node().At("Tower/Plates/Reward/Value")).Count(0, Reward() * kRate, 1.5f);
  SetVisible(node(), "Tower/Close", true);
  Start(EndGame(), kEndTask);
}

void ThanTaiMiniGame::onButtonCloseMiniGamePressed() {
  Screen().PlayTap();
  // Starts no second countdown while one is running; isClosing in EndGame guards the same thing
  // from the inside.
  if (!IsRunning(kEndTask)) Start(EndGame(), kEndTask);
}

// Counts down, puts the tower away and hands the reels back. done_ is set last, so Play returns
// only when the tower is hidden and the popup has been started.
Task ThanTaiMiniGame::EndGame() {
  if (isClosing) co_return;
  isClosing = true;
  SetVisible(node(), "Tower/Close", false);
  Screen().ShowTimeCountdownNotification(Tr("key_slot_thantai_message_notify_auto_off_mini_game"), kNoticeCountdown);
  co_await Seconds(kNoticeCountdown);
  Screen().Play(ThanTaiSound::soundBonusGameEnd);
  Screen().UpdateGUI();
  ThanTaiMachine::instance()->FeatureMusic(false, {});
  SetVisible(node(), "Tower", false);
  isPlayingMiniGame_ = false;
  const std::int64_t reward = Reward();
  // The reward's popup is the super-big one, whatever its size; the reels are the player's meanwhile.
  if (reward > 0) Start(Screen().node().Need<SLOTS::WinPopups>().Show(reward, true), "tower reward");
  done_ = true;
}

// Ends the tower with no reward popup. Setting done_ lets a Play that is still waiting return
// instead of hanging.
void ThanTaiMiniGame::Close() {
  Stop(kAutoTask);
  Stop(kRewardTask);
  Stop(kEndTask);
  Stop(kPlayTask);
  SetVisible(node(), "Tower", false);
  SetVisible(node(), "TowerIntro", false);
  isPlayingMiniGame_ = false;
  playing_ = false;
  done_ = true;
}

// Stops the old task first, so that one countdown runs at a time and each new floor gets the full
// wait.
void ThanTaiMiniGame::AutoPlay() {
  Stop(kAutoTask);
  Start(DelayAutoPlay(), kAutoTask);
}

// The first pick comes after 5 + 3 = 8 s, the second at 9.5 s, and so on in board order. The pause
// after each pick leaves time for its answer, which the test at the top of the loop then sees.
// Once the floor is complete or won, the remaining turns pass without waiting.
Task ThanTaiMiniGame::DelayAutoPlay() {
  co_await Seconds(kAutoPlayAfter);
  Screen().ShowTimeCountdownNotification(Tr("key_slot_thantai_message_notify_auto_play_mini_game"), kNoticeCountdown);
  co_await Seconds(kNoticeCountdown);
  for (int index = 0; index < kPeaches; ++index) {
    if (CanGoNextFloor(floor_) || isEndGame) continue;
    OnPeachPressed(index);
    co_await Seconds(kAutoPickEvery);
  }
}

void ThanTaiMiniGame::OnUpdate() {
  // A touch anywhere takes the board back from the auto play until the next floor.
  if (isPlayingMiniGame_ && IsRunning(kAutoTask) && Service<Input>().PointerPressed()) Stop(kAutoTask);
}

ZUVI_SCRIPT(ThanTaiMiniGame)

}  // namespace ZUVI::XARN::THANTAI
