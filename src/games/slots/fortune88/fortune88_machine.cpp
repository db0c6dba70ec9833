#include "games/slots/fortune88/fortune88_machine.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/world.h"
#include "engine/tween/bezier.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "framework/notify/key_action.h"
#include "games/common/bounded_count.h"
#include "games/common/counting_label.h"
#include "games/common/host_bridge.h"
#include "games/slots/fortune88/fortune88_coin_board.h"
#include "games/slots/kit/free_spin_series.h"
#include "games/slots/kit/jackpot_board.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/rules/stops.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/slot_start_up.h"
#include "games/slots/kit/unit_ladder_controls.h"
#include "games/slots/kit/win_popups.h"
#include "games/slots/kit/win_strip.h"
#include "platform/key_value_store.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::FORTUNE88 {
namespace {

using namespace F88CmdIndex;

constexpr char kNotesTask[] = "notes";
constexpr std::int64_t kLeastCoins = 1000;  ///< Where the settings name none.
constexpr int kMostFreeSpins = 10'000;
constexpr int kMostWins = 32;
constexpr double kNoteSeconds = 1.5;  ///< Each note, then half a second of rest.
/// After a note's ways, as the machine has always written it, in every language.
constexpr char kLineSuffix[] = " LINE";
constexpr int kSaveMost = 15;  ///< The happy-save meter's top.
constexpr std::int64_t kFixedJackpot = 300'000;
constexpr double kFixedJackpotSeconds = 5;
constexpr float kCoinFlight = 1.25f;
constexpr float kFreeDialogShake = 4;
const Vec3 kMarkerRest(-553, 205, 0);  ///< The free series' marker, over the happy-save box...
const Vec3 kMarkerRise(0, 360, 0);     ///< ...which it drops onto from this much higher.

// The portal's first-play tutorial, told and left to whoever listens.
constexpr int kSpinCheckpoint = 4;

const SLOTS::SlotSounds kSounds{"f88_"};
constexpr GAMES::HostPolicy kHost{.sound = GAMES::SoundOwner::Host,
                                  .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                                  .offline = GAMES::OfflineLeave::Disconnect};

constexpr double kBounceEvery = 1;
constexpr char kFireBowNoticeTask[] = "fire bow notice";
constexpr char kFireBowCountdown[] = "key_slot_Fortune88_NotifyTimeCountDown";

const XarnBaseConfig& Config() { return Service<XarnGameConfigManager>().Config.F88; }

std::int64_t LeastCoins() { return Config().MinXuPlayGame > 0 ? Config().MinXuPlayGame : kLeastCoins; }

SLOTS::BetLadder LadderOfConfig() {
  // Coins equal to the total bet spin; raising and stepping down need more than the bet.
  return SLOTS::UnitLadder(Config().ListItemBet, Config().ListBet, kCredits,
                           {.choose = SLOTS::CoinTest::Below,
                            .spin = SLOTS::CoinTest::AtMost,
                            .lower = SLOTS::CoinTest::Below,
                            .minimum = 0});
}

SLOTS::MachineProfile Profile() {
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(Config());
  SLOTS::FeatureProfiles features = SLOTS::StandardFeatures(wins, 1);
  features.popups.countdown = features.jackpots.countdown = kFireBowCountdown;
  features.jackpots.countSeconds = 2;
  // The big wins shake the reels for seven seconds, the jackpot box for four; closing either stills them.
  features.popups.shakeSeconds = 7;
  // Both tiers count the whole multiples of the bet won: 12.5 times the bet counts 12 s and stays 13 s.
  SLOTS::CountByWholeMultiples(features.popups, wins);
  features.jackpots.shakeSeconds = 4;
  features.jackpots.dialogSeconds = std::max(1.0, static_cast<double>(wins.jackpot.DurationCountDown));
  SLOTS::FreeSpinProfile& free = features.freeSpins;
  free.types = 0;
  free.startButton = free.startsByItself = true;
  free.countSeconds = std::max(1.0, static_cast<double>(wins.free.DurationCountDown));
  free.afterCount = 2;
  free.counter = "Bottom/Spin/Free/Count";
  free.endNotice = "key_slot_Fortune88_NotifyTimeCountDown";
  free.nothingWon = "key_slot_Fortune88_maymanlansau";
  free.soundBegin = "f88_scatter_start";
  return {.sounds = kSounds,
          .session = {.jackpotOrder = GAMES::kMiniMinorMajorGrand, .host = kHost, .lateAnswerHidesPopup = true},
          .startUp = {.intro = true},
          .features = std::move(features),
          .tiers = SLOTS::TiersOf(wins),
          .reelsOnRequest = true,
          .nextSpinSeconds = 1,
          .leastCoinsAtPlay = false,
          .bonusStart = {.mode = SLOTS::BonusStart::Push, .cmd = F88StartMiniGameResultCmdIndex}};
}

std::string CreditPath(int index) { return "Bottom/Credits/Credit" + std::to_string(index); }

bool ValidBoard(const F88StartMiniGameResultContent& start) {
  return start.micoin >= 0 && start.mirg.size() == 5 &&
         std::ranges::all_of(start.mirg, [](std::int64_t amount) { return amount >= 0; });
}

}  // namespace

