#include "games/slots/zarodididudi/zarodididudi_machine.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/zarodididudi/zarodididudi_mini_game.h"
#include "games/slots/zarodididudi/zarodididudi_profile.h"
#include "xarn/config/games_config.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::ZARODIDIDUDI {
namespace {

constexpr char kWaysTask[] = "ways";
constexpr char kAutoOff[] = "key_slot_raviri88_message_notify_auto_off_effect";
constexpr char kMinimumCoins[] = "key_slot_raviri88_message_not_enough_minimum_money";
constexpr char kSeriesCountdown[] = "key_slot_raviri88_message_notify_auto_free_spin";
constexpr std::array<std::string_view, kSymbolCount> kTriggers{
    "Wild", "Scatter", "PhungVang", "ThuyenVang", "RuaVang", "ThoiVang", "DongVang", "Bonus", "NoHu"};

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.ZarodIdidudi; }

SLOTS::MachineProfile Profile() {
  const SLOTS::WinSettings wins = SLOTS::WinSettingsOf(Config());
  SLOTS::FeatureProfiles features = SLOTS::StandardFeatures(wins, kRate);
  // A win counts by its exact ratio to the bet: 12.5 times the bet counts 10 s.
  SLOTS::CountByRatio(features.popups, wins);
  features.popups.countdown = features.jackpots.countdown = kAutoOff;
  // The tiers' labels count straight to each amount of the server, in three seconds.
  features.jackpots.counting = SLOTS::JackpotCounting::Straight;
  // The super win shakes the machine's camera while it counts.
  features.popups.superShakes = true;
  features.popups.shakePastCount = 0;
  // The jackpot counts for its configured time, and its dialog stays and shakes the machine a second more.
  features.jackpots.countSeconds = static_cast<double>(wins.jackpot.DurationCountDown);
  features.jackpots.dialogSeconds = features.jackpots.shakeSeconds = features.jackpots.countSeconds + 1;
  SLOTS::FreeSpinProfile& free = features.freeSpins;
  // Three cards, and no choice made for the player: the cards wait for a tap.
  free.types = 3;
  free.choiceSeconds = 0;
  free.introSeconds[0] = free.introSeconds[1] = 0;
  free.introSeconds[2] = 1;
  free.startButton = free.startsByItself = true;
  // The count stands half a second less than the series' countdown, which starts with the choice's firework.
  free.endSeconds = static_cast<double>(wins.free.DurationCountDown);
  free.countSeconds = std::max(free.endSeconds - 0.5, 0.5);
  free.afterCount = 0;
  free.countsUp = false;  // the spins won show as a number at once
  free.nothingWonInPanel = true;
  free.spinIcon = "Bottom/Spin/Label";
  free.endNotice = kAutoOff;
  // Before the first free spin, after the choice and at a series resumed on entry, the machine's own notice counts
  // down to it from the firework, or from the entry.
  free.ownCountNotice = true;
  free.nothingWon = "key_slot_raviri88_fs_good_luck";
  free.soundBegin = kZarodSounds.freeSpinBegin;
  free.soundCount = ZarodIdidudiSound::soundBoom;
  features.feeds.honourKeys = {"key_slot_raviri88_vinhdanh_minigame", "key_slot_raviri88_vinhdanh_freespin",
                               "key_slot_raviri88_vinhdanh_win_normal", "key_slot_raviri88_vinhdanh_win_medium",
                               "key_slot_raviri88_vinhdanh_win_large"};
  return {.sounds = kZarodSounds,
          .session = {.watchSpins = false,
                      .host = {.sound = GAMES::SoundOwner::Host,
                               .elsewhere = GAMES::ElsewhereLogout::AtOnce,
                               .offline = GAMES::OfflineLeave::Disconnect},
                      .lateAnswerHidesPopup = true},
          .startUp = {.startSound = "zd_halo"},
          .features = std::move(features),
          .tiers = SLOTS::TiersOf(wins),
          .rate = kRate,
          .nextSpinSeconds = kNextSpin,
          .leastCoinsAtPlay = false};
}

}  // namespace

