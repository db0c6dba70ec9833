/*
 * Builds the table's controls around one stake: the screen, the line panel and the bet chips are
 * all set up with it, and the change hooks of the last two lead to ShowBetAndLines, which redraws
 * the bet, the line count and the markers. Start-up reads startGame, which OnFirstSlotInfo sets
 * once the server's cap is in. The slot manager shows lines and banner through this class, which
 * in turn asks it to clear the wins when the stake changes. Both the slot manager and the login
 * must exist when OnInstanceCreated runs, as Slots() and Session() dereference them.
 */
#include "games/slots/hoaqua/hoaqua_gui_manager.h"

#include <algorithm>

#include "base/text.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/common/popup_layer.h"
#include "games/slots/hoaqua/hoaqua_slot_game_login.h"
#include "games/slots/hoaqua/hoaqua_slot_manager.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/slot_start_up.h"
#include "games/slots/kit/tutorial_pages.h"
#include "games/slots/notify/bet_chips.h"
#include "games/slots/notify/error_resume.h"
#include "games/slots/notify/line_panel.h"
#include "games/slots/notify/play_history.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::HOAQUA {
namespace {

/// Every amount counts a step each 0.08 s and swells by a fifth for a second as it lands.
constexpr float kAmountTick = 0.08f;
constexpr float kAmountPunch = 0.2f;

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.HoaQuaSlot; }
HoaQuaSlotManager& Slots() { return *HoaQuaSlotManager::instance(); }
SLOTS::SlotSession& Session() { return HoaQuaSlotGameLogin::instance()->session(); }

const SLOTS::ScreenKeys kKeys{.autoOn = "key_slot_hoaqua_start_auto_spin",
                              .autoOff = "key_slot_hoaqua_stop_auto_spin",
                              .notEnoughToPlay = "key_slot_hoaqua_not_enaugh_coin_to_play",
                              .notEnoughToBet = "key_slot_hoaqua_not_enaugh_coin_to_bet",
                              .minimumCoins = "key_slot_hoaqua_min_coin_to_play"};

std::int64_t MinXuPlayGame() { return Config().MinXuPlayGame; }

}  // namespace

SLOTS::SlotScreen& HoaQuaGUIManager::screen() const { return node().Need<SLOTS::SlotScreen>(); }
std::int64_t HoaQuaGUIManager::Coins() const { return screen().Coins(); }

void HoaQuaGUIManager::OnInstanceCreated() {
  std::vector<std::int64_t> levels(Config().ListBet.begin(), Config().ListBet.end());
  // Replaced before any setup is given it: later, the parts would have been set up with the
  // header's single level of 1000, and the coin tests from SetUpScreen would be lost with the old
  // value.
  stake_ = SLOTS::AddedLevelLineStake(kLines, levels);
  // No line until the first info chooses the first.
  SetUpScreen();
  SetUpLinesAndBet();
  Bind();
  node().Need<SLOTS::SlotStartUp>().Setup(
      {.intro = false, .loginSeconds = Session().options().loginSeconds},
      {.loggedIn = [this] { screen().CheckVolumeFirst(); },
       .named =
           [this] {
             screen().UpdateGUI();
             ShowBetAndLines();
           },
       .play =
           [this] {
             // This tells the player about the shortfall and does no more; the coins are checked
             // again by RequestSpin for each spin.
             if (Coins() < MinXuPlayGame())
               screen().Show(SLOTS::PopupRole::TopUp, Tr(kKeys.minimumCoins, screen().Amount(MinXuPlayGame())));
           },
       .hasFirstInfo = [this] { return startGame; },
       .resume = [] {}},
      Session());
  node().Need<SLOTS::SlotFeeds>().Setup({.broadcastSpeed = 200}, Session());
  node().Need<SLOTS::ErrorResume>().Setup(
      {.countdownKey = "key_slot_hoaqua_auto_spin_again", .resumedKey = "key_slot_hoaqua_auto_spin_goes_on"}, screen(),
      Session(), Slots().cycle());
  // Kept for the history, whose rows are labelled with the match id.
  Session().onMatchId.Connect(this, [this](std::int64_t id) { UpdateMatchID(id); });
}