void Fortune88Machine::OnInstanceCreated() {
  XarnGameEventManager::Instance().RemoveAllCommand();
  bet_ = LadderOfConfig();
  cells_.emplace(reels(), SLOTS::CellLightProfile{.trigger =
                                                      [](int symbol) {
                                                        return symbol >= 0 && symbol < kSymbolCount
                                                                   ? std::string(kSymbolTriggers[symbol])
                                                                   : std::string();
                                                      },
                                                  .frameless = {kWild, kScatter, kBow}});
  std::vector<std::string> credits;
  for (int i = 0; i < kCredits; ++i) credits.push_back(CreditPath(i));
  std::vector<std::string> betControls{"Bottom/Bet/Minus", "Bottom/Bet/Plus"};
  betControls.insert(betControls.end(), credits.begin(), credits.end());
  std::vector<std::string> controls = betControls;
  controls.insert(controls.end(), {"Bottom/Spin", "Top/Help"});
  Setup(Profile(),
        {.labels = {.win = "WinPlate/Value", .betPrefix = "X", .lines = ""},
         .keys = {.autoOn = "key_slot_Fortune88_NotifyOnAutoSpin",
                  .autoOff = "key_slot_Fortune88_NotifyOffAutoSpin",
                  .notEnoughToPlay = "key_slot_Fortune88_MessageNotEnoughMoneyToPlay",
                  .notEnoughToBet = "key_slot_Fortune88_MessageNotEnoughMoneyToBet",
                  .minimumCoins = "key_slot_Fortune88_MessageNotEnoughMinimumMoney"},
         .controls = std::move(controls),
         .betControls = std::move(betControls),
         .noticeStyle = {.most = 9, .life = 4, .countGap = " ", .countUnit = "", .countAfter = " s"},
         .dropUp = "",
         .totalSeconds = 0.5,
         .coinsSeconds = 0.5,
         .leastCoins = 0,
         .spinsAfterStepDown = true,
         .back = SLOTS::BackButton::Ask},
        {.clearWins =
             [this] {
               Stop(kNotesTask);
               cells_->UnlightAll();
             }},
        bet_);
  RegisterCommands();
  BindControls();
  node().Need<SLOTS::SlotPages>().Setup({.game = XarnGameType::Fortune88,
                                         .payTable = "",
                                         .fit = {.narrowAspect = 16.f / 9,
                                                 .left = 1.f / 6,
                                                 .top = 0.27f,
                                                 .right = 1.f / 6,
                                                 .bottom = 0.27f,
                                                 .insideScale = Vec2(0.68f)}},
                                        {.tap = [this] { screen().PlayTap(); }});
}