void ZarodIdidudiMachine::OnInstanceCreated() {
  XarnGameEventManager::Instance().RemoveAllCommand();
  // A level's value multiplies the bet; the request names the level by its place, from 1.
  bet_ = SLOTS::BetLadder(Config().ListItemBet, Config().ListBet, SLOTS::LadderDdc::Level);
  bet_.SetTests({.choose = SLOTS::CoinTest::AtMost,
                 .spin = SLOTS::CoinTest::Below,
                 .lower = SLOTS::CoinTest::Below,
                 .minimum = kLeastCoinsToSpin});
  cells_.emplace(reels(), SLOTS::CellLightProfile{.trigger =
                                                      [](int symbol) {
                                                        return symbol >= 0 && symbol < kSymbolCount
                                                                   ? std::string(kTriggers[symbol])
                                                                   : std::string();
                                                      },
                                                  .frame = "Glow",
                                                  .frameless = {kScatter, kBonus, kJackpot}});
  const std::vector<std::string> betControls{"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus",
                                             "Bottom/Bet/Plus",    "Bottom/Max",        "Bottom/Lines/Open",
                                             "Bottom/Bet/Open"};
  std::vector<std::string> controls = betControls;
  controls.insert(controls.end(), {"Bottom/Spin", "Top/Help"});
  Setup(Profile(),
        {.keys = {.autoOn = "key_slot_raviri88_message_notify_on_auto_spin",
                  .autoOff = "key_slot_raviri88_message_notify_off_auto_spin",
                  .stepDown = "key_slot_raviri88_message_notify_decrease_bet_money",
                  .notEnoughToPlay = "key_slot_raviri88_message_not_enough_money_to_play",
                  .notEnoughToBet = "key_slot_raviri88_message_not_enough_money_to_bet",
                  .minimumCoins = kMinimumCoins},
         .controls = std::move(controls),
         .betControls = betControls,
         .noticeStyle = {.dropsFraction = true},
         .amountSeconds = 1,
         .leastCoins = std::max<std::int64_t>(Config().MinXuPlayGame, 0),
         .noticeEachStep = true,
         .back = SLOTS::BackButton::Ask,
         .dropsIn = {SLOTS::PopupRole::Disconnect, SLOTS::PopupRole::Leave},
         .max = SLOTS::MaxBet::CoveredBet},
        {.clearWins = [this] { cells_->UnlightAll(); }}, bet_);
  node().Need<SLOTS::SlotPages>().Setup({.game = XarnGameType::ZarodIdidudi,
                                         .payTable = "",
                                         .tutorialPages = 5,
                                         .fit = {.narrowAspect = 16.f / 9,
                                                 .left = 1.f / 6,
                                                 .top = 0.25f,
                                                 .right = 1.f / 6,
                                                 .bottom = 0.25f,
                                                 .insideScale = Vec2(0.68f)},
                                         .noRules = SLOTS::NoRulesPage::Tutorial},
                                        {.tap = [this] { screen().PlayTap(); }});
  ShowLevelsInRules();
  RegisterCommands();
}

Ref<Node> ZarodIdidudiMachine::RulesPart(int page, const std::string& name) const {
  const Ref<Node> at = node().Find("Help/Box/PanelScroll/Content/Page" + std::to_string(page));
  return at ? at->FindNamed(name) : Ref<Node>();
}

void ZarodIdidudiMachine::ShowPickRatesInRules() {
  for (std::size_t place = 0; place < kinds_.size(); ++place) {
    const Ref<Node> rate = RulesPart(3, "PickRate" + std::to_string(place));
    if (!rate) continue;
    SetPicture(*rate, "Icon", "zd_item_" + std::to_string(kinds_[place]));
    SetText(*rate, "Rate", "x" + std::to_string(kinds_[place]));
  }
}

void ZarodIdidudiMachine::ShowLevelsInRules() {
  // The rules' first page: each level's value, and what the phoenix, the best symbol, pays a way at it.
  const std::vector<int>& levels = Config().ListItemBet;
  for (int level = 0; level < kLevels; ++level) {
    const Ref<Node> card = RulesPart(0, "Level" + std::to_string(level));
    if (!card) continue;
    const bool known = level < static_cast<int>(levels.size());
    card->SetActive(known);
    if (!known) continue;
    SetText(*card, "Value", std::to_string(levels[static_cast<std::size_t>(level)]));
    SetText(*card, "Rate", "x" + std::to_string(PayOf(kPlainFirst, level)));
  }
}

