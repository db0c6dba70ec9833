/*
 * Drives a spin for the kit's SpinCycle: sends the request, checks the answer, lands the reels,
 * works out what landed and offers the stages that show it. The key flags carry the state between
 * these steps: Evaluate and its checks raise them, the stages' conditions read them, and the
 * stages lower them when they are done. result_ holds the last accepted answer, while wins_ is
 * traced here from the board on screen. A winning result leads to a re-spin through the lines
 * stage, and currentSpinWinningAmount grows over that chain.
 */
#include "games/slots/thantai/thantai_slot_manager.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "games/slots/kit/free_spin_series.h"
#include "games/slots/kit/jackpot_board.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/rules/win_tiers.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/win_popups.h"
#include "games/slots/thantai/thantai_game.h"
#include "games/slots/thantai/thantai_gui_manager.h"
#include "games/slots/thantai/thantai_mini_game.h"
#include "games/slots/thantai/thantai_slot_game_login.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::THANTAI {
namespace {

constexpr char kShiftTask[] = "shift";
constexpr char kBigWinTask[] = "big win";
constexpr double kJackpotToLines = 1;
constexpr double kTowerToFreeSpins = 2;
constexpr double kFreeParticle = 1.5;
constexpr double kBonusMarkSeconds = 2.5;

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.ThanTai; }
ThanTaiGUIManager& Gui() { return *ThanTaiGUIManager::instance(); }
SLOTS::SlotSession& Session() { return ThanTaiSlotGameLogin::instance()->session(); }

/// Five reels of three rows; a stopping reel drops into place from three rows up and overshoots a little.
SLOTS::ReelProfile ThanTaiReels() {
  return SLOTS::DroppingReels(kReels, kRows, 142, 118, 2600, 354, "tt_", kFillerFirst, kFillerLast);
}

}  // namespace

SLOTS::SpinCycle& ThanTaiSlotManager::cycle() const { return node().Need<SLOTS::SpinCycle>(); }
SLOTS::ReelSet& ThanTaiSlotManager::reels() const { return node().At<SLOTS::ReelSet>("Frame/Reels"); }

void ThanTaiSlotManager::OnInstanceCreated() {
  lines_ = ThanTaiPayLines(Config().Lines).value_or(std::vector<SLOTS::PayLine>{});
  if (lines_.empty()) {
    Log::Warn("ThanTai's configured lines are not thirty lines of five reels: it plays the built-in ones");
    // The fallback lines come from a default-made config and are used directly, so those defaults
    // have to pass ThanTaiPayLines themselves.
    lines_ = *ThanTaiPayLines(XarnGamesConfig().ThanTai.Lines);
  }
  cycle().SetMachine(this);
  // A refusal of the tower's opening gives the tower up: the spin that won it ends, and the player may play on.
  Session().onError.Connect(this, [this](const std::string&) {
    // The signal fires for any error of the session, so only one that comes while the tower's
    // opening is awaited counts as its refusal. PlayTower sees the flag and ends its wait.
    if (!waitingTower_) return;
    towerRefused_ = true;
    Session().StopWatch();
  });
}

void ThanTaiSlotManager::OnStarted() {
  reels().Build(ThanTaiReels(), Random(World::Current().random().Next()));
  // PlayTower turns the reels behind the tower's intro, and their stops should not be heard there.
  reels().onReelStopping.Connect(this, [](int) {
    if (!ThanTaiMiniGame::instance() || !ThanTaiMiniGame::instance()->IsOpening())
      Gui().screen().Play(kThanTaiSounds.reelStop);
  });
}

void ThanTaiSlotManager::ResetAllAmount() {
  currentSpinWinningAmount = 0;
  Gui().screen().UpdateGUI();
  Gui().screen().UpdateWiningAmount();
}

// The request.

