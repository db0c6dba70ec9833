/*
 * Runs the ZuvIzov machine on the kit's base. Creation prepares the ladder, the lines, the cell
 * lights and the profile, and registers handlers for the server's answers. For a spin, PrepareSpin
 * clears the last one, ReadResult checks the record and keeps it in result_ and boards_, Land
 * stops the reels on it, and Evaluate fills wins_ and the flags by which Stages decides what to
 * play. A free spin lands on the raw board and turns into the final one; the lines are read from
 * the final board in either case.
 */
#include "games/slots/zuvizov/zuvizov_machine.h"

#include <algorithm>

#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "framework/language/tr.h"
#include "games/slots/kit/pay_lines_view.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/win_display.h"
#include "games/slots/kit/win_strip.h"
#include "games/slots/zuvizov/zuvizov_hero_columns.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

using namespace ZuvIzovCmdIndex;

// The names under which the line show and the wild change are started, so that PrepareSpin can
// stop them.
constexpr char kLinesTask[] = "lines";
constexpr char kWildTask[] = "wild";
constexpr std::int64_t kLeastCoins = 1000;  ///< Where the settings name none.

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.ZuvIzov; }

SLOTS::BetLadder LadderOfConfig() {
  SLOTS::BetLadder bet(Config().ListItemBet, Config().ListBet);
  // A configured minimum of zero or less gives way to kLeastCoins.
  bet.SetTests({.minimum = Config().MinXuPlayGame > 0 ? Config().MinXuPlayGame : kLeastCoins});
  return bet;
}

SLOTS::MachineProfile Profile() {
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(Config());
  // The kit's standard features come first and the lines below override single fields, so this
  // call has to stay above them.
  SLOTS::FeatureProfiles features = SLOTS::StandardFeatures(wins, kRate);
  features.popups.canCloseAfter = kCanCloseWinAfter;
  features.popups.countdown = features.jackpots.countdown = "key_slot_ZuvIzov_notifyAutoOffBigWin";
  features.freeSpins.types = static_cast<int>(kFreeSpinTypes.size());
  features.freeSpins.defaultType = kDefaultFreeSpinType;
  features.freeSpins.choiceSeconds = kFreeChoiceSeconds;
  features.freeSpins.choiceNoticeSeconds = kFreeChoiceNotice;
  features.freeSpins.choiceNotice = "key_slot_ZuvIzov_notifyAutoChooseFreeSpin";
  features.freeSpins.endNotice = "key_slot_ZuvIzov_notifyAutoOffBigWin";
  features.freeSpins.nothingWon = "key_slot_ZuvIzov_maymanlansau";
  features.freeSpins.soundBegin = kZuvIzovSounds.freeSpinBegin;
  features.freeSpins.soundFireball = ZuvIzovSound::ZuvIzovDragonFireBall;
  features.freeSpins.soundBanner = ZuvIzovSound::ZuvIzovDragonBanner;
  features.freeSpins.soundCount = ZuvIzovSound::ZuvIzovPop8FreeStart;
  features.bonus.items = kEnvelopes;
  features.bonus.countdown = "key_slot_ZuvIzov_messageCountDownMiniGame";
  features.bonus.soundOpen = ZuvIzovSound::ZuvIzovDragonBanner;
  features.bonus.soundWin = ZuvIzovSound::soundWinMiniGame;
  features.bonus.soundEnd = kZuvIzovSounds.bonusRoundEnd;
  features.feeds.honourKeys = {"key_slot_ZuvIzov_VinhDanhMiniGame", "key_slot_ZuvIzov_VinhDanhFreeSpin",
                               "key_slot_ZuvIzov_VinhDanhWinNomal", "key_slot_ZuvIzov_VinhDanhWinMedium",
                               "key_slot_ZuvIzov_VinhDanhWinLarge"};
  // features is moved into the profile here, so each override has to stand above this return.
  return {.sounds = kZuvIzovSounds,
          .session = {.host = {.sound = GAMES::SoundOwner::Host,
                               .elsewhere = GAMES::ElsewhereLogout::OnOk,
                               .offline = GAMES::OfflineLeave::Disconnect},
                      .lateAnswerHidesPopup = true},
          .features = std::move(features),
          .tiers = SLOTS::TiersOf(wins),
          .rate = kRate,
          .nextSpinSeconds = kNextSpinPause,
          .keepsSound = true,
          .badResult = "key_slot_ZuvIzov_badResult"};
}

}  // namespace