void ZarodIdidudiMachine::RegisterCommands() {
  session().On<ZarodIdidudiApplyFirstSlotInfoContent>(SLOTS::LineSlotCmd::kFirstInfo, [this](const auto& record) {
    if (record.ifs.fs < 0 || record.ifs.bm < 0 || record.ifs.fstyp < -1 || record.ifs.fstyp > 3) {
      Log::Warn("ZarodIdidudi dropped a first info out of its bounds: {}", json::Serialize(record));
      firstInfo_ = ZarodIdidudiApplyFirstSlotInfoContent{};
      return;
    }
    firstInfo_ = record;
    // The pick's prizes, and the rules' page of them, follow the server's order of the kinds, when it names the four.
    if (IsValidKinds(record.ing)) kinds_ = record.ing;
    ShowPickRatesInRules();
  });
  OnResult<ZarodIdidudiSpinSlotResultContent>(SLOTS::LineSlotCmd::kSpinResult,
                                              [this](const auto& record) { return ReadResult(record); });
  session().On<ZarodIdidudiStartMiniGameResultContent>(SLOTS::LineSlotCmd::kBonusStart, [this](const auto& record) {
    if (!waitingPick_) return Log::Warn("ZarodIdidudi's pick was opened with none asked for");
    session().StopWatch();
    if (record.micoin < 0) {
      pickRefused_ = true;
      return Log::Warn("ZarodIdidudi dropped a pick of a base amount below nothing");
    }
    pickBase_ = record.micoin;
  });
  session().On<ZarodIdidudiChooseItemMiniGameResultContent>(SLOTS::LineSlotCmd::kBonusPick, [](const auto& record) {
    if (ZarodIdidudiMiniGame* pick = ZarodIdidudiMiniGame::instance()) pick->OnPicked(record);
  });
  session().On<ZarodIdidudiChooseFreeSpinTypeResultContent>(
      ZarodIdidudiCmdIndex::ZarodIdidudiChooseFreeSpinTypeCmdIndex, [this](const auto& record) {
        // The first answer to a choice counts; a second one, or one to no choice, is dropped.
        if (!std::exchange(choosing_, false)) return Log::Warn("ZarodIdidudi dropped a free-spin type it did not ask");
        session().StopWatch();
        if (!FreeSpinsOf(record.fstyp) || record.fs < 1) {
          Log::Warn("ZarodIdidudi dropped a free-spin type it cannot play: {}", json::Serialize(record));
          return node().Need<SLOTS::FreeSpinSeries>().Granted(0);
        }
        result_.fstyp = record.fstyp;
        inSeries_ = true;
        seriesSpins_ = record.fs;
        Start(EndChoice(record.fstyp, record.fs), kChoiceTask);
      });
  session().onError.Connect(this, [this](const std::string&) {
    // A refused coin leaves the pick as the server holds it.
    if (ZarodIdidudiMiniGame* pick = ZarodIdidudiMiniGame::instance()) pick->Refused();
    if (!waitingPick_) return;
    pickRefused_ = true;
    session().StopWatch();
  });
}

void ZarodIdidudiMachine::OnStarted() {
  reels().Build(ZarodReels(), Random(World::Current().random().Next()));
  reels().onReelStopping.Connect(this, [this](int) { screen().Play(sounds().reelStop); });
  // The room the machine is given names the round from entry on, before any spin.
  XarnDetailsEventListener::Instance().onRoomAdded.Connect(this, [this](int room) {
    if (room > 0) SetText(node(), screen().profile().labels.matchId, "#" + std::to_string(room));
  });
}

void ZarodIdidudiMachine::SendPick(int index) {
  session().Send(SLOTS::LineSlotCmd::kBonusPick, ZarodIdidudiChooseItemMiniGameContent{.itx = index});
}

// A choice whose answer is lost would hold the cards for good: the answer watch opens the lost connection, which leads
// out, and the next entry deals the choice again. An answer that comes late takes the popup away.
void ZarodIdidudiMachine::SendFreeChoice(int type) {
  choosing_ = true;
  if (session().Send(ZarodIdidudiCmdIndex::ZarodIdidudiChooseFreeSpinTypeCmdIndex,
                     ZarodIdidudiChooseTypeFreeSpinContent{.fstyp = type})) {
    session().WatchAnswer();
  }
}

// The start.

