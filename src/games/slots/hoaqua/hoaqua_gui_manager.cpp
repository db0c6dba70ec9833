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
#include "games/slots/hoaqua/hoaqua_slot_game_login.h"
#include "games/slots/hoaqua/hoaqua_slot_manager.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/slot_start_up.h"
#include "games/slots/notify/error_resume.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::HOAQUA {
namespace {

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
  stake_ = SLOTS::AddedLevelLineStake(kLines, levels);
  // No line until the first info chooses the first.
  SetUpScreen();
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
  Session().onMatchId.Connect(this, [this](std::int64_t id) { UpdateMatchID(id); });
}

void HoaQuaGUIManager::SetUpScreen() {
  stake_.SetTests({.choose = SLOTS::CoinTest::Below, .spin = SLOTS::CoinTest::AtMost, .lower = SLOTS::CoinTest::Below});
  screen().Setup(
      {.keys = kKeys,
       .controls = {"Bottom/Spin", "Top/Help", "Top/History"},
       .betControls = {"Bottom/Reset", "Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Levels/Level0",
                       "Bottom/Levels/Level1", "Bottom/Levels/Level2", "Bottom/Levels/Level3", "Bottom/Lines/Open"},
       .dropUp = "",
       .amountSeconds = 0.5,
       .leastCoins = 0,
       .spinsAfterStepDown = true,
       .back = SLOTS::BackButton::LogOut,
       .tapSound = "hq_tap"},
      {.clearWins = [] { Slots().ResetAllValue(); }, .refused = [] {}, .won = [] { return Slots().showWinMoney; }},
      stake_, Session(), Slots().cycle());
}

void HoaQuaGUIManager::Bind() {
  Node& root = node();
  BindTap(root, "OnBetLevel", this, [this](Node& sender) {
    const std::optional<int> index = ParseNumber<int>(std::string_view(sender.name()).substr(5));
    OnBetButtonClicked(index.value_or(0));
  });
  BindTap(root, "OnResetBet", this, [this] { OnResetBetClicked(); });
  BindTap(root, "OnUpLine", this, [this] { OnUpLineBetClicked(); });
  BindTap(root, "OnDownLine", this, [this] { OnDownLineBetClicked(); });
  BindTap(root, "OnShowLines", this, [this] {
    screen().PlayTap();
    ShowPanel("ChooseLine", true);
  });
  BindTap(root, "OnCloseLines", this, [this] {
    screen().PlayTap();
    ShowPanel("ChooseLine", false);
  });
  BindTap(root, "OnLineToggle", this, [this](Node& sender) {
    const std::optional<int> number = ParseNumber<int>(std::string_view(sender.name()).substr(4));
    if (number) SelectedLine(*number - 1);
  });
  BindTap(root, "OnChooseAll", this, [this] { ChooseAll(); });
  BindTap(root, "OnClearLines", this, [this] { UnChooseAll(); });
  BindTap(root, "OnShowHistory", this, [this] {
    screen().PlayTap();
    ShowPanel("History", true);
  });
  BindTap(root, "OnCloseHistory", this, [this] {
    screen().PlayTap();
    ShowPanel("History", false);
  });
  BindTap(root, "OnHelp", this, [this] { ShowHelp(); });
}

void HoaQuaGUIManager::ShowPanel(const std::string& name, bool show) {
  if (show && !Slots().cycle().IsIdle() && name == "History") return;
  SetVisible(node(), name, show);
}

void HoaQuaGUIManager::ShowHelp() {
  screen().PlayTap();
  // The portal's rules page of the machine, over the screen; no page when the portal keeps no link.
  const std::string link = Service<DuvEz>().GetData<std::string>(DuvEz::HelpLinkKey(XarnGameType::SlotHoaQua));
  if (link.empty()) return;
  Service<DuvEz>().WebViewShowIntoOffset(128, 120, 128, 120, link);
}

void HoaQuaGUIManager::OnFirstSlotInfo(const HoaQuaApplyFirstSlotInfoContent& record) {
  stake_.SetCap(record.mb);
  // The first info of a visit chooses the first line; another toggles the line after those chosen.
  SelectedLine(std::clamp(stake_.lines().Count() == 0 ? 0 : stake_.lines().Count(), 0, kLines - 1));
  startGame = true;
}

void HoaQuaGUIManager::SelectedLine(int index) {
  if (startGame) screen().PlayTap();
  index = std::clamp(index, 0, kLines - 1);
  SLOTS::LineChoice& lines = stake_.lines();
  switch (lines.Toggle(index, stake_.BetPerLine(), Coins())) {
    case SLOTS::LineToggle::KeptLast: return ShowNottifi(Tr("key_slot_hoaqua_minimum_bet_column"));
    case SLOTS::LineToggle::Unaffordable:
      return screen().Show(SLOTS::PopupRole::TopUp, Tr("key_slot_hoaqua_not_enaugh_coin_to_bet_column"));
    case SLOTS::LineToggle::NoSuchLine: return;
    case SLOTS::LineToggle::Added:
    case SLOTS::LineToggle::Dropped: break;
  }
  Slots().ResetAllValue();
  ShowBetAndLines();
  // The line shows over the reels for a second.
  ShowLine(index, true);
  After(1, [this, index] { ShowLine(index, false); }, "line" + std::to_string(index));
}

