#include "games/slots/lockitlink/lockitlink_table.h"

#include <algorithm>

#include "base/log.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "games/slots/kit/jackpot_board.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/slot_start_up.h"
#include "games/slots/kit/win_popups.h"
#include "games/slots/lockitlink/lockitlink_game.h"
#include "games/slots/lockitlink/lockitlink_login.h"
#include "games/slots/lockitlink/lockitlink_slots.h"
#include "xarn/config/games_config.h"
#include "xarn/state/user_manager.h"

namespace ZUVI::XARN::LOCKITLINK {
namespace {

constexpr char kSpinLabel[] = "Bottom/Spin/Label";
constexpr char kSpinKey[] = "key_slot_lockitlink_button_spin";
constexpr char kFreeMessage[] = "key_slot_lockitlink_free_spin_starts_in";
constexpr char kUserKind[] = "key_lockitlink_user_kind_";
/// The host's data service: information about a user.
constexpr int kUserInfo = 5001;

const XarnBaseConfig& Config() { return Service<XarnGameConfigManager>().Config.LockItLink; }
const XarnBaseLineConfig& WinConfig() { return Service<XarnGameConfigManager>().Config.ThanTai; }
LockItLinkSlots& Slots() { return *LockItLinkSlots::instance(); }
SLOTS::SlotSession& Session() { return LockItLinkLogin::instance()->session(); }

const SLOTS::ScreenKeys kKeys{.autoOn = "key_slot_lockitlink_message_notify_on_auto_spin",
                              .autoOff = "key_slot_lockitlink_message_notify_off_auto_spin",
                              .stepDown = "key_slot_lockitlink_message_notify_decrease_bet_money",
                              .notEnoughToPlay = "key_slot_lockitlink_message_not_enough_money_to_bet",
                              .notEnoughToBet = "key_slot_lockitlink_message_not_enough_money_to_bet",
                              .minimumCoins = "key_slot_lockitlink_message_not_enough_minimum_money"};
constexpr char kAutoOffForFeature[] = "key_slot_lockitlink_message_notify_auto_off_effect";

std::vector<int> BetAmounts() {
  std::vector<int> amounts;
  for (const int amount : Config().ListBet) {
    if (amount > 0) amounts.push_back(amount);
  }
  return amounts.empty() ? std::vector<int>{5, 10, 20, 50, 100, 200, 500} : amounts;
}

}  // namespace

SLOTS::SlotScreen& LockItLinkTable::screen() const { return node().Need<SLOTS::SlotScreen>(); }
SLOTS::SlotFeeds& LockItLinkTable::feeds() const { return node().At<SLOTS::SlotFeeds>("Side"); }

void LockItLinkTable::OnInstanceCreated() {
  bet_ = SLOTS::BetLadder({kBetRate}, BetAmounts());
  SetUpScreen();
  SetUpStart();
  SetUpFeatures();
}

void LockItLinkTable::SetUpScreen() {
  // A stake equal to the coins may be chosen and spun; below a thousand coins nothing is spun, free spins aside.
  bet_.SetTests({.choose = SLOTS::CoinTest::AtMost,
                 .spin = SLOTS::CoinTest::AtMost,
                 .lower = SLOTS::CoinTest::AtMost,
                 .minimum = kLeastCoins});
  std::vector<std::string> betControls{"Bottom/Bet/Minus", "Bottom/Bet/Plus", "Bottom/Max"};
  std::vector<std::string> controls = betControls;
  controls.insert(controls.end(), {"Bottom/Spin", "Top/PayTable", "Top/Help"});
  screen().Setup({.labels = {.lines = ""},
                  .keys = kKeys,
                  .controls = std::move(controls),
                  .betControls = std::move(betControls),
                  .dropUp = "",
                  .amountSeconds = 1,
                  .leastCoins = std::max<std::int64_t>(WinConfig().MinXuPlayGame, 0),
                  .spinsAfterStepDown = true,
                  .tapSound = kLockItLinkSounds.tap},
                 {.clearWins = [] { Slots().ClearWin(); },
                  .featureOn = [] { return Slots().FeatureOn(); },
                  .floorReached = [] { LockItLinkGame::SaveGameSettings(); },
                  .jackpotWon = [](std::int64_t coin) { Slots().OnJackpotWon(coin); },
                  .refused = [] { Slots().OnRefused(); },
                  .won = [] { return Slots().shownWin(); },
                  .soundOn = &LockItLinkGame::keyVolume,
                  .saveSettings = [] { LockItLinkGame::SaveGameSettings(); }},
                 bet_, Session(), Slots().cycle());
  // Room chat reaches the feed beside the table; the portal's news comes to the line above the reels.
  Session().onChat.Connect(this, [this](const std::string& sender, const std::string& text) { feeds().OnChat(sender, text); });
  Session().onBroadcast.Connect(this, [this](const std::string& line) { ShowNews(line); });
}

void LockItLinkTable::SetUpStart() {
  node().Need<SLOTS::SlotStartUp>().Setup({.intro = false, .loginSeconds = Session().options().loginSeconds},
                                          {.loggedIn =
                                               [this] {
                                                 bet_.Choose(0, 0);
                                                 screen().CheckVolumeFirst();
                                                 screen().PlayMusic(kLockItLinkSounds.mainMusic);
                                               },
                                           .named =
                                               [this] {
                                                 screen().UpdateGUI();
                                                 screen().UpdateCoinAndLineUI();
                                                 ShowPlayer();
                                                 node().Need<SLOTS::JackpotBoard>().StartCounters();
                                               },
                                           .play = [this] { screen().UpdateGUI(); },
                                           .hasFirstInfo = [this] { return hasFirstInfo_; },
                                           .resume = [this] { Resume(); }},
                                          Session());
}

void LockItLinkTable::OnFirstInfo(const LockItLinkFirstInfoContent& record) {
  firstInfo_ = CheckFirstInfo(record);
  if (!firstInfo_) Log::Warn("LockItLink dropped an entry information without a last spin it can restore");
  hasFirstInfo_ = true;
}

void LockItLinkTable::Resume() {
  Slots().Enter(firstInfo_ ? firstInfo_->freeSpins : 0);
  if (firstInfo_) {
    // The last bet stands again, whatever the coins: free spins owed are played at it.
    if (const std::optional<int> index = LockItLinkBets({bet_.bets().begin(), bet_.bets().end()}).IndexOf(firstInfo_->amount)) {
      bet_.Choose(0, *index);
    } else if (firstInfo_->amount != 0) {
      Log::Warn("LockItLink's last bet of {} is none of the list: the first one stands", firstInfo_->amount);
    }
  }
  screen().UpdateCoinAndLineUI();
  screen().UpdateGUI();
  node().Need<SLOTS::JackpotBoard>().MarkTier();
  if (firstInfo_ && firstInfo_->freeSpins >= 1) return Slots().ResumeFreeSpins(firstInfo_->freeSpins);
  const std::int64_t least = WinConfig().MinXuPlayGame;
  if (screen().Coins() < least && !Tr(kKeys.minimumCoins).empty()) {
    screen().Show(SLOTS::PopupRole::Error, Tr(kKeys.minimumCoins, screen().Amount(least)));
  }
}

void LockItLinkTable::ShowPlayer() {
  SetText(node(), "Top/Player/Name", Session().NickName());
  const std::int64_t userId = XarnUserManager::Instance().Me().UserID();
  DuvEz::Instance().CallGetDataServer(
      kUserInfo, this,
      [this](const Hashtable& answer) {
        const std::optional<std::string> error = json::Get<std::string>(answer, "error");
        if ((error && !error->empty()) || json::Get<int>(answer, "Result") != 1) return;
        // The portal tells no level of its own here: every player shows the first.
        const int level = 0;
        if (const Picture badge = DuvEz::Instance().GetData<Picture>("vip_" + std::to_string(level))) {
          SetPicture(node(), "Top/Player/Kind", badge);
        }
        const std::string kind = Tr(kUserKind + std::to_string(level));
        SetText(node(), "Top/Player/KindText", kind.empty() ? "VIP" : kind);
      },
      Args::Of(userId));
}

void LockItLinkTable::SetUpFeatures() {
  const XarnWinConfig normal = WinConfig().NormalWin.value_or(XarnWinConfig{5, 4, 15, false});
  const XarnWinConfig jackpot = WinConfig().NoHu.value_or(XarnWinConfig{0, 4, 15, false});
  const auto tap = [this] { screen().PlayTap(); };
  const auto stake = [this] { return Stake(); };
  const auto music = [this](bool on, const std::string& feature) {
    screen().PlayMusic(on ? feature : Slots().round().inRun() ? kLockItLinkSounds.freeSpinMusic : kLockItLinkSounds.mainMusic);
  };

  // The big win counts for the dialog's time and stays two seconds more.
  node().Need<SLOTS::WinPopups>().Setup({.bigCount = kCoinCount,
                                         .superCount = kCoinCount,
                                         .multiple = std::max(normal.XTimeWinXu, 1),
                                         .cap = kCoinCount,
                                         .bigShakes = false,
                                         .superShakes = false,
                                         .canCloseAfter = 0,
                                         .countdown = kAutoOffForFeature},
                                        {.music = [music](bool on) { music(on, kLockItLinkSounds.bigWinMusic); },
                                         .tap = tap,
                                         .totalBet = stake,
                                         .closed = [this] { screen().UpdateWiningAmount(); },
                                         .soundOn = [] { return LockItLinkGame::keyVolume; },
                                         .notices = &screen().notices()});

  // Below 500 a tier counts from nothing in 3 s; above, its last 500 in 10 s, over and over.
  node().Need<SLOTS::JackpotBoard>().Setup({.counting = SLOTS::JackpotCounting::Climb,
                                            .climb = 500,
                                            .climbSeconds = 10,
                                            .shortClimbSeconds = 3,
                                            .dialogSeconds = static_cast<double>(jackpot.DurationCountDown) + 1,
                                            .countSeconds = static_cast<double>(jackpot.DurationCountDown),
                                            .shakes = false,
                                            .countdown = kAutoOffForFeature,
                                            .soundOpen = kLockItLinkSounds.jackpotBowl},
                                           {.music = [music](bool on) { music(on, kLockItLinkSounds.jackpotMusic); },
                                            .tap = tap,
                                            .totalBet = stake,
                                            .notices = &screen().notices()});

  // A win of every kind but the bonus round and free spins is told as a normal one; each comes eight seconds late.
  feeds().Setup({.honourKeys = {"key_slot_lockitlink_vinhdanh_minigame", "key_slot_lockitlink_vinhdanh_freespin",
                                "key_slot_lockitlink_vinhdanh_win_normal", "key_slot_lockitlink_vinhdanh_win_normal",
                                "key_slot_lockitlink_vinhdanh_win_normal"},
                 .honourDelay = 8},
                Session());

  node().Need<SLOTS::SlotPages>().Setup(
      {.game = XarnGameType::LockItLink},
      {.tap = tap,
       .pays = [](int symbol) { return SLOTS::PaysText(LockItLinkPayTable(), symbol, kReels, 3); },
       .symbols = kSymbolCount});
  BindTap(node(), "OnFeedPanel", this, [this] {
    screen().PlayTap();
    Node& feed = node().At("Side/Feed");
    feed.SetActive(!feed.active());
  });
}

Task LockItLinkTable::ShowFreeSpins(int spins) {
  Node& panel = node().At("FreePanel");
  panel.SetActive(true);
  SetText(panel, "Count", std::to_string(spins));
  screen().Play(kLockItLinkSounds.freeSpinBegin);
  for (int left = static_cast<int>(kFreePanel + 0.5); left > 0; --left) {
    SetText(panel, "Message", Tr(kFreeMessage, left));
    co_await Seconds(std::min(1.0, kFreePanel));
  }
  panel.SetActive(false);
  co_await Seconds(0.25);
  ShowSpinsLeft(spins);
}

void LockItLinkTable::ShowSpinsLeft(int left) {
  Text& label = TextAt(node(), kSpinLabel);
  if (left < 1) return label.SetKey(kSpinKey);
  label.SetText(std::to_string(left));
}

void LockItLinkTable::ShowResult(int symbol, int lines, std::int64_t coins, double seconds) {
  Stop("result");
  Node& strip = node().At("Result");
  strip.SetActive(true);
  SetPicture(strip, "Icon", "lil_symbol_" + std::to_string(symbol));
  SetText(strip, "Lines", Tr("key_slot_lockitlink_result_lines", lines));
  SetText(strip, "Coins", std::to_string(coins));
  if (seconds > 0) {
    Start(
        [this, seconds]() -> Task {
          co_await Seconds(seconds);
          HideResult();
        },
        "result");
  }
}

void LockItLinkTable::HideResult() {
  Stop("result");
  SetVisible(node(), "Result", false);
}

void LockItLinkTable::ShowNews(const std::string& line) {
  Log::Info("LockItLink's news: {}", line);
  if (!news_.Add(line)) return;
  SetText(node(), "News/Text", line);
  SetVisible(node(), "News", true);
}

void LockItLinkTable::OnUpdate() {
  const std::optional<std::string> next = news_.Advance(World::Current().clock().delta());
  if (!next) return;
  if (next->empty()) return SetVisible(node(), "News", false);
  SetText(node(), "News/Text", *next);
}

ZUVI_SCRIPT(LockItLinkTable)

}  // namespace ZUVI::XARN::LOCKITLINK
