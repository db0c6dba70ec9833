/*
 * Takes a spin from request to win display, as the machine set on the SpinCycle. RequestSpin notes
 * the stake, sends it and starts the reels; OnSpinSlotResult checks the answer, stores it and
 * releases the cycle; Land stops the reels on it and works out the lines won; Stages shows them.
 * The members filled at the request and at the answer carry one spin between these calls, so the
 * order matters. Refused is the way out for a spin whose answer cannot be used.
 */
#include "games/slots/hoaqua/hoaqua_slot_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/popup_layer.h"
#include "games/slots/hoaqua/hoaqua_gui_manager.h"
#include "games/slots/hoaqua/hoaqua_slot_game_login.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/server_wins.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/win_display.h"
#include "games/slots/notify/play_history.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::HOAQUA {
namespace {

// Stages starts the win display under this name and ResetAllValue stops it by the same one.
constexpr char kLinesTask[] = "lines";

HoaQuaGUIManager& Gui() { return *HoaQuaGUIManager::instance(); }
SLOTS::SlotSession& Session() { return HoaQuaSlotGameLogin::instance()->session(); }

/// Three reels of three fruit, a little wider apart than tall, that land with a short drop.
SLOTS::ReelProfile HoaQuaReels() {
  // The last two arguments are symbols, not ids, hence one less than each id.
  return SLOTS::DroppingReels(kReels, kRows, 184, 126, 2400, 300, "hq_", kFirstId - 1, kLastId - 1);
}

}  // namespace

SLOTS::SpinCycle& HoaQuaSlotManager::cycle() const { return node().Need<SLOTS::SpinCycle>(); }
SLOTS::ReelSet& HoaQuaSlotManager::reels() const { return node().At<SLOTS::ReelSet>("Frame/Reels"); }

void HoaQuaSlotManager::OnInstanceCreated() {
  // Lines that cannot be parsed become an empty list, so they fail the same count check as too few
  // or too many.
  lines_ = SLOTS::PayLinesOf(Service<XarnGameConfigManager>().Config.HoaQuaSlot.Lines, kReels, kRows)
               .value_or(std::vector<SLOTS::PayLine>{});
  if (static_cast<int>(lines_.size()) != kLines) {
    Log::Warn("HoaQua's configured lines are not five lines of three reels: it plays its own");
    // One row per reel for each line: the three straight rows, then the two diagonals. Line
    // indexes elsewhere point into this list, so it must hold kLines entries.
    lines_ = {{{0, 0, 0}}, {{1, 1, 1}}, {{2, 2, 2}}, {{0, 1, 2}}, {{2, 1, 0}}};
  }
  cycle().SetMachine(this);
}

void HoaQuaSlotManager::OnStarted() {
  reels().Build(HoaQuaReels(), Random(World::Current().random().Next()));
  reels().onReelLanded.Connect(this, [](int) { Gui().screen().Play("hq_reel_stop"); });
}

bool HoaQuaSlotManager::RequestSpin() {
  SLOTS::SlotScreen& screen = Gui().screen();
  if (!screen.CheckCoinsForSpin()) {
    Gui().ShowBetAndLines();
    return false;
  }
  Gui().ShowBetAndLines();
  const SLOTS::AddedLevelLineStake& stake = Gui().stake();
  lineBetList.clear();
  std::vector<std::string> numbers;
  for (const int line : stake.lines().Chosen()) {
    // Lines are kept from 1, as the server is sent them: indexes 0, 2 and 4 become "1,3,5". Land
    // takes the one off again.
    lineBetList.push_back(line + 1);
    numbers.push_back(std::to_string(line + 1));
  }
  betLine = Join(numbers, ",");
  // Noted at the request, so that the wins and the history row use the stake this spin was sent
  // with, even if the player changes it meanwhile.
  currentBetcoin = stake.BetPerLine();
  currentRequestCoin = stake.Total();
  // A failed send returns before anything on screen changes: the last wins stay and the reels do
  // not start.
  if (!Session().Send(SLOTS::LineSlotCmd::kSpin, HoaQuaSpinSlotContent{.bm = currentRequestCoin, .ddc = betLine})) {
    return false;
  }
  // Clears the last spin's display but not lineBetList or the noted stake, which the answer still
  // needs.
  ResetAllValue();
  screen.SetGuiButtonState(false);
  screen.Play("hq_scroll");
  reels().StartSpin();
  // Paired with StopWatch, which both an accepted result and a refusal call.
  Session().WatchAnswer();
  return true;
}