bool ThanTaiSlotManager::Send() {
  // A free series goes on at the bet that won it, whatever the coins.
  if (!keyScatter && !Gui().screen().CheckCoinsForSpin()) return false;
  // Kept here because the answer will overwrite currentH4FC.
  previousH4FC = currentH4FC;
  const SLOTS::BetLadder& bet = Gui().bet();
  if (!Session().Send(SLOTS::LineSlotCmd::kSpin, SLOTS::SpinRequestContent{.bm = bet.Total(), .ddc = bet.Lines()})) {
    return false;
  }
  // Started only after the request went out. OnSpinSlotResult and Refuse stop it.
  Session().WatchAnswer();
  return true;
}

// Lowers keyShowWin too, which closes LinesDue and is one of the things the big-win stage waits
// for. LightWins walks wins_, so this must run before new wins replace the old ones.
void ThanTaiSlotManager::UnHilightAllItem() {
  keyShowWin = false;
  LightWins(false);
  Gui().ResetShowLine();
}

// Clears away the last spin's show. The popup's task is stopped first, as a big win shown by hand
// may still be counting when the player spins again. During free spins the amounts are kept and
// the settings are not saved.
void ThanTaiSlotManager::PrepareSpin() {
  Stop(kBigWinTask);
  node().Need<SLOTS::WinPopups>().Hide();
  keyCheckBigWin = keyCheckBigBigWin = false;
  UnHilightAllItem();
  listWinningItem.clear();
  Gui().ShowResultLines({});
  ThanTaiGame::AddSpending(Gui().bet().Total());
  Gui().screen().Play(ThanTaiSound::soundSpin);
  Gui().screen().SetGuiButtonState(false);
  Gui().TintGraySpinText();
  if (!keyScatter) {
    ThanTaiGame::SaveGameSettings();
    ResetAllAmount();
  }
}

// Sends first: when the request cannot go out, the reels and the screen are left as they were.
bool ThanTaiSlotManager::RequestSpin() {
  if (!Send()) return false;
  // An ordinary spin turns every reel, whatever the last result held: all five land on its answer.
  followUp_ = false;
  PrepareSpin();
  reels().StartSpin();
  return true;
}

// Leaves out PrepareSpin, so the amount won so far stays and the re-spin adds to it. The shift
// runs while the answer is on its way, and Land waits for both.
bool ThanTaiSlotManager::RequestFollowUp() {
  if (!Send()) return false;
  followUp_ = true;
  Start(ShiftForRespin(), kShiftTask);
  return true;
}

// The shift begins at 0.5 s and takes 0.25 s, so the reels stand in their new places before the
// first one starts to turn at 1 s. The old lines are cleared at 2 s, before the re-spin lands and
// Evaluate fills the list anew.
Task ThanTaiSlotManager::ShiftForRespin() {
  co_await Seconds(kShiftDelay);
  Gui().RunColumnWinEffect();
  Gui().screen().Play(ThanTaiSound::soundPushColumn);
  reels().ShiftColumnsToTheRight(kShiftSeconds);
  co_await Seconds(kShiftDelay);
  reels().StartReel(0);
  After(kLinesShown, [this] {
    listWinningItem.clear();
    Gui().ShowResultLines({});
  });
}

// The answer.

void ThanTaiSlotManager::Refuse(const std::string& why) {
  Log::Warn("ThanTai dropped a spin result: {}", why);
  // A result that nobody waits for is logged and changes nothing else.
  if (!cycle().IsAwaiting()) return;
  Session().StopWatch();
  // A shift still under way would start the first reel after the refusal, so it is stopped before
  // the reels are set still on the board they hold.
  Stop(kShiftTask);
  reels().Show(reels().board());
  cycle().Refuse();
}