void Fortune88Machine::RegisterCommands() {
  session().On<F88ApplyFirstSlotInfoContent>(F88ApplyFirstSlotInfoCmdIndex, [this](const auto& record) {
    firstInfo_ = record;
    const std::optional<int> level = ParseNumber<int>(Trim(record.ifs.ddc));
    if (record.ifs.fs < 0 || record.ifs.fs > kMostFreeSpins || record.ifs.bm < 0 ||
        (record.ifs.fs > 0 && (!level || *level < 1 || *level > kCredits))) {
      Log::Warn("Dropped a held Fortune88 series out of bounds: {}", json::Serialize(record));
      firstInfo_->ifs = {};
    }
  });
  OnResult<F88SpinSlotResultContent>(F88SpinSlotResultCmdIndex,
                                     [this](const auto& record) { return ReadResult(record); });
  // The coin board is pushed before the reels' result; the shell acknowledges it with no content.
  OnBonusStart<F88StartMiniGameResultContent>([this](const F88StartMiniGameResultContent& record) {
    if (!ValidBoard(record)) {
      Log::Warn("Dropped a Fortune88 coin board out of bounds: {}", json::Serialize(record));
      flags.bonus = false;
      return;
    }
    board_ = record;
  });
  session().On<F88ChooseItemMiniGameResultContent>(F88ChooseItemMiniGameResultCmdIndex, [this](const auto& record) {
    session().StopWatch();
    if (Fortune88CoinBoard* board = Fortune88CoinBoard::instance()) board->OnPicked(record);
  });
  session().onError.Connect(this, [this](const std::string&) {
    if (Fortune88CoinBoard* board = Fortune88CoinBoard::instance(); board && board->Refused()) session().StopWatch();
  });
}

void Fortune88Machine::Read(const Markup& markup) { fixedJackpot_ = markup.Bool("fixed-jackpot", false); }

void Fortune88Machine::BindControls() {
  BindTap(node(), "OnCredit", this, [this](Node& sender) {
    const std::optional<int> index = ParseNumber<int>(std::string_view(sender.name()).substr(6));
    if (index) ChooseCredit(*index);
  });
  BindTap(node(), "OnFortuneAuto", this, [this] { OnAutoButton(); });
  // A jackpot's counter counts its last stretch again.
  BindTap(node(), "OnF88Ticker", this, [this](Node& sender) {
    const std::optional<int> tier = ParseNumber<int>(std::string_view(sender.name()).substr(4));
    if (tier && *tier >= 0 && *tier < 4) node().Need<SLOTS::JackpotBoard>().CountAgain(*tier);
  });
  BindTap(node(), "OnMachine", this, [this](Node& sender) {
    const std::optional<int> index = ParseNumber<int>(std::string_view(sender.name()).substr(7));
    if (index) ChooseMachine(*index);
  });
}

void Fortune88Machine::OnStarted() {
  reels().Build(SLOTS::DroppingReels(kReels, kRows, 146, 124, 2200, 372, "f88_", 5, 10),
                Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, &Fortune88Machine::OnReelStopping);
  SetVisible(node(), "FireBow", false);
  FillSaveMeter();
  // Each machine of the choice bounces in turn to catch the eye, a second after the one before.
  Start(
      [this]() -> Task {
        for (int machine = 0; !chosen_; machine = (machine + 1) % 4) {
          co_await Seconds(kBounceEvery);
          if (chosen_) break;
          if (const Ref<Node> tile = node().Find("Intro/Machines/Machine" + std::to_string(machine)))
            PunchScale(*tile, 0.08f, 0.4f);
        }
      },
      "bounce");
}

void Fortune88Machine::ChooseMachine(int machine) {
  if (chosen_ || machine < 0 || machine > 3) return;
  chosen_ = true;
  screen().PlayTap();
  // Too few coins are told, and the machine is entered all the same.
  if (screen().Coins() < LeastCoins()) {
    screen().Show(SLOTS::PopupRole::MinimumCoins,
                  Tr("key_slot_Fortune88_MessageNotEnoughMinimumMoney", screen().Amount(LeastCoins())));
  }
  SetVisible(node(), "Loading", true);
  Start(
      [this, machine]() -> Task {
        co_await Seconds(1);
        SetVisible(node(), "Loading", false);
        static constexpr std::array<const char*, 4> kNames{"key_slot_Fortune88_Slot1", "key_slot_Fortune88_Slot2",
                                                           "key_slot_Fortune88_Slot3", "key_slot_Fortune88_Slot4"};
        SetText(node(), "Top/Machine", Tr(kNames[machine]));
        node().Need<SLOTS::SlotStartUp>().OnIntroPlay();
        StartTutorial();
      },
      "enter");
}