void HoaQuaGUIManager::SetUpScreen() {
  // Spinning is tested by another comparison than choosing or lowering, so the two kinds part
  // where the amounts are exactly equal.
  stake_.SetTests({.choose = SLOTS::CoinTest::Below, .spin = SLOTS::CoinTest::AtMost, .lower = SLOTS::CoinTest::Below});
  // The hooks look the slot manager up at each call. The won amount is read from showWinMoney,
  // which ShowLineWin raises line by line, so the figure climbs as the lines are shown and not at
  // once with the answer.
  screen().Setup(
      {.keys = kKeys,
       .controls = {"Bottom/Spin", "Top/Help", "Top/History"},
       .betControls = {"Bottom/Reset", "Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Levels/Level0",
                       "Bottom/Levels/Level1", "Bottom/Levels/Level2", "Bottom/Levels/Level3", "Bottom/Lines/Open"},
       .dropUp = "",
       .amountSeconds = 0.5,
       .countTick = kAmountTick,
       .countPunch = kAmountPunch,
       .leastCoins = 0,
       .spinsAfterStepDown = true,
       .back = SLOTS::BackButton::LogOut,
       .tapSound = "hq_tap"},
      {.clearWins = [] { Slots().ResetAllValue(); }, .refused = [] {}, .won = [] { return Slots().showWinMoney; }},
      stake_, Session(), Slots().cycle());
}

void HoaQuaGUIManager::SetUpLinesAndBet() {
  // A new bet makes the last spin's wins stale, so they are cleared before the new stake is drawn.
  const auto wonLinesOut = [this] {
    Slots().ResetAllValue();
    ShowBetAndLines();
  };
  // Two hooks share the work: toggled clears the old wins and flashes the line, changed redraws
  // the stake.
  node().Need<SLOTS::LinePanel>().Setup(
      {.keptLastKey = "key_slot_hoaqua_minimum_bet_column",
       .unaffordableKey = "key_slot_hoaqua_not_enaugh_coin_to_bet_column"},
      {.toggled =
           [this](int line) {
             Slots().ResetAllValue();
             // The line shows over the reels for a second.
             ShowLine(line, true);
             After(1, [this, line] { ShowLine(line, false); }, "line" + std::to_string(line));
           },
       .changed = [this] { ShowBetAndLines(); }},
      stake_, screen());
  node().Need<SLOTS::BetChips>().Setup({.chipSound = "hq_chip",
                                        .moreKey = "key_slot_hoaqua_bet_more",
                                        .tooLargeKey = "key_slot_hoaqua_coin_bet_too_large",
                                        .cancelKey = "key_slot_hoaqua_cancel_bet",
                                        .notEnoughKey = "key_slot_hoaqua_not_enaugh_coin_to_bet"},
                                       {.changed = wonLinesOut}, stake_, screen());
  node().Need<SLOTS::PlayHistory>().Setup(kHistoryRows, "History/Box/Rows");
}

void HoaQuaGUIManager::Bind() {
  Node& root = node();
  BindTap(root, "OnShowHistory", this, [this] {
    screen().PlayTap();
    ShowPanel("History", true);
  });
  BindTap(root, "OnCloseHistory", this, [this] {
    screen().PlayTap();
    ShowPanel("History", false);
  });
  BindTap(root, "OnHelp", this, [this] { ShowHelp(); });
  BindTap(root, "OnCloseHelp", this, [this] {
    screen().PlayTap();
    // Close is given no name, so the check keeps this button from shutting some other popup.
    if (screen().popups().IsShown("Help")) screen().popups().Close();
  });
  SetUpHelp();
}

void HoaQuaGUIManager::SetUpHelp() {
  auto& pages = node().At("Popups/Help/_box/PanelScroll").Need<SLOTS::TutorialScrollRectScript>();
  pages.SetPages(kHelpPages);
  pages.SetTap([this] { screen().PlayTap(); });
  // The pay table's page prints what the rules pay, so that the two cannot disagree.
  Node& rows = node().At("Popups/Help/_box/PanelScroll/Content/Page1/Rows");
  // Symbols are server ids less one, so they run from 0 to kLastId - 1.
  for (int symbol = 0; symbol < kLastId; ++symbol) {
    // A row without the label is passed over. The price printed is that of a full line of the
    // symbol, on all kReels reels.
    const Ref<Node> pays = rows.At("Row" + std::to_string(symbol)).FindNamed("Pays" + std::to_string(symbol));
    if (pays) SetText(*pays, "", "x" + std::to_string(HoaQuaPayTable().PayOf(symbol, kReels)));
  }
}