// Takes one answer per request; a late or repeated one finds the cycle no longer awaiting and is
// dropped. CheckSpinResult returns either a usable spin or the reason it was refused.
void ThanTaiSlotManager::OnSpinSlotResult(const ThanTaiSpinSlotResultContent& record) {
  if (!cycle().IsAwaiting()) return Log::Warn("ThanTai had no spin out for a result");
  SpinCheck check = CheckSpinResult(record, World::Current().random());
  if (!check.spin) return Refuse(check.refused);
  result_ = std::move(check.spin);
  // Whether the next spin holds four reels follows the winning lines, not the server's flag.
  currentH4FC = !result_->wins.empty();
  Session().StopWatch();
  // Comes last, because the landing that follows reads result_.
  cycle().Answer();
}

// A re-spin lands the first reel alone, any other spin all five. Both wait until nothing moves
// before the board is evaluated.
Task ThanTaiSlotManager::Land() {
  if (followUp_) {
    co_await Seconds(kSpinEnd);
    // The first reel starts at the end of the shift task, so it must not be told to land before
    // that task is over.
    co_await Until([this] { return !IsRunning(kShiftTask); });
    reels().LandReel(0, result_->board, kFirstStop);
    co_await Until([this] { return !reels().IsMoving(); });
    // The four held reels are what the server says; where it says otherwise, its reels stand.
    if (reels().board() != result_->board) {
      Log::Warn("ThanTai's re-spin holds other reels than the ones on screen: the server's stand");
      reels().Show(result_->board);
    }
  } else {
    if (keyScatter) {
      // The free spin is counted off as it lands: 10 becomes 9. CheckScatter may then replace the
      // count if this landing wins more. Only the text is held at zero, not the counter.
      --countScatter;
      Gui().UpdateTextCountFreeSpin(std::max(countScatter, 0));
    }
    // The first reel stops 2.0 s after the answer and the others 0.3 s apart: 2.3, 2.6, 2.9 and
    // 3.2 s.
    reels().Land(result_->board, SLOTS::EvenStops(kReels, kFirstStop, kStopStep));
    co_await Until([this] { return !reels().IsMoving(); });
  }
  co_await RealSeconds(kSpinEnd);
  Evaluate();
}

// What landed.

void ThanTaiSlotManager::Evaluate() {
  // What a stage decided for the spin before must not steer this one, so both values are cleared
  // at each landing.
  nextDecided_ = false;
  nextAfter_.reset();
  const SLOTS::Board& board = reels().board();
  // The bet's line count is held to the lines there are, as first() must not be asked for more
  // than the span has.
  const std::size_t selected = std::min<std::size_t>(lines_.size(), Gui().bet().Lines());
  wins_ = SLOTS::EvaluateLines(board, std::span(lines_).first(selected), ThanTaiLineRules(), ThanTaiPayTable());
  keyShowWin = false;
  CheckJackpot();
  CheckMiniGame();
  CheckScatter();
  // The lines are traced last: a won line shows even beside three jackpot or bonus symbols.
  for (const SLOTS::LineWin& win : wins_) {
    std::string& numbers = listWinningItem[win.symbol];
    numbers += (numbers.empty() ? "" : ",") + std::to_string(win.line + 1);
  }
  hasWinALine = !wins_.empty();
  if (hasWinALine) keyShowWin = true;
  // Read after CheckScatter, so it covers a series just won as well as one running. The big-win
  // stage needs this copy because the series may have ended by the time it is asked.
  freeAtEvaluation_ = keyScatter;
}

// Counts the symbols anywhere on the board, not along lines. The keyShowWin lowered here is raised
// again by Evaluate if there are winning lines.
void ThanTaiSlotManager::CheckJackpot() {
  const SLOTS::Board& board = reels().board();
  if (std::ranges::count(board.cells(), kJackpot) < kFeatureCount) return;
  keyShowWin = false;
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (board.At(column, row) == kJackpot) Gui().HighlightWithoutBox(column, row);
    }
  }
}

void ThanTaiSlotManager::CheckMiniGame() {
  const SLOTS::Board& board = reels().board();
  if (!Config().EnableMiniGame || std::ranges::count(board.cells(), kBonus) < kFeatureCount) return;
  keyShowWin = false;
  // Not lowered here when a later landing lacks the symbols, so a tower won early in a re-spin
  // chain is still due when the chain ends. PlayTower or EndFeatures lowers it.
  keyCheckMiniGame = true;
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (board.At(column, row) != kBonus) continue;
      Gui().HighlightWithoutBox(column, row);
      Gui().ShowBonusMark(column, row, kBonusMarkSeconds);
    }
  }
}