// The start.

void Fortune88Machine::OnLoggedIn() {
  bet_ = LadderOfConfig();
  ChooseCredit(0);
}

void Fortune88Machine::Resume() {
  const F88InfoFreeSpin& held = firstInfo_->ifs;
  if (held.fs <= 0) return;
  // The series' bet is the server's: it is set as it stands, not through the buttons and their coin tests.
  SLOTS::RestoreHeldBet(bet_, held.bm, held.ddc);
  screen().UpdateCoinAndLineUI();
  BetChanged();
  screen().SetGuiButtonState(false);
  const int spins = held.fs;
  Start(
      [this, spins]() -> Task {
        co_await Until([this] { return cycle().IsIdle(); });
        node().Need<SLOTS::FreeSpinSeries>().Granted(spins);
        co_await Seconds(2);
        cycle().Spin();
      },
      "held series");
}

void Fortune88Machine::StartTutorial() {
  tutorial_ = Service<KeyValueStore>().GetInt("key_show_tutorial", 0) == 0;
  if (!tutorial_) return;
  // The portal's hint over the spin button. Nothing here answers it; a portal that listens shows it.
  DuvEz::Instance().Notify(KeyAction::Tutorial_AddCheckpoint, &node().At("Bottom/Spin"), kSpinCheckpoint,
                           Tr("key_tutorial_spin_slot"));
  DuvEz::Instance().Notify(KeyAction::Tutorial_Show);
}

void Fortune88Machine::EndTutorial() {
  if (tutorial_) DuvEz::Instance().Notify(KeyAction::Tutorial_CompleteTutorial);
}

// The bet.

void Fortune88Machine::ChooseCredit(int index) {
  SLOTS::ChooseLevel(screen(), bet_, index, [this] { BetChanged(); });
}

void Fortune88Machine::BetChanged() {
  ShowCredits();
  ShowBetButtons();
  ShowTiers();
  reels().SetFillers(RunningSymbols(bet_.lineIndex()));
}

void Fortune88Machine::ShowCredits() {
  const int chosen = bet_.lineIndex();
  for (int i = 0; i < static_cast<int>(bet_.lineCounts().size()); ++i) {
    const std::string path = CreditPath(i);
    SetPicture(node(), path + "/Plate", i == chosen ? "f88_credit_on" : "f88_credit_off");
    SetPicture(node(), path + "/Icon", i <= chosen ? "f88_ingot_on" : "f88_ingot_off");
    SetText(node(), path + "/Text", std::to_string(bet_.lineCounts()[i]));
  }
  SetVisible(node(), "Bottom/Credits/All/Outline", chosen == kCredits - 1);
}

void Fortune88Machine::ShowBetButtons() { SLOTS::ShowUnitSteppers(node(), screen(), bet_, flags.free); }

void Fortune88Machine::ShowTiers() { node().Need<SLOTS::JackpotBoard>().MarkTier(); }

void Fortune88Machine::FillSaveMeter() { UpdateHappySave(save_); }

void Fortune88Machine::UpdateHappySave(int value) {
  SetText(node(), "Save/Text", std::to_string(value) + "/" + std::to_string(kSaveMost));
  const int third = kSaveMost / 3;
  const char* state = value < third ? "1" : value < 2 * third ? "2" : "3";
  if (const Ref<Animator> box = node().Find<Animator>("Save/Box")) box->SetTrigger(state);
}

void Fortune88Machine::OnAutoButton() {
  if (flags.free) {
    screen().ShowNotification(Tr("key_slot_Fortune88_NotifyAutoFreeSpin"));
    return;
  }
  screen().OnAutoSpin();
}