void HoaQuaGUIManager::ShowPanel(const std::string& name, bool show) {
  // The history opens between spins alone. Closing it is let through at any time, so a panel
  // already open can still be put away.
  if (show && !Slots().cycle().IsIdle() && name == "History") return;
  SetVisible(node(), name, show);
}

void HoaQuaGUIManager::ShowHelp() {
  screen().PlayTap();
  // The portal's rules page of the machine in its popup, which its own close button closes.
  const std::string link = Service<DuvEz>().GetData<std::string>(DuvEz::HelpLinkKey(XarnGameType::SlotHoaQua));
  // A link ends the call here, so the popup with the machine's own pages stays closed.
  if (!link.empty()) return Service<DuvEz>().Notify(KeyAction::WebView_ShowPopupSlot, link);
  // The machine's own pages where the portal keeps none, from the first.
  node().At("Popups/Help/_box/PanelScroll").Need<SLOTS::TutorialScrollRectScript>().Reset();
  screen().popups().Show("Help");
}

void HoaQuaGUIManager::OnDestroyed() {
  // The rules page goes with the machine, however it is left.
  Service<DuvEz>().Notify(KeyAction::WebView_ClosePopup);
}

void HoaQuaGUIManager::OnFirstSlotInfo(const HoaQuaApplyFirstSlotInfoContent& record) {
  stake_.SetCap(record.mb);
  // The first info of a visit chooses the first line; another toggles the line after those chosen.
  node().Need<SLOTS::LinePanel>().SelectedLine(std::clamp(stake_.lines().Count(), 0, kLines - 1));
  // Set last, since start-up takes it as the sign that the first info has come; the cap and the
  // line are in place by then.
  startGame = true;
}

void HoaQuaGUIManager::ShowBetAndLines() {
  SetText(node(), "Bottom/Lines/Value", std::to_string(stake_.lines().Count()));
  // The stake is held in the server's units and multiplied by the screen's rate for display, so
  // the label's figure must not be read back as a bet.
  GAMES::CountingLabel::On(node().At("Bottom/Bet/Value"))
      .CountTo(stake_.BetPerLine() * screen().profile().rate, static_cast<float>(screen().profile().amountSeconds), 0,
               screen().CountStyle());
  screen().UpdateCoinAndLineUI();
  ShowMarkers();
  node().Need<SLOTS::LinePanel>().Mark();
}

void HoaQuaGUIManager::ShowMarkers() {
  // Every marker is set on each call, on or off, so the result does not depend on what was lit
  // before.
  for (int line = 0; line < kLines; ++line) {
    for (const char* side : {"Left", "Right"}) {
      SetVisible(node(), std::string("Frame/Marks/") + side + std::to_string(line + 1) + "/On",
                 stake_.lines().IsChosen(line));
    }
  }
}

void HoaQuaGUIManager::ShowLine(int line, bool on) {
  SetVisible(node(), "Frame/Lines/Line" + std::to_string(line), on);
}

void HoaQuaGUIManager::HideAllLines() {
  // Goes over all the lines without asking which are lit, so it also puts out one still showing
  // from a toggle; the hide still pending for that line then changes nothing.
  for (int line = 0; line < kLines; ++line) ShowLine(line, false);
}

void HoaQuaGUIManager::ShowResult(const std::string& text) {
  // An empty text takes the whole strip away, which is how ResetAllValue and the win display
  // remove the banner.
  SetVisible(node(), "Strip", !text.empty());
  SetText(node(), "Strip/Text", text);
}

void HoaQuaGUIManager::ShowNottifi(const std::string& text) { screen().ShowNotification(text); }

void HoaQuaGUIManager::UpdateMatchID(std::int64_t id) { roomId = static_cast<int>(id); }

ZUVI_SCRIPT(HoaQuaGUIManager)

}  // namespace ZUVI::XARN::HOAQUA