void ThanTaiSlotManager::CheckScatter() {
  const SLOTS::Board& board = reels().board();
  if (std::ranges::count(board.cells(), kScatter) < kFeatureCount) return;
  keyScatter = true;
  // The count is the server's and replaces the old one: with 4 left and a result that says 12, it
  // becomes 12, not 16.
  countScatter = result_->freeSpins;
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (board.At(column, row) == kScatter) Gui().HighlightWithoutBox(column, row);
    }
  }
}

// Judges the whole chain so far, not the last landing: at a total bet of 1000, wins of 3000 and
// then 4000 are judged as 7000. Both flags are set afresh, so it has to run after each addition.
void ThanTaiSlotManager::CheckBigWin() {
  const XarnWinConfig normal = Config().NormalWin.value_or(XarnWinConfig{5, 4, 15, false});
  const XarnWinConfig big = Config().BigWin.value_or(XarnWinConfig{10, 4, 15, true});
  const SLOTS::WinTier tier = SLOTS::ClassifyWin(currentSpinWinningAmount, Gui().bet().Total(),
                                                 {.bigMultiple = normal.XTimeWinXu, .superMultiple = big.XTimeWinXu});
  keyCheckBigWin = tier != SLOTS::WinTier::None;
  keyCheckBigBigWin = tier == SLOTS::WinTier::SuperBig;
}

// Switching off unlights the cells only; the drawn lines are taken away by ResetShowLine in
// UnHilightAllItem.
void ThanTaiSlotManager::LightWins(bool on) {
  for (const SLOTS::LineWin& win : wins_) {
    for (const SLOTS::Cell& cell : win.cells) Gui().Highlight(cell.column, cell.row, on);
    if (on) Gui().ShowLine(win.line);
  }
}

// The stages.

bool ThanTaiSlotManager::LinesDue() const {
  // The server holds four reels only for a result with winning lines: without them there is nothing to re-spin.
  return hasWinALine && keyShowWin && currentH4FC && !keyCheckJackpot && !keyFireBow;
}

// Keeps "decided that no spin follows" (an empty value) apart from "nothing decided", which leaves
// the choice to NextSpinAfter. When several stages call it, the last one counts.
void ThanTaiSlotManager::Next(std::optional<double> seconds) {
  nextDecided_ = true;
  nextAfter_ = seconds;
}

SLOTS::SpinStage ThanTaiSlotManager::LinesStage() {
  return {"lines", [this] { return LinesDue(); }, [this] { return ShowLinesAndRespin(); }};
}

// Shows the lines, adds their coins to the chain, then asks for the re-spin and waits for it to
// land. That landing runs Evaluate again, so the LinesDue at the end speaks of the new board.
Task ThanTaiSlotManager::ShowLinesAndRespin() {
  LightWins(true);
  if (!wins_.empty()) Gui().screen().Play(kThanTaiSounds.winLine);
  Gui().ShowResultLines(result_->wins);
  currentSpinWinningAmount += result_->coinWin;
  Gui().screen().UpdateWiningAmount();
  CheckBigWin();
  co_await Seconds(kLinesShown);
  // Must come before the re-spin is asked for: wins_ still holds the cells that were lit, and the
  // new landing replaces it.
  UnHilightAllItem();
  co_await cycle().FollowUp();
  // The re-spin's own lines go on with the chain; a refused one has ended it.
  if (!cycle().IsIdle() && LinesDue()) cycle().AddNext(LinesStage());
}