// The spin.

void Fortune88Machine::PrepareSpin() {
  Stop(kNotesTask);
  cells_->UnlightAll();
  SLOTS::ClearStripLine(node(), kReels);
  SetText(node(), "Strip/Amount", "");
  SetVisible(node(), "Strip", false);
  notes_.clear();
  awarded_ = 0;
  screen().Play("f88_spin");
  if (flags.free) {
    --flags.freeLeft;
    node().Need<SLOTS::FreeSpinSeries>().ShowCount(std::max(flags.freeLeft, 0));
  }
}

void Fortune88Machine::OnRefused() {
  // The reels stand again and the buttons come back; a series' next spin asks again.
  Stop(kNotesTask);
  if (flags.free) ++flags.freeLeft;
}

bool Fortune88Machine::ReadResult(const F88SpinSlotResultContent& record) {
  const std::optional<SLOTS::Board> board = ReadBoard(record.tr, World::Current().random());
  if (!board) {
    Log::Warn("Dropped a Fortune88 spin result whose reels name no symbols: {}", json::Serialize(record));
    return false;
  }
  result_ = record;
  result_.c = std::max<std::int64_t>(record.c, 0);
  result_.fs = GAMES::BoundedCount(record.fs, kMostFreeSpins, "the free spins of a Fortune88 result");
  result_.scl = GAMES::BoundedCount(record.scl, kReels, "the scatter reels of a Fortune88 result");
  if (result_.rd.size() > kMostWins) result_.rd.resize(kMostWins);
  landed_ = *board;
  return true;
}

void Fortune88Machine::OnReelStopping(int) {
  After(0.25, [this] { screen().Play(kSounds.reelStop); });
}

Task Fortune88Machine::Land() {
  // The first reel stops two seconds after the answer, the others 0.15 s apart.
  reels().Land(landed_, SLOTS::EvenStops(kReels, 2, 0.15));
  co_await Until([this] { return !reels().IsMoving(); });
  co_await Seconds(0.8);
  screen().Play("f88_spin_end");
  co_await Seconds(1);
  cells_->LightEvery(kWild);
  // Outside a series each wild sends a coin to the win plate; the spin that wins a series still does.
  if (!flags.free) {
    for (int column = 0; column < kReels; ++column) {
      for (int row = 0; row < kRows; ++row) {
        if (landed_.At(column, row) == kWild) CoinFly(column, row);
      }
    }
  }
  if (flags.jackpot) cells_->LightEvery(kBow);
  if (std::ranges::count(landed_.cells(), kScatter) > 0) screen().Play("f88_gong");
  const bool wasFree = flags.free;
  if (result_.fs >= 1 && result_.scl >= 3) {
    // The spin that wins a series is already part of it: no big win of its own.
    if (!flags.free) awarded_ = result_.fs;
    flags.free = true;
    flags.freeLeft = result_.fs;
    for (int column = 0; column < std::min(result_.scl, kReels); ++column) {
      for (int row = 0; row < kRows; ++row) {
        if (landed_.At(column, row) == kScatter) cells_->Light(column, row);
      }
    }
  } else if (flags.free) {
    flags.freeLeft = result_.fs;
  }
  notes_ = WinNotes(landed_, true);
  flags.won += result_.c;
  if (!wasFree && !flags.free) CheckBigWin();
  flags.showLines = result_.c >= 1 && !notes_.empty();
  if (result_.c >= 1 && !flags.bigWin) screen().Play("f88_win");
  ++save_;
  if (save_ > kSaveMost) save_ = 0;
  FillSaveMeter();
}