void HoaQuaSlotManager::Refused(const std::string& why) {
  Log::Warn("HoaQua dropped a spin result: {}", why);
  // With no spin waiting, the refusal is logged and the table is left alone.
  if (!cycle().IsAwaiting()) return;
  Session().StopWatch();
  // Puts the reels back on the board they already hold, since there is no valid one to land on.
  reels().Show(reels().board());
  cycle().Refuse();
  Gui().screen().Show(SLOTS::PopupRole::Error, Tr(SLOTS::kBadResultKey));
}

void HoaQuaSlotManager::BeforeRetry() {
  // Takes down the error popup that Refused put up, so that it does not stay over the new spin.
  if (Gui().screen().IsShown(SLOTS::PopupRole::Error)) Gui().screen().popups().Close();
}

void HoaQuaSlotManager::OnSpinSlotResult(const HoaQuaSpinSlotResultContent& record) {
  // A late or repeated answer ends here, before it can overwrite the board and win of the spin on
  // show.
  if (!cycle().IsAwaiting()) {
    Log::Warn("HoaQua had no spin out for a result");
    return;
  }
  // A result without reels lands on the symbols shown; a cell left at -1 on one drawn from the seven.
  std::optional<SLOTS::Board> ids =
      record.tr.empty() ? std::optional(reels().board()) : SLOTS::ParseReels(record.tr, kReels, kRows);
  if (!ids) return Refused("its reels are not three of three symbols");
  SLOTS::Board board(kReels, kRows);
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      // The board shown holds symbols from 0, so one is added to pass them through the same id
      // check; symbol 0 becomes id 1 and is stored as 0 again.
      int id = record.tr.empty() ? ids->At(column, row) + 1 : ids->At(column, row);
      if (id == -1) id = World::Current().random().Int(kFirstId, kLastId + 1);
      if (id < kFirstId || id > kLastId) return Refused("its reels name a symbol that the machine has not");
      board.Set(column, row, id - 1);
    }
  }
  // The count of lines bet is passed along because the multipliers belong to those lines, in the
  // order of lineBetList.
  std::vector<double> multipliers = SLOTS::ParseLineMultipliers(record.rd, lineBetList.size());
  if (record.c < 0) return Refused("it pays less than nothing");
  // Stored after the last check, so a refused record leaves board_, multipliers_ and won_
  // untouched.
  board_ = std::move(board);
  multipliers_ = std::move(multipliers);
  won_ = record.c;
  Session().StopWatch();
  cycle().Answer();
}

void HoaQuaSlotManager::ResetAllValue() {
  // Stopped first, or the running display could light a line again after the clearing below.
  Stop(kLinesTask);
  Gui().HideAllLines();
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      if (const Ref<Node> glow = reels().Layer(column, row, "Glow")) glow->SetActive(false);
      if (const Ref<Animator> anim = reels().CellAt(column, row).Get<Animator>()) anim->SetTrigger("Idle");
    }
  }
  Gui().ShowResult("");
  showWinMoney = 0;
  countItemWin = 0;
  wins_.clear();
  shownOnce_.clear();
  // Comes after showWinMoney is back at 0, as the screen reads the amount from there.
  Gui().screen().UpdateWiningAmount();
}

Task HoaQuaSlotManager::Land() {
  reels().Land(board_, SLOTS::EvenStops(kReels, kFirstStop, kStopStep));
  // The wins are worked out after the reels stand still, so neither the sound nor the history
  // gives the result away early.
  co_await Until([this] { return !reels().IsMoving(); });
  co_await Seconds(kCheckDelay);
  std::vector<int> chosen;
  // Back to indexes from 0, which is how lines_ is addressed.
  for (const int line : lineBetList) chosen.push_back(line - 1);
  wins_ = SLOTS::MultiplierLineWins(multipliers_, chosen, board_, lines_, HoaQuaLineRules(), currentBetcoin);
  countItemWin = static_cast<int>(wins_.size());
  // Needs wins_ filled, as the row lists the winning lines from it.
  CreateHistory(won_);
  Gui().screen().Play(won_ < 1 ? "hq_lose" : "hq_plus_coin");
  cycle().AddToChain(won_);
}