SLOTS::PayLinesView& ZuvIzovMachine::lines() const { return node().Need<SLOTS::PayLinesView>(); }

void ZuvIzovMachine::OnInstanceCreated() {
  // Done before RegisterCommands, so that commands left on the event manager are gone by the time
  // this machine adds its own.
  XarnGameEventManager::Instance().RemoveAllCommand();
  bonusEnabled_ = Config().EnableMiniGame;
  // Lines that cannot be read become an empty list; Evaluate then has no lines to compare and
  // finds no wins.
  lines_ = PayLinesOf(Config().Lines).value_or(std::vector<SLOTS::PayLine>{});
  bet_ = LadderOfConfig();
  // The trigger table is read only for symbols from 0 to kSymbolCount - 1, and any other symbol
  // gets an empty name.
  cells_.emplace(reels(), SLOTS::CellLightProfile{.trigger =
                                                      [](int symbol) {
                                                        return symbol >= 0 && symbol < kSymbolCount
                                                                   ? std::string(kSymbolTriggers[symbol])
                                                                   : std::string();
                                                      },
                                                  .frameless = {kWild, kScatter}});
  // bet_ and cells_ have to be filled by now: leastCoins is read from the one, and clearWins works
  // on the other.
  Setup(
      Profile(),
      {.keys = {.autoOn = "key_slot_ZuvIzov_notifyOnAutoSpin",
                .autoOff = "key_slot_ZuvIzov_notifyOffAutoSpin",
                .stepDown = "key_slot_ZuvIzov_notifyDecreaseBetMoney",
                .notEnoughToPlay = "key_slot_ZuvIzov_messageNotEnoughMoneyToPlay",
                .notEnoughToBet = "key_slot_ZuvIzov_messageNotEnoughMoneyToBet",
                .minimumCoins = "key_slot_ZuvIzov_messageNotEnoughMinimumMoney"},
       .controls = {"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus", "Bottom/Bet/Plus", "Bottom/Max",
                    "Bottom/Spin", "Top/PayTable"},
       .betControls = {"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus", "Bottom/Bet/Plus", "Bottom/Max"},
       // The bet's minus stays as auto spin found it while the others open before each automatic spin.
       .keptInAuto = {2},
       .amountSeconds = kAmountSeconds,
       .leastCoins = bet_.tests().minimum},
      {.clearWins =
           [this] {
             cells_->UnlightAll();
             lines().HideAll();
           }},
      bet_);
  RegisterCommands();
  node().Need<SLOTS::SlotPages>().Setup(
      {.game = XarnGameType::ZuvIzovSlot},
      {.tap = [this] { screen().PlayTap(); },
       .pays = [](int symbol) { return SLOTS::PaysText(ZuvIzovPayTable(), symbol, kReels, 2); },
       .symbols = kSymbolCount});
  // The last condition holds only outside a free series and an envelope round, with the cycle idle
  // and auto spin off.
  lines().Setup(
      {}, [this] { screen().PlayTap(); },
      [this] { return !flags.free && !flags.bonus && cycle().IsIdle() && !screen().IsAutoSpin(); });
  LetterTitles();
}