void ZarodIdidudiMachine::Resume() {
  const ZarodIdidudiInfoFreeSpin& held = firstInfo_->ifs;
  // A held bet names its level by the level's value.
  const std::optional<int> level = ParseNumber<int>(held.ddc);
  if (level && *level >= 10) RestoreBet(*level, held.bm);
  screen().UpdateCoinAndLineUI();
  BetChanged();
  node().Need<SLOTS::JackpotBoard>().MarkTier();
  SLOTS::FreeSpinSeries& series = node().Need<SLOTS::FreeSpinSeries>();
  if (held.fstyp == ZarodIdidudiFreeSpinType::FREE_SPIN_TYPE_CHOOSE) {
    screen().SetGuiButtonState(false);
    return series.ChooseFromIdle();
  }
  if (held.fs >= 1 && FreeSpinsOf(held.fstyp)) {
    result_.fstyp = held.fstyp;
    inSeries_ = true;
    seriesSpins_ = held.fs;
    screen().SetGuiButtonState(false);
    CountDownToSeries();
    return series.Granted(held.fs);
  }
  if (screen().Coins() < Config().MinXuPlayGame && !Tr(kMinimumCoins).empty()) {
    screen().Show(SLOTS::PopupRole::Error, Tr(kMinimumCoins, Config().MinXuPlayGame * kRate));
  }
}

void ZarodIdidudiMachine::BetChanged() { ShowLevel(); }

void ZarodIdidudiMachine::ShowLevel() {
  const Ref<Node> levels = node().Find("Frame/Levels");
  for (int level = 0; levels && level < kLevels; ++level) {
    if (const Ref<Node> mark = levels->FindNamed("Level" + std::to_string(level))) {
      mark->SetActive(level == bet_.lineIndex());
    }
  }
}

// The spin.

void ZarodIdidudiMachine::PrepareSpin() {
  // A count shown before this spin, as a held series comes back, is spent by it.
  countShown_ = false;
  Stop(kWaysTask);
  node().Need<SLOTS::WinPopups>().Hide();
  flags.bigWin = flags.superBigWin = false;
  flags.showLines = false;
  cells_->UnlightAll();
  for (const char* text : {"Strip/Ways", "Strip/Text"}) SetText(node(), text, "");
  for (int icon = 0; icon < kReels; ++icon) SetVisible(node(), "Strip/Icons/Icon" + std::to_string(icon), false);
  SetVisible(node(), "Strip/Title", true);
  ways_.clear();
  chooseDue_ = spinsAgain_ = false;
  screen().Play(ZarodIdidudiSound::soundSpin);
  if (flags.free) {
    --flags.freeLeft;
    node().Need<SLOTS::FreeSpinSeries>().ShowCount(std::max(flags.freeLeft, 0));
  }
}

bool ZarodIdidudiMachine::ReadResult(const ZarodIdidudiSpinSlotResultContent& record) {
  const std::optional<SLOTS::Board> board = ReadBoard(record.tr, World::Current().random());
  if (!board || !IsValid(record)) {
    Log::Warn("ZarodIdidudi dropped a spin result it cannot show: {}", json::Serialize(record));
    return false;
  }
  result_ = record;
  board_ = *board;
  return true;
}

Task ZarodIdidudiMachine::Land() {
  reels().Land(board_, SLOTS::EvenStops(kReels, kFirstStop, kStopStep));
  co_await Until([this] { return !reels().IsMoving(); });
  co_await Seconds(kLandPause);
  Evaluate();
}

void ZarodIdidudiMachine::Evaluate() {
  ways_ = WaysOf(board_);
  const auto count = [this](int symbol) { return std::ranges::count(board_.cells(), symbol); };
  if (count(kJackpot) >= kFeatureCount) cells_->LightEvery(kJackpot);
  // Three bonus symbols start the pick, in a free series too.
  if (Config().EnableMiniGame && count(kBonus) >= kFeatureCount) {
    flags.bonus = true;
    cells_->LightEvery(kBonus);
  }
  if (result_.scl >= kFeatureCount) {
    flags.showLines = false;
    for (int column = 0; column < kReels; ++column) {
      for (int row = 0; row < kRows; ++row) {
        if (board_.At(column, row) != kScatter) continue;
        cells_->LightPlain(column, row);
        screen().Play(ZarodIdidudiSound::soundGong);
      }
    }
    // Three again in a series add the spins of its type; out of one, the cards come.
    if (inSeries_ && result_.fs > 0 && FreeSpinsOf(result_.fstyp)) {
      spinsAgain_ = true;
    } else if (!inSeries_) {
      chooseDue_ = true;
    }
  }
  if (flags.free) flags.freeLeft = result_.fs;
  flags.won += result_.c;
  flags.showLines = result_.c >= 1 && !ways_.empty();
  CheckBigWin();
}