Task ThanTaiSlotManager::ShowJackpot() {
  co_await node().Need<SLOTS::JackpotBoard>().ShowWon(moneyFireBow);
  // LinesDue is false while either flag is up, so they are lowered before it is asked below.
  keyCheckJackpot = keyFireBow = false;
  Gui().screen().UpdateGUI();
  // The spin's own lines come after the dialog, and their re-spin, whether auto play is on or not.
  if (LinesDue()) {
    co_await Seconds(kJackpotToLines);
    cycle().AddNext(LinesStage());
  } else if (Gui().screen().IsAutoSpin()) {
    Next(kNextSpin);
  }
}

void ThanTaiSlotManager::OnStartMiniGameResult(const ThanTaiStartMiniGameResultContent&) {
  // An opening counts once, and only while a tower is due.
  if (!keyCheckMiniGame || towerOpened_) return Log::Warn("ThanTai's tower was opened with none due");
  Session().StopWatch();
  towerOpened_ = true;
}

Task ThanTaiSlotManager::PlayTower() {
  // Cleared before the request goes out, so an answer to this request cannot be wiped away or
  // mistaken for an older one.
  towerOpened_ = towerRefused_ = false;
  waitingTower_ = true;
  Session().Send(SLOTS::LineSlotCmd::kBonusStart, ThanTaiStartMiniGameContent{});
  Session().WatchAnswer();
  co_await Until([this] { return towerOpened_ || towerRefused_; });
  waitingTower_ = false;
  if (std::exchange(towerRefused_, false)) {
    Log::Warn("ThanTai's tower was refused: the spin that won it ends");
    keyCheckMiniGame = false;
    co_return;
  }
  towerOpened_ = false;
  currentSpinWinningAmount = 0;
  Gui().screen().UpdateWiningAmount();
  // The reels turn once more on what they showed while the tower comes up.
  ThanTaiMiniGame& tower = *ThanTaiMiniGame::instance();
  reels().StartSpin();
  reels().Land(reels().board(), SLOTS::EvenStops(kReels, kFirstStop, kStopStep));
  co_await tower.Play();
  // Stays up for as long as the tower plays, so that EndFeatures knows to close it if the cycle is
  // cut short.
  keyCheckMiniGame = false;
  if (Gui().screen().IsAutoSpin()) {
    Next(kNextSpin);
  } else if (keyScatter) {
    co_await Seconds(kTowerToFreeSpins);
  }
}

// Returns when the series' announcement is over. The free-spin background is left on, since the
// spins that follow are played on it.
Task ThanTaiSlotManager::FreeSpinDoors(int spins) {
  SLOTS::SlotScreen& screen = Gui().screen();
  screen.SetGuiButtonState(false);
  Gui().TintGraySpinText();
  screen.Play(kThanTaiSounds.freeSpinBegin);
  Gui().RunFreeSpinParticle();
  co_await Seconds(kFreeParticle);
  screen.Play(ThanTaiSound::soundFreeSpinOpenDoor);
  Gui().OpenDoorFreeSpin(true);
  Gui().EnableFreeSpinBackground(true);
  co_await node().Need<SLOTS::FreeSpinSeries>().Won(spins);
  Gui().OpenDoorFreeSpin(false);
}

// Runs after each landing while free spins are due. The first time it opens the doors and spins at
// once. After that, a count below one ends the series, and any other count takes the server's
// number and goes on after kNextSpin.
Task ThanTaiSlotManager::DelayPlayScatter() {
  if (!isPlayingScatter) {
    // The chain's win is the server's to credit: the coins shown are the ones it reports.
    currentSpinWinningAmount = 0;
    Gui().screen().UpdateGUI();
    Gui().screen().UpdateWiningAmount();
    isPlayingScatter = true;
    co_await FreeSpinDoors(countScatter);
    Next(0);
  } else if (countScatter < 1) {
    co_await node().Need<SLOTS::FreeSpinSeries>().End();
    if (Gui().screen().IsAutoSpin()) {
      Next(kNextSpin);
    } else {
      Next(std::nullopt);
    }
  } else {
    countScatter = result_ ? result_->freeSpins : countScatter;
    Next(kNextSpin);
  }
}