void HoaQuaSlotManager::CreateHistory(std::int64_t c) {
  std::vector<std::string> lines;
  if (c >= 1) {
    // Printed from 1, like the bet: wins on indexes 0 and 3 read "1,4". A spin that paid nothing
    // shows "0" instead.
    for (const SLOTS::LineWin& win : wins_) lines.push_back(std::to_string(win.line + 1));
  }
  const SLOTS::SlotScreen& screen = Gui().screen();
  node().Need<SLOTS::PlayHistory>().Add(
      {.match = "#" + std::to_string(Gui().roomId),
       .lines = lineBetList.size() == kLines ? Tr("key_slot_hoaqua_ui_choose_line_all") : betLine,
       .stake = screen.Amount(currentRequestCoin),
       .winningLines = c < 1 ? "0" : Join(lines, ","),
       .won = screen.Amount(c)});
}

void HoaQuaSlotManager::ShowLineWin(const SLOTS::LineWin& win) {
  // A line's coins count into the win once, at its first showing.
  if (std::ranges::find(shownOnce_, win.line) == shownOnce_.end()) {
    shownOnce_.push_back(win.line);
    showWinMoney += win.coins;
    Gui().screen().UpdateWiningAmount();
    Gui().screen().Play("hq_win_line");
    // Switched off and on again so that the node becomes active anew, even when it is still on
    // from the line before.
    if (const Ref<Node> coins = node().Find("Frame/Coins")) coins->SetActive(false), coins->SetActive(true);
  }
  // Outside the check above, so the banner returns each time the line is shown, while the coins
  // are counted once.
  Gui().ShowResult(Tr("key_slot_hoaqua_notify_result_spin", win.line + 1, Gui().screen().Amount(win.coins)));
}

std::vector<SLOTS::SpinStage> HoaQuaSlotManager::Stages() {
  return {{"lines", {}, [this]() -> Task {
             if (!wins_.empty()) {
               SLOTS::WinDisplayHooks hooks{
                   .light =
                       [this](const SLOTS::LineWin& win, bool on) {
                         Gui().ShowLine(win.line, on);
                         for (int column = 0; column < kReels; ++column) {
                           // The row where the line crosses this reel: for the line {0, 1, 2},
                           // reel 2 gives row 2.
                           const int row = lines_[win.line].rows[column];
                           if (const Ref<Node> glow = reels().Layer(column, row, "Glow")) glow->SetActive(on);
                           if (const Ref<Animator> anim = reels().CellAt(column, row).Get<Animator>())
                             anim->SetTrigger(on && board_.At(column, row) == 0 ? "Wild" : "Idle");
                         }
                         if (!on) Gui().ShowResult("");
                       },
                   .single = [this](const SLOTS::LineWin& win) { ShowLineWin(win); }};
               // The display runs as a task of its own, so the stage ends after kControlsBack and
               // does not wait for every line. Time shown plus gap make kTimeDelay per line, the
               // figure NextSpinAfter counts with.
               Start(
                   SLOTS::ShowWins(
                       wins_, std::move(hooks),
                       {.together = 0, .pause = kFirstLine, .each = kLineShown, .gap = kTimeDelay - kLineShown}, false),
                   kLinesTask);
             }
             co_await Seconds(kControlsBack);
           }}};
}

std::optional<double> HoaQuaSlotManager::NextSpinAfter() {
  // No value means that no next spin is timed: outside auto play the player starts it. With three
  // wins in auto play the wait is three times kTimeDelay, less 1.
  if (!Gui().screen().IsAutoSpin()) return std::nullopt;
  // After a loss the next spin goes a second after the check; after wins, once the last line has first shown.
  return countItemWin < 1 ? 0.5 : kTimeDelay * countItemWin - 1;
}

void HoaQuaSlotManager::OnIdle() { Gui().screen().OnSpinComplete(); }

bool HoaQuaSlotManager::RetriesAfterFault() {
  // A result dropped in auto play is asked for again; a refusal's own pause has turned auto play off by then.
  return Gui().screen().IsAutoSpin() && !Gui().screen().IsShown(SLOTS::PopupRole::Disconnect);
}

ZUVI_SCRIPT(HoaQuaSlotManager)

}  // namespace ZUVI::XARN::HOAQUA