void ZuvIzovMachine::RegisterCommands() {
  session().On<ZuvIzovApplyFirstSlotInfoContent>(ZuvIzovApplyFirstSlotInfoCmdIndex, [this](const auto& record) {
    firstInfo_ = record;
    flags.freeLeft = record.ifs.fs;
    // Has to come before the test of flags.bonus below, because a full counter raises that flag.
    ShowCounter(record.ing.migp, record.ing.migpmx, record.ing.micoin);
    if (flags.bonus) OpenEnvelopesOnEntry();
  });
  // ReadResult tells by its return value whether the record could be used; a refused one leaves
  // the machine's state as it was.
  OnResult<ZuvIzovSpinSlotResultContent>(ZuvIzovSpinSlotResultCmdIndex,
                                         [this](const auto& record) { return ReadResult(record); });
  session().On<ZuvIzovChooseItemMiniGameResultContent>(ZuvIzovChooseItemMiniGameResultCmdIndex, [this](const auto& r) {
    // The answer has come, so the watch that SendPick set is ended before the envelopes are shown.
    session().StopWatch();
    node().Need<SLOTS::PickBonus>().Revealed({.picked = r.girev, .coins = r.c, .values = r.rd});
  });
  session().On<ZuvIzovTypeChooseFreeSpinResultContent>(ZuvIzovChooseTypeFreeSpinCmdIndex, [this](const auto& record) {
    // Ends the watch set by SendFreeChoice; left running, it would treat an answered choice as
    // lost.
    session().StopWatch();
    flags.freeLeft = record.fs;
    node().Need<SLOTS::FreeSpinSeries>().Granted(record.fs);
  });
}

void ZuvIzovMachine::OnStarted() {
  // The reels get a random source of their own, seeded by one draw from the world's.
  reels().Build(kZuvIzovReels, Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, &ZuvIzovMachine::OnReelStopping);
}

// A choice or a pick whose answer is lost would hold its panel for good: the answer watch opens the lost connection,
// which leads out, and the next entry offers the same choice again. An answer that comes late takes the popup away.
void ZuvIzovMachine::SendFreeChoice(int type) {
  // The watch is set only when the message went out, since one that was never sent has no answer
  // to wait for.
  if (session().Send(ZuvIzovChooseTypeFreeSpinCmdIndex, ZuvIzovChooseTypeFreeSpinContent{.fstyp = type})) {
    session().WatchAnswer();
  }
}

void ZuvIzovMachine::SendPick(int index) {
  if (session().Send(ZuvIzovChooseItemMiniGameCmdIndex, ZuvIzovChooseItemMiniGameContent{.giidx = index})) {
    session().WatchAnswer();
  }
}

// The start.

void ZuvIzovMachine::OnLoggedIn() {
  // The ladder is built again from the config as it stands at login, and its minimum then follows
  // the screen's profile instead of the config.
  bet_ = LadderOfConfig();
  bet_.SetTests({.minimum = screen().profile().leastCoins});
}

void ZuvIzovMachine::Resume() {
  // Needs firstInfo_ to be filled, which the handler of the first slot info does.
  const ZuvIzovInfoFreeSpin& pending = firstInfo_->ifs;
  // Below zero no series is held. Zero goes on to the choice of a type at the end, and a positive
  // type is granted at once.
  if (pending.fstyp < 0) return;
  // The list's entries are counted to get the number of lines: "1,2,3" restores 3 lines at the bet
  // pending.bm. The labels and lines drawn next rely on this having been done.
  RestoreBet(static_cast<int>(SplitNonEmpty(pending.ddc, ",").size()), pending.bm);
  screen().UpdateCoinAndLineUI();
  BetChanged();
  SLOTS::FreeSpinSeries& series = node().Need<SLOTS::FreeSpinSeries>();
  if (pending.fstyp > 0) {
    typeOfFreeSpin = pending.fstyp;
    flags.freeLeft = pending.fs;
    return series.Granted(pending.fs);
  }
  // This choice opens outside a spin, so the buttons are switched off here by hand.
  screen().SetGuiButtonState(false);
  series.ChooseFromIdle();
}

void ZuvIzovMachine::OpenEnvelopesOnEntry() {
  // The machine may still be starting: the envelopes wait for it to stand still.
  Start(
      [this]() -> Task {
        co_await Until([this] { return cycle().IsIdle(); });
        co_await node().Need<SLOTS::PickBonus>().Play();
      },
      "on entry");
}

void ZuvIzovMachine::BetChanged() { lines().ShowInPlay(bet_.Lines()); }

// The spin.

void ZuvIzovMachine::PrepareSpin() {
  // Both tasks are stopped before anything is cleared. A line show still running would light cells
  // again and reads wins_, which is emptied below, and a late wild change would write the last
  // spin's wilds onto the new reels.
  Stop(kLinesTask);
  Stop(kWildTask);
  lines().HideAll();
  SLOTS::ClearStripLine(node(), kReels);
  flags.showLines = false;
  // Lowered for the new spin; ShowCounter raises it again in Land if the counter comes full.
  flags.bonus = false;
  ZuvIzovHeroColumns::instance()->ResetAllColumn();
  cells_->UnlightAll();
  wins_.clear();
}