std::vector<SLOTS::SpinStage> Fortune88Machine::Stages() {
  return {
      BigWinStage(0.2),
      WinLabelStage(),
      {"notes", [this] { return flags.showLines; },
       [this]() -> Task {
         Start(ShowNotes(), kNotesTask);
         co_return;
       }},
      {"coin board", [this] { return flags.bonus; }, [this] { return CoinBoard(); }},
      {"fire bow", [this] { return flags.jackpot; }, [this] { return FireBow(); }},
      {"fixed jackpot", [this] { return fixedJackpot_ && !flags.bigWin; }, [this] { return FixedJackpot(); }},
      {"free spins", [this] { return awarded_ > 0; },
       [this]() -> Task {
         const int spins = std::exchange(awarded_, 0);
         screen().Play("f88_scatter_start");
         // The dialog shakes the reels with the jackpot's setting, but not in the first play's tutorial.
         Node& frame = node().At("Frame");
         if (SLOTS::WinSettingsOf(Config()).jackpot.IsShake && !tutorial_)
           Shake(frame, Vec3(12, 12, 0), kFreeDialogShake);
         co_await node().Need<SLOTS::FreeSpinSeries>().Won(spins);
         KillTweens(frame);
       }},
      FreeEndStage(),
  };
}

std::optional<double> Fortune88Machine::NextSpinAfter() {
  EndTutorial();
  return SlotMachine::NextSpinAfter();
}

void Fortune88Machine::OnIdle() {
  // The cycle stops with a feature open only when a refusal cut it short.
  if (flags.bonus) flags.bonus = false;
  SlotMachine::OnIdle();
  ShowBetButtons();
}

// The series' marker drops in beside the reels while it runs, and goes up and away when it ends.
void Fortune88Machine::OnFreeStarted(int) {
  const Ref<Node> marker = node().Find("FreeMarker");
  if (!marker) return;
  Stop("marker gone");
  KillTweens(*marker);
  marker->SetPosition(kMarkerRest + kMarkerRise);
  marker->SetActive(true);
  MoveTo(*marker, kMarkerRest, 1).Eased(Ease::OutExpo);
}

void Fortune88Machine::OnFreeEnded() {
  screen().Play("f88_scatter_end");
  if (const Ref<Node> marker = node().Find("FreeMarker"); marker && marker->active()) {
    KillTweens(*marker);
    marker->SetPosition(kMarkerRest + kMarkerRise);
    After(4, [this] { SetVisible(node(), "FreeMarker", false); }, "marker gone");
  }
}

// The win notes: each symbol's ways on the mini grid under the reels, one after another until the next spin.

Task Fortune88Machine::ShowNotes() {
  if (notes_.empty()) co_return;
  SetVisible(node(), "Strip", true);
  for (;;) {
    for (const WinNote& note : notes_) {
      ShowNote(note);
      co_await Seconds(kNoteSeconds);
      cells_->UnlightAll();
      co_await Seconds(0.5);
    }
  }
}

void Fortune88Machine::ShowNote(const WinNote& note) {
  cells_->UnlightAll();
  for (int column = 0; column < kReels; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const int cell = landed_.At(column, row);
      const bool lit = column < note.columns && (cell == note.symbol || (cell == kWild && column > 0));
      if (lit) cells_->Light(column, row);
      // The strip's map of the reels marks the same cells.
      SetPicture(node(), "Strip/Map/Cell" + std::to_string(column) + std::to_string(row),
                 lit ? "f88_map_on" : "f88_map_off");
    }
  }
  const std::int64_t coins =
      std::int64_t{PayWinning(note.symbol, note.columns, bet_.lineIndex())} * note.ways * bet_.BetPerLine();
  SLOTS::ShowStripLine(node(), note.columns, "f88_symbol_" + std::to_string(note.symbol),
                       std::to_string(note.ways) + kLineSuffix, kReels);
  SetText(node(), "Strip/Amount", screen().Amount(coins));
}

// The fire bow: two seconds after the reels' presentation the jackpot box shakes a second, glows two and a half, and
// opens on the server's amount.

Task Fortune88Machine::FireBow() {
  Stop(kNotesTask);
  co_await Seconds(2);
  Node& box = node().At("FireBow");
  box.SetActive(true);
  SetVisible(box, "Halo", false);
  if (const Ref<Animator> anim = box.Find<Animator>("Box")) anim->SetTrigger("firebow");
  screen().Play("f88_bow_shake");
  co_await Seconds(1);
  SetVisible(box, "Halo", true);
  co_await Seconds(2.5);
  box.SetActive(false);
  Start(FireBowNotice(), kFireBowNoticeTask);
  co_await node().Need<SLOTS::JackpotBoard>().ShowWon(flags.jackpotWon);
  Stop(kFireBowNoticeTask);
  flags.jackpot = false;
  screen().UpdateWiningAmount();
}