void HoaQuaGUIManager::OnUpLineBetClicked() {
  const SLOTS::LineChoice& lines = stake_.lines();
  if (lines.Count() >= kLines) return screen().PlayTap();
  if (stake_.BetPerLine() * (lines.Count() + 1) >= Coins()) {
    screen().PlayTap();
    return screen().Show(SLOTS::PopupRole::TopUp, Tr("key_slot_hoaqua_not_enaugh_coin_to_bet_column"));
  }
  int lowest = 0;
  while (lowest < kLines - 1 && lines.IsChosen(lowest)) ++lowest;
  SelectedLine(lowest);
}

void HoaQuaGUIManager::OnDownLineBetClicked() {
  const SLOTS::LineChoice& lines = stake_.lines();
  if (lines.Count() <= 1) return screen().PlayTap();
  int highest = kLines - 1;
  while (highest > 0 && !lines.IsChosen(highest)) --highest;
  SelectedLine(highest);
}

void HoaQuaGUIManager::ChooseAll() {
  screen().PlayTap();
  const SLOTS::LineToggle answer = stake_.lines().ChooseAll(stake_.BetPerLine(), Coins());
  if (answer == SLOTS::LineToggle::Unaffordable)
    screen().Show(SLOTS::PopupRole::TopUp, Tr("key_slot_hoaqua_not_enaugh_coin_to_bet_column"));
  ShowBetAndLines();
}

void HoaQuaGUIManager::UnChooseAll() {
  screen().PlayTap();
  stake_.lines().ChooseFirst();
  ShowBetAndLines();
}

void HoaQuaGUIManager::OnBetButtonClicked(int index) {
  screen().Play("hq_chip");
  const int levels = static_cast<int>(stake_.levels().size());
  index = std::clamp(index, 0, levels - 1);
  // Before the first info there is no cap, and no level may be added.
  const std::optional<std::int64_t> next = stake_.WithLevel(index);
  if (!next) return;
  const std::int64_t level = stake_.levels()[index];
  if (stake_.BetPerLine() + level > stake_.cap()) {
    if (stake_.BetPerLine() == stake_.cap()) ShowNottifi(Tr("key_slot_hoaqua_coin_bet_too_large"));
    stake_.SetBetPerLine(stake_.cap());
  } else if ((stake_.BetPerLine() + level) >= Coins()) {
    return screen().Show(SLOTS::PopupRole::AskTopUp, Tr("key_slot_hoaqua_not_enaugh_coin_to_bet"));
  } else {
    stake_.SetBetPerLine(*next);
    ShowNottifi(Tr("key_slot_hoaqua_bet_more", screen().Amount(level)));
  }
  Slots().ResetAllValue();
  ShowBetAndLines();
}

void HoaQuaGUIManager::OnResetBetClicked() {
  screen().PlayTap();
  stake_.ResetBet();
  ShowNottifi(Tr("key_slot_hoaqua_cancel_bet"));
  ShowBetAndLines();
}

void HoaQuaGUIManager::ShowBetAndLines() {
  SetText(node(), "Bottom/Lines/Value", std::to_string(stake_.lines().Count()));
  GAMES::CountingLabel::On(node().At("Bottom/Bet/Value"))
      .CountTo(stake_.BetPerLine() * screen().profile().rate, static_cast<float>(screen().profile().amountSeconds));
  screen().UpdateCoinAndLineUI();
  ShowMarkers();
  for (int line = 1; line <= kLines; ++line) {
    SetVisible(node(), "ChooseLine/Box/Lines/Line" + std::to_string(line) + "/On", stake_.lines().IsChosen(line - 1));
  }
}

void HoaQuaGUIManager::ShowMarkers() {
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
  for (int line = 0; line < kLines; ++line) ShowLine(line, false);
}

void HoaQuaGUIManager::ShowResult(const std::string& text) {
  SetVisible(node(), "Strip", !text.empty());
  SetText(node(), "Strip/Text", text);
}

void HoaQuaGUIManager::ShowNottifi(const std::string& text) { screen().ShowNotification(text); }

void HoaQuaGUIManager::CreateHistoryItem(const std::string& phien, const std::string& dongCuoc,
                                         const std::string& datCuoc, const std::string& lineTrung,
                                         const std::string& nhan) {
  Node& content = node().At("History/Box/Rows");
  std::vector<Ref<Node>> rows;
  for (const Ref<Node>& child : content.ChildList()) {
    if (child->name() != "_row" && !child->IsDoomed()) rows.push_back(child);
  }
  if (static_cast<int>(rows.size()) >= kHistoryRows) rows.front()->Destroy();
  Node& row = content.At("_row").Clone(content);
  row.SetName("Row");
  row.SetActive(true);
  SetText(row, "Phien", phien);
  SetText(row, "DongCuoc", dongCuoc);
  SetText(row, "DatCuoc", datCuoc);
  SetText(row, "LineTrung", lineTrung);
  SetText(row, "Nhan", nhan);
}

void HoaQuaGUIManager::UpdateMatchID(std::int64_t id) { roomId = static_cast<int>(id); }

ZUVI_SCRIPT(HoaQuaGUIManager)

}  // namespace ZUVI::XARN::HOAQUA