bool ZuvIzovMachine::ReadResult(const ZuvIzovSpinSlotResultContent& record) {
  // Read into a local first: result_ and boards_ change only once the record has passed, so a
  // refused record leaves the last spin's data whole.
  std::optional<SpinBoards> read = ReadSpinBoards(record, World::Current().random());
  // A negative count of free spins refuses the record as well; 0 is valid.
  if (!read || record.fs < 0) {
    Log::Warn("Dropped a ZuvIzov spin result whose reels name no symbols: {}", json::Serialize(record));
    return false;
  }
  result_ = record;
  boards_ = std::move(*read);
  flags.freeLeft = record.fs;
  return true;
}

Task ZuvIzovMachine::Land() {
  lines().HideAll();
  // The server's count of scatters decides: two keep the player waiting for the last two reels.
  twoScatters_ = result_.scl >= 2;
  // A count of 2 sets only the first flag and 3 sets both. This one opens the free choice stage
  // later on.
  threeScatters_ = result_.scl >= 3;
  // Runs before the stages, since a full counter raises the flag that the envelopes stage tests.
  ShowCounter(result_.migp, result_.migpmx, result_.micoin);
  if (flags.free) node().Need<SLOTS::FreeSpinSeries>().ShowCount(flags.freeLeft);
  // A free spin first shows the board before its wilds, and ChangeToWilds turns it into the final
  // one. Other spins land on the final board directly.
  const SLOTS::Board& landing = flags.free ? boards_.raw : boards_.final;
  // The count ignores the reel it is asked about: twoScatters_ holds for the whole spin, so the
  // wait does not depend on where the scatters lie.
  const SLOTS::Anticipation wait{
      .counts = [this](int) { return twoScatters_; }, .trigger = 1, .fromReel = 2, .extra = kAnticipationStep};
  reels().Land(landing, SLOTS::AnticipatedStops(landing, kTimeOfSpin, kStopStep, wait));
  co_await Until([this] { return !reels().IsMoving(); });
  // Both glows are put out again once the reels stand, whatever OnReelStopping has left on.
  ShowGlow(4, false);
  ShowGlow(5, false);
  if (flags.free) {
    // Started and not awaited, so the landing goes on after kFreeLandPause whether or not the
    // wilds have all changed.
    Start(ChangeToWilds(), kWildTask);
    co_await Seconds(kFreeLandPause);
  } else {
    co_await Seconds(kLandPause);
  }
  // The amount won is taken from the server's record. The lines that Evaluate finds next decide
  // what is shown and add nothing to it.
  flags.won += result_.c;
  Evaluate();
}

Task ZuvIzovMachine::ChangeToWilds() {
  co_await RealSeconds(kWildChangeDelay);
  for (const SLOTS::Cell& cell : WildChanges(boards_)) {
    reels().SetSymbol(cell.column, cell.row, kWild);
    Node& item = reels().CellAt(cell.column, cell.row);
    if (const Ref<Animator> anim = item.Get<Animator>()) anim->SetTrigger("ChangeWild");
    PunchScale(item, 0.25f, 0.5f);
  }
}

void ZuvIzovMachine::Evaluate() {
  // The wild change may still be on its way, so the lines read the final reels.
  const std::size_t selected = std::min<std::size_t>(lines_.size(), bet_.Lines());
  // Only the lines in play count: with 25 lines laid out and a bet on 10, the first 10 are read.
  // Taking the smaller number keeps the span inside lines_ when the bet names more lines than were
  // read.
  wins_ = SLOTS::EvaluateLines(boards_.final, std::span(lines_).first(selected), ZuvIzovLineRules(), ZuvIzovPayTable());
  // Set before CheckJackpot, which may lower it again.
  flags.showLines = !wins_.empty();
  if (!flags.free) CheckBigWin();
  CheckJackpot();
  CheckHeroes();
  CheckScatters();
}