Task Fortune88Machine::FireBowNotice() {
  // The dialog's notice counts from a second below the dialog's time: that number stands a second, then runs down as
  // the dialog goes. The dialog has put up its own count by the next frame.
  co_await NextFrame();
  const std::string text = Tr(kFireBowCountdown);
  const double seconds = Profile().features.jackpots.dialogSeconds - 1;
  SLOTS::SlotNotices& notices = screen().notices();
  notices.Clear();
  notices.Show(notices.CountText(text, " " + std::to_string(static_cast<int>(seconds))), 1);
  co_await Seconds(1);
  // Closed by its button meanwhile, the dialog has taken its notice with it.
  const Ref<Node> close = node().Find("Jackpot/Close");
  if (!close || !close->IsActive()) co_return;
  notices.Clear();
  notices.Countdown(text, seconds);
}

// The coin board that the server pushed before the reels landed.

Task Fortune88Machine::CoinBoard() {
  Stop(kNotesTask);
  Fortune88CoinBoard* board = Fortune88CoinBoard::instance();
  if (!board || !board_) {
    flags.bonus = false;
    co_return;
  }
  const bool wasAuto = screen().IsAutoSpin();
  co_await board->Play(*std::exchange(board_, std::nullopt));
  const std::int64_t won = board->won();
  flags.bonus = false;
  if (won > 0) {
    flags.won += won;
    screen().UpdateWiningAmount();
  }
  if (wasAuto) screen().SetAutoSpin(true);
}

// The fixed jackpot's dialog, when the scene has armed it: its amount joins the win shown, once.

Task Fortune88Machine::FixedJackpot() {
  fixedJackpot_ = false;
  Stop(kNotesTask);
  Node& dialog = node().At("FixedJackpot");
  dialog.SetActive(true);
  if (const Ref<ParticleEmitter> coins = dialog.Find<ParticleEmitter>("Coins")) coins->Play();
  flags.won += kFixedJackpot;
  screen().UpdateWiningAmount();
  GAMES::CountingLabel::On(*dialog.FindNamed("Amount")).Count(0, kFixedJackpot, 1);
  co_await Seconds(kFixedJackpotSeconds);
  if (const Ref<ParticleEmitter> coins = dialog.Find<ParticleEmitter>("Coins")) coins->Stop();
  dialog.SetActive(false);
}

// The coin from a wild: one of fifteen, by its cell, along a curve up and over to the win plate.

void Fortune88Machine::CoinFly(int column, int row) {
  const int index = column >= 0 && column < kReels && row >= 0 && row < kRows ? column * kRows + row : 0;
  const Ref<Node> coin = node().Find("CoinFlights/Coin" + std::to_string(index));
  if (!coin) return;
  const Vec3 from = reels().CellAt(column, row).WorldPosition();
  const Vec3 to = node().At("WinPlate").WorldPosition();
  const Vec3 lift(0, 220, 0);
  KillTweens(*coin);
  coin->SetWorldPosition(from);
  coin->SetActive(true);
  FollowPath(*coin, CubicCurve(from, from + lift, to + lift, to), kCoinFlight, {.space = Space::World});
  screen().Play("f88_bat_fly");
  After(kCoinFlight, [this, index] { SetVisible(node(), "CoinFlights/Coin" + std::to_string(index), false); });
}

void Fortune88Machine::SendPick(int index) {
  // The board holds every other coin until this answer: one lost ends in the lost connection's popup.
  session().Send(F88ChooseItemMiniGameCmdIndex, F88ChooseItemMiniGameContent{.itx = index});
  session().WatchAnswer();
}

ZUVI_SCRIPT(Fortune88Machine)

}  // namespace ZUVI::XARN::FORTUNE88