Task ZarodIdidudiMachine::ShowWays(bool once) {
  screen().Play(sounds().winLine);
  // Each row of the first reel in turn: its ways lit and named, or a short pause for a row that counts none.
  const std::vector<ZarodWay> rows = WayRowsOf(board_);
  do {
    for (const ZarodWay& way : rows) {
      if (way.ways < 1) {
        co_await Seconds(kEmptyWay);
        continue;
      }
      for (int column = 0; column < kReels; ++column) {
        for (int row = 0; row < kRows; ++row) {
          const int shown = board_.At(column, row);
          if (shown == way.symbol || shown == kWild) cells_->Light(column, row);
        }
      }
      const std::int64_t coins = std::int64_t{PayOf(way.symbol, bet_.lineIndex())} * way.ways * bet_.BetPerLine();
      SetVisible(node(), "Strip/Title", false);
      SetText(node(), "Strip/Ways", std::to_string(way.ways) + (way.ways > 1 ? " Lines" : " Line"));
      for (int icon = 0; icon < kReels; ++icon) {
        const std::string path = "Strip/Icons/Icon" + std::to_string(icon);
        SetVisible(node(), path, true);
        SetPicture(node(), path, "zd_symbol_" + std::to_string(way.symbol));
      }
      SetText(node(), "Strip/Text", screen().Amount(coins));
      co_await Seconds(kWayShown);
      cells_->UnlightAll();
      co_await Seconds(kWayGap);
    }
  } while (!once);
}

Task ZarodIdidudiMachine::OpenPick() {
  pickBase_.reset();
  pickRefused_ = false;
  waitingPick_ = true;
  session().Send(SLOTS::LineSlotCmd::kBonusStart, json::Object{});
  session().WatchAnswer();
  co_await Until([this] { return pickBase_.has_value() || pickRefused_; });
  waitingPick_ = false;
  if (std::exchange(pickRefused_, false) || !ZarodIdidudiMiniGame::instance()) {
    Log::Warn("ZarodIdidudi's pick was refused: the spin that dealt it ends");
    flags.bonus = false;
    co_return;
  }
  Stop(kWaysTask);
  co_await ZarodIdidudiMiniGame::instance()->Play(*std::exchange(pickBase_, std::nullopt));
  flags.bonus = false;
}

Task ZarodIdidudiMachine::EndChoice(int type, int spins) {
  // The chosen card turns with an explosion; a second later the other two turn too, and a firework goes up before the
  // count of the spins won comes.
  Node& choice = node().At("FreeChoice");
  screen().Play(ZarodIdidudiSound::soundBoom);
  const auto turn = [&choice](int card) {
    if (const Ref<Node> found = choice.FindNamed("Type" + std::to_string(card))) {
      RotateTo(*found, Vec3{0, 90, 0}, kCardTurn);
    }
  };
  turn(type);
  if (const Ref<Node> boom = choice.FindNamed("Boom" + std::to_string(type))) {
    boom->SetActive(true);
    PunchScale(*boom, 0.6f, 0.5f);
  }
  co_await Seconds(kOthersTurnAfter);
  for (int card = 1; card <= 3; ++card) {
    if (card != type) turn(card);
  }
  co_await Seconds(kFireworkAfter);
  SetVisible(choice, "Box/Firework", true);
  if (const Ref<ParticleEmitter> sparks = choice.Find<ParticleEmitter>("Firework")) sparks->Play();
  CountDownToSeries();
  co_await Seconds(kCountAfterFirework);
  for (int card = 1; card <= 3; ++card) {
    if (const Ref<Node> found = choice.FindNamed("Type" + std::to_string(card))) found->SetRotation(Vec3{0, 0, 0});
    if (const Ref<Node> boom = choice.FindNamed("Boom" + std::to_string(card))) boom->SetActive(false);
  }
  SetVisible(choice, "Box/Firework", false);
  node().Need<SLOTS::FreeSpinSeries>().Granted(spins);
}

void ZarodIdidudiMachine::CountDownToSeries() {
  // It counts the series' whole countdown; the count of the spins won comes into it, and the first spin after it.
  const double seconds = static_cast<double>(SLOTS::WinSettingsOf(Config()).free.DurationCountDown);
  screen().ShowTimeCountdownNotification(Tr(kSeriesCountdown), std::max(seconds, 1.0));
}