void ZuvIzovMachine::CheckJackpot() {
  // Needs both the flag and at least three jackpot symbols on the reels; with two the lines are
  // shown as usual.
  if (!flags.jackpot || std::ranges::count(reels().board().cells(), kJackpot) < 3) return;
  // The lines stage tests this flag, so the line show is left out and the jackpot symbols keep
  // their light.
  flags.showLines = false;
  cells_->LightEvery(kJackpot);
}

void ZuvIzovMachine::CheckHeroes() {
  const SLOTS::Board& board = reels().board();
  const auto shows = [&](int hero) { return std::ranges::find(board.cells(), hero) != board.cells().end(); };
  // All three heroes have to be on the board, in any cells: 2 and 4 without 3 light nothing.
  if (!shows(2) || !shows(3) || !shows(4)) return;
  for (int hero = kHeroFirst; hero <= kHeroLast; ++hero) cells_->LightEvery(hero);
  After(1, [this] {
    screen().Play(kZuvIzovSounds.bonusPick);
    if (const Ref<Animator> effect = node().Find<Animator>("Counter/Effect")) effect->SetTrigger("play");
  });
}

void ZuvIzovMachine::CheckScatters() {
  // The sound is tied to the lighting, so a board without scatters stays silent.
  if (cells_->LightEvery(kScatter) > 0) screen().Play(ZuvIzovSound::ZuvIzovPhuc);
}

void ZuvIzovMachine::OnReelStopping(int reel) {
  screen().Play(kZuvIzovSounds.reelStop);
  // Land sets the flag before it starts the reels, so it already belongs to this spin at the first
  // stop.
  if (!twoScatters_) return;
  // Two scatters keep the player waiting on the last two reels, each glowing until it stops.
  if (reel == 2) {
    // The glow nodes count from 1 and the reels from 0: Glow4 stands over reel 3 and goes out when
    // that reel stops, and Glow5 does the same for reel 4.
    ShowGlow(4, true);
    ShowGlow(5, true);
    screen().Play(ZuvIzovSound::ZuvIzovPhucQuay);
  } else if (reel == 3) {
    ShowGlow(4, false);
    screen().Play(ZuvIzovSound::ZuvIzovPhucQuay);
  } else if (reel == 4) {
    ShowGlow(5, false);
  }
}

void ZuvIzovMachine::ShowGlow(int reel, bool show) { SetVisible(node(), "Frame/Glow" + std::to_string(reel), show); }

// The lines.

void ZuvIzovMachine::LightLine(const SLOTS::LineWin& win, bool on) {
  cells_->LightLine(win, on);
  // Heroes are recorded when a line lights and kept when it goes dark, so ReUpdateTypeColumn finds
  // those of every line lit since the last ResetAllColumn.
  if (on) {
    for (const SLOTS::Cell& cell : win.cells) {
      const int symbol = reels().board().At(cell.column, cell.row);
      if (IsHero(symbol)) ZuvIzovHeroColumns::instance()->CheckItemWinColumn(cell.column, cell.row, symbol);
    }
  }
  lines().Show(win.line, on);
}

void ZuvIzovMachine::ShowStrip(const SLOTS::LineWin& win) {
  // One wild among the winning cells is enough, and the sound plays once however many there are.
  if (std::ranges::any_of(
          win.cells, [&](const SLOTS::Cell& cell) { return reels().board().At(cell.column, cell.row) == kWild; })) {
    screen().Play(ZuvIzovSound::ZuvIzovWinDragon);
  }
  // Widened before multiplying, as the product can pass 32 bits: 500 times 10,000,000 is
  // 5,000,000,000.
  const std::int64_t coins = std::int64_t{win.multiplier} * bet_.BetPerLine();
  SLOTS::ShowStripLine(node(), win.count, "zv_small_" + std::to_string(win.symbol),
                       Tr("key_slot_ZuvIzov_lineResult", win.line + 1, screen().Amount(coins)), kReels);
}