void ThanTaiSlotManager::ResumeFreeSpins(int spins) {
  if (!cycle().IsIdle() || spins < 1) return;
  // Both flags are raised here: keyScatter lets Send pass over the coin check, and
  // isPlayingScatter keeps the first landing from opening the doors a second time.
  keyScatter = true;
  isPlayingScatter = true;
  countScatter = spins;
  Start(
      [this, spins]() -> Task {
        co_await FreeSpinDoors(spins);
        cycle().Spin();
      },
      "resume");
}

// With auto play the cycle waits for the popup and one second more, then spins. By hand the popup
// is a task of its own, which the next PrepareSpin stops.
Task ThanTaiSlotManager::ShowBigWin() {
  SLOTS::WinPopups& popups = node().Need<SLOTS::WinPopups>();
  if (Gui().screen().IsAutoSpin()) {
    Gui().screen().SetBetButtonState(true);
    co_await popups.Show(currentSpinWinningAmount, keyCheckBigBigWin);
    co_await Seconds(kAutoPause);
    Next(0);
  } else {
    // By hand the popup counts while the player may already play again.
    Start(popups.Show(currentSpinWinningAmount, keyCheckBigBigWin), kBigWinTask);
  }
}

// The order of the list is the order of the show. The conditions are functions, so each reads the
// flags as the stages before it left them; the big win stands last because it asks whether the
// others are finished.
std::vector<SLOTS::SpinStage> ThanTaiSlotManager::Stages() {
  return {LinesStage(),
          {"jackpot", [this] { return keyCheckJackpot || keyFireBow; }, [this] { return ShowJackpot(); }},
          {"tower", [this] { return keyCheckMiniGame; }, [this] { return PlayTower(); }},
          {"free spins", [this] { return keyScatter; }, [this] { return DelayPlayScatter(); }},
          {"big win",
           [this] {
             // A series' wins are told by its own total, not by a popup once it has ended.
             return keyCheckBigWin && !freeAtEvaluation_ && !keyScatter && !keyCheckMiniGame && !keyShowWin &&
                    !keyCheckJackpot;
           },
           [this] { return ShowBigWin(); }}};
}

std::optional<double> ThanTaiSlotManager::NextSpinAfter() {
  // A stage's decision goes first, even when it says that no spin follows. Without one, auto play
  // goes on after a second and a spin by hand stops here.
  if (nextDecided_) return nextAfter_;
  if (!Gui().screen().IsAutoSpin()) return std::nullopt;
  Gui().screen().SetBetButtonState(true);
  return kAutoPause;
}

void ThanTaiSlotManager::EndFeatures() {
  // A cycle that ended in the normal way has none of these up and passes straight through.
  if (!keyScatter && !isPlayingScatter && !keyCheckMiniGame) return;
  Log::Warn("ThanTai's spin cycle ended with a feature open: it is closed, and the machine is the player's again");
  keyScatter = isPlayingScatter = keyCheckMiniGame = false;
  countScatter = -1;
  Gui().EnableFreeSpinBackground(false);
  Gui().OpenDoorFreeSpin(false);
  Gui().UpdateTextCountFreeSpin(-1);
  Gui().TintNormalSpinText();
  if (ThanTaiMiniGame* tower = ThanTaiMiniGame::instance()) tower->Close();
}

void ThanTaiSlotManager::OnIdle() {
  // The cycle stops with auto play on, or a feature open, only when a refusal cut it short.
  if (Gui().screen().IsAutoSpin()) Gui().screen().OnAutoSpin();
  // Comes before the screen is told that the spin is complete: a keyScatter left up would make the
  // next spin count as a free one.
  EndFeatures();
  Gui().TintNormalSpinText();
  Gui().screen().OnSpinComplete();
}

ZUVI_SCRIPT(ThanTaiSlotManager)

}  // namespace ZUVI::XARN::THANTAI