void ZarodIdidudiMachine::OnFreeStarted(int) {
  countShown_ = true;
  // The count comes in from four times its size.
  if (const Ref<Node> count = node().Find("FreeCount/Box/Count")) {
    count->SetScale(4);
    ScaleTo(*count, 1, 0.25f).Eased(Ease::InBack);
  }
}

Task ZarodIdidudiMachine::SpinsAgain(int spins) {
  // A firework first, then the spins won again come in from four times their size, and stay a moment.
  Node& popup = node().At("FreeAgain");
  popup.SetActive(true);
  SetVisible(popup, "Box/Count", false);
  SetVisible(popup, "Box/Title", false);
  if (const Ref<ParticleEmitter> sparks = popup.Find<ParticleEmitter>("Firework")) sparks->Play();
  screen().Play(ZarodIdidudiSound::soundBoom);
  co_await Seconds(kCountAfterFirework);
  if (const Ref<ParticleEmitter> sparks = popup.Find<ParticleEmitter>("Firework")) sparks->Stop();
  SetVisible(popup, "Box/Title", true);
  SetVisible(popup, "Box/Count", true);
  SetText(popup, "Box/Count", std::to_string(spins));
  popup.At("Box/Count").SetScale(4);
  ScaleTo(popup.At("Box/Count"), 1, 0.25f).Eased(Ease::InBack);
  co_await Seconds(kPopupSpins);
  popup.SetActive(false);
  node().Need<SLOTS::FreeSpinSeries>().ShowCount(flags.freeLeft);
}

Task ZarodIdidudiMachine::FreeSpins() {
  // One continuation each: the spins won again and the end of the series go on with the cycle's own next spin.
  if (std::exchange(chooseDue_, false)) {
    Stop(kWaysTask);
    co_await node().Need<SLOTS::FreeSpinSeries>().Choose();
  } else if (std::exchange(spinsAgain_, false)) {
    seriesSpins_ += *FreeSpinsOf(result_.fstyp);
    co_await SpinsAgain(*FreeSpinsOf(result_.fstyp));
  } else if (flags.freeLeft < 1) {
    // The end panel says how many spins the series played, those it won again too.
    SetText(node(), "FreeEnd/Box/Footer", Tr("key_slot_raviri88_free_spin_info_footer_outtro", seriesSpins_));
    co_await node().Need<SLOTS::FreeSpinSeries>().End();
  }
}

std::vector<SLOTS::SpinStage> ZarodIdidudiMachine::Stages() {
  return {BigWinStage(0.5),
          WinLabelStage(),
          {"ways", [this] { return flags.showLines || flags.free || screen().IsAutoSpin(); },
           [this]() -> Task {
             // By hand the ways go round until the next spin, whatever comes after them; a spin that goes on by
             // itself waits for one pass of them, win or not, with no feature to come.
             const bool goesOn = (flags.free || screen().IsAutoSpin()) && !flags.bonus && !flags.jackpot;
             if (goesOn) {
               co_await ShowWays(true);
             } else if (flags.showLines) {
               Start(ShowWays(false), kWaysTask);
             }
           }},
          JackpotStage(0.5),
          {"pick", [this] { return flags.bonus; }, [this] { return OpenPick(); }},
          {"free spins", [this] { return chooseDue_ || (flags.free && (spinsAgain_ || flags.freeLeft < 1)); },
           [this] { return FreeSpins(); }}};
}

std::optional<double> ZarodIdidudiMachine::NextSpinAfter() {
  // The count of the spins won ends by asking for the first of them at once.
  if (std::exchange(countShown_, false) && flags.free && flags.freeLeft >= 1) return 0.0;
  if (flags.free) return flags.freeLeft >= 1 ? std::optional(kNextSpin) : std::nullopt;
  if (!screen().IsAutoSpin()) return std::nullopt;
  screen().SetBetButtonState(true);
  return kNextSpin;
}

void ZarodIdidudiMachine::OnFreeEnded() { inSeries_ = false; }

void ZarodIdidudiMachine::OnIdle() {
  if (flags.bonus || (!flags.free && inSeries_)) {
    Log::Warn("ZarodIdidudi's spin cycle ended with a feature open: it is closed");
    flags.bonus = inSeries_ = false;
  }
  screen().OnSpinComplete();
}

ZUVI_SCRIPT(ZarodIdidudiMachine)

}  // namespace ZUVI::XARN::ZARODIDIDUDI