Task ZuvIzovMachine::ShowLines() {
  // The lines stage awaits the show in just these two cases, so it has to end after one round
  // there or the cycle would not go on.
  const bool once = screen().IsAutoSpin() || flags.free;
  screen().Play(kZuvIzovSounds.winLine);
  // Empties the recorded heroes before LightLine begins to gather them again.
  ZuvIzovHeroColumns::instance()->ResetAllColumn();
  // The heroes stand tall over their reels only outside a free series.
  const bool heroes = !flags.free;
  co_await SLOTS::ShowWins(wins_,
                           {.light = [this](const SLOTS::LineWin& win, bool on) { LightLine(win, on); },
                            .single = [this](const SLOTS::LineWin& win) { ShowStrip(win); },
                            .together =
                                [heroes] {
                                  if (heroes) ZuvIzovHeroColumns::instance()->ReUpdateTypeColumn();
                                }},
                           {}, once);
}

// Lists what may follow a landing, each stage with a name, a test and a task. The tests are
// lambdas over the flags, so they see what Land and Evaluate have set and not the state at the
// time the list was made.
std::vector<SLOTS::SpinStage> ZuvIzovMachine::Stages() {
  return {
      BigWinStage(kCompletionPause),
      WinLabelStage(),
      JackpotStage(kCompletionPause),
      {"red envelopes", [this] { return flags.bonus; },
       [this]() -> Task {
         // With the envelopes switched off in the config a full counter opens nothing. The flag is
         // still lowered, since the condition given to the pay lines at creation fails while it is
         // up.
         if (!bonusEnabled_) {
           flags.bonus = false;
           co_return;
         }
         co_await Seconds(kCompletionPause);
         co_await node().Need<SLOTS::PickBonus>().Play();
       }},
      {"free choice", [this] { return threeScatters_ && !flags.free; },
       [this]() -> Task {
         // Lowered before the choice opens, so that one landing offers the choice only once.
         threeScatters_ = false;
         co_await Seconds(kCompletionPause);
         co_await node().Need<SLOTS::FreeSpinSeries>().Choose();
       }},
      {"lines", [this] { return flags.showLines && !wins_.empty(); },
       [this]() -> Task {
         // The wait comes before the branch, so the lines keep the same distance from the stage
         // before them in both modes.
         co_await Seconds(kCompletionPause);
         if (screen().IsAutoSpin() || flags.free) {
           co_await ShowLines();
           co_await Seconds(kCompletionPause);
         } else {
           // By hand the lines go on showing until the next spin, and the player may play meanwhile.
           Start(ShowLines(), kLinesTask);
         }
       }},
      FreeEndStage(),
  };
}

// Beside the reels.

void ZuvIzovMachine::ShowCounter(int count, int most, std::int64_t pot) {
  // The counter is full only when both numbers are equal: 40/40 raises the flag, and 39/40 leaves
  // it as it was. Lowering it is left to PrepareSpin and the envelopes stage.
  SetText(node(), "Counter/Pot", screen().Amount(pot));
  SetText(node(), "Counter/Count", std::to_string(count) + "/" + std::to_string(most));
  // A counter of 0/0 is no counter.
  if (most > 0 && count == most) flags.bonus = true;
}

// Called by the hero columns once for each reel that gets a tall picture; their reset calls the
// counterpart below.
void ZuvIzovMachine::RunColumnWinEffect() { SLOTS::ShowColumnWin(node()); }

void ZuvIzovMachine::StopColumnWinEffect() { SetVisible(node(), "Frame/ColumnWin", false); }

void ZuvIzovMachine::LetterTitles() {
  // The titles are lettered pictures: one set in Vietnamese, the other for every other language.
  const std::string set = Service<LanguageManager>().CurrentType() == LANGType::Vietnamese ? "_vi" : "_en";
  // Each of the three panels needs a descendant named Title, as the result of the search is
  // dereferenced at once.
  SetPicture(*node().At("BigWin").FindNamed("Title"), "", "zv_title_normal" + set);
  SetPicture(*node().At("SuperBigWin").FindNamed("Title"), "", "zv_title_big" + set);
  SetPicture(*node().At("Jackpot").FindNamed("Title"), "", "zv_title_jackpot" + set);
}

ZUVI_SCRIPT(ZuvIzovMachine)

}  // namespace ZUVI::XARN::ZUVIZOV
