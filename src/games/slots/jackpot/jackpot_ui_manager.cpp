/*
 * Runs the coin pick's screen: taps and the server's records come in here, the round object
 * decides what each may do, and this code turns that into requests, popups, toasts and coin turns.
 * A round with turns starts by asking for the mini tier; the answer shows the toast, the first
 * coin tapped asks for the confirmation, and a pick is then sent and watched until its answer, an
 * error or the round's end. The end plays as a delayed task, which the next round stops. The
 * jackpot counters and the top winners work beside the round and do not change it.
 */
#include "games/slots/jackpot/jackpot_ui_manager.h"

#include <algorithm>
#include <array>

#include "base/coin_text.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/node.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/xarn_game_type.h"
#include "games/common/counting_label.h"
#include "games/common/host_bridge.h"
#include "games/common/money_text.h"
#include "games/common/popup_layer.h"
#include "games/slots/jackpot/jackpot_game_manager.h"
#include "games/slots/jackpot/jackpot_sounds.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/tutorial_pages.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::JACKPOT {
namespace {

// The name of the toast's delayed second line, so that a newer choice or a pick's answer can stop
// it.
constexpr char kToastTask[] = "toast";
/// The lines of the help's page on how turns come, one under another.
constexpr std::string_view kHowToHaveJackpot[] = {
    "key_Jackpot_how_to_have_jackpot_content_1", "key_Jackpot_how_to_have_jackpot_content_2",
    "key_Jackpot_how_to_have_jackpot_content_3", "key_Jackpot_how_to_have_jackpot_content_4",
    "key_Jackpot_how_to_have_jackpot_content_5", "key_Jackpot_how_to_have_jackpot_content_6",
    "key_Jackpot_how_to_have_jackpot_content_7", "key_Jackpot_how_to_have_jackpot_content_8",
    "key_Jackpot_how_to_have_jackpot_content_9"};
// The name of the end-of-round sequence, by which a new round stops one that is still waiting.
constexpr char kResultTask[] = "result";

// The board must exist by the time a round's record arrives, as the instance is dereferenced at
// once.
JackpotGameManager& Board() { return *JackpotGameManager::instance(); }

// The nodes are numbered as the tiers are, from 1 for the mini: the major tier is "Tiers/Tier3".
std::string TierPath(JackpotTier tier) { return "Tiers/Tier" + std::to_string(static_cast<int>(tier)); }

/// The tier's name as the toast spells it, the same in every language.
std::string_view TierWord(JackpotTier tier) {
  // The spaces belong to the words: the toast joins them between two translated pieces with
  // nothing else in between.
  switch (tier) {
    case JackpotTier::Mini: return " MINI ";
    case JackpotTier::Minor: return " MINOR ";
    case JackpotTier::Major: return " MAJOR ";
    case JackpotTier::Grand: return " GRAND ";
  }
  return " ";
}

std::string_view WinPopup(JackpotTier tier) {
  switch (tier) {
    case JackpotTier::Mini: return "WinMini";
    case JackpotTier::Minor: return "WinMinor";
    case JackpotTier::Major: return "WinMajor";
    case JackpotTier::Grand: return "WinGrand";
  }
  return "WinMini";
}

std::string_view WinSound(JackpotTier tier) {
  switch (tier) {
    case JackpotTier::Mini: return JackpotSounds::kMini;
    case JackpotTier::Minor: return JackpotSounds::kMinor;
    case JackpotTier::Major: return JackpotSounds::kMajor;
    case JackpotTier::Grand: return JackpotSounds::kGrand;
  }
  return JackpotSounds::kMini;
}

std::string_view ConfirmKey(JackpotTier tier) {
  switch (tier) {
    case JackpotTier::Mini: return "key_Jackpot_confirm_mini";
    case JackpotTier::Minor: return "key_Jackpot_confirm_minor";
    case JackpotTier::Major: return "key_Jackpot_confirm_major";
    case JackpotTier::Grand: return "key_Jackpot_confirm_grand";
  }
  return "key_Jackpot_confirm_mini";
}

}  // namespace

SLOTS::SlotSession& JackpotUIManager::session() const { return node().Need<SLOTS::SlotSession>(); }
SLOTS::SlotScreen& JackpotUIManager::screen() const { return node().Need<SLOTS::SlotScreen>(); }
GAMES::GamePopupLayer& JackpotUIManager::popups() const { return screen().popups(); }

void JackpotUIManager::Play(std::string_view sound) const { screen().Play(sound); }

void JackpotUIManager::OnInstanceCreated() {
  // No top-up and no least coins here: those roles fall back to the error popup.
  screen().Setup({.popupNames = {"Error", "", "", "LoginOtherSession", "Disconnect", "ReturnDuvEz", ""},
                  .tapSound = std::string(JackpotSounds::kClick)},
                 {}, session());
  // The lists' empty message and an error open over the dialog that asked, which stays behind them.
  popups().SetStyle({.order = GAMES::PopupLayerStyle::Order::Stack});
  FillFixedTexts();
  Bind();
  // The help is the portal's rules page of the game, over its dialog, and nothing when the portal keeps none. Below
  // 16:9 the page takes the screen less a sixth at each side and a fifth above and below; wider, 0.7 of the dialog.
  node().Need<SLOTS::SlotPages>().Setup({.game = XarnGameType::Jackpot,
                                         .help = "Help",
                                         .payTable = "",
                                         .fit = {.narrowAspect = 16.f / 9,
                                                 .left = 1.f / 6,
                                                 .top = 0.2f,
                                                 .right = 1.f / 6,
                                                 .bottom = 0.2f,
                                                 .insideScale = Vec2(0.7f)},
                                         .noRules = SLOTS::NoRulesPage::Nothing},
                                        {.tap = [this] { screen().PlayTap(); }});
  // The tutorial's six pages, dragged or turned by their arrows.
  SLOTS::TutorialScrollRectScript& tutorial = node().At<SLOTS::TutorialScrollRectScript>("Tutorial/Box/PanelScroll");
  tutorial.SetPages(kTutorialPages);
  tutorial.SetTap([this] { screen().PlayTap(); });
}

void JackpotUIManager::FillFixedTexts() {
  std::vector<std::string> have;
  for (const std::string_view key : kHowToHaveJackpot) have.push_back(Tr(key));
  // A help page without its text node is passed over, and the other one is still filled.
  if (const Ref<Node> text = node().Find("Help/Box/PanelScroll/Content/Page1/Text"))
    SetText(*text, "", Join(have, "\n"));
  const std::string win =
      Tr("key_Jackpot_how_to_win_jackpot_content_1") + "\n\n" + Tr("key_Jackpot_how_to_win_jackpot_content_2");
  if (const Ref<Node> text = node().Find("Help/Box/PanelScroll/Content/Page2/Text")) SetText(*text, "", win);
}

void JackpotUIManager::Bind() {
  Node& root = node();
  BindTap(root, "OnTier", this, [this](Node& sender) {
    // The number follows the four letters of the node's name: "Tier3" gives 3. The name must have
    // at least four characters, or substr throws; one with no number after them does nothing.
    const std::optional<int> tier = ParseNumber<int>(std::string_view(sender.name()).substr(4));
    if (tier) ChooseJackpotType(*tier);
  });
  BindTap(root, "OnCoin", this, [this](Node& sender) {
    // Coins count from zero, as the board does: "Coin0" gives 0 and "Coin11" gives 11.
    const std::optional<int> position = ParseNumber<int>(std::string_view(sender.name()).substr(4));
    if (position) ChooseItemCoin(*position);
  });
  BindTap(root, "OnConfirmYes", this, [this] { ButtonYesDialogConfirmJackpot(); });
  BindTap(root, "OnRank", this, [this] { OpenDialogRank(); });
  BindTap(root, "OnTopCurrent", this, [this] { ButtonChooseTopCurrentWin(); });
  BindTap(root, "OnTopMonth", this, [this] { ButtonChooseTopWinMonth(); });
  for (const bool open : {true, false}) {
    BindTap(root, open ? "OnTutorial" : "OnTutorialClose", this, [this, open] {
      screen().PlayTap();
      SetVisible(node(), "Tutorial", open);
      // Only opening resets the pages; closing leaves them where the player had turned them.
      if (open) node().At<SLOTS::TutorialScrollRectScript>("Tutorial/Box/PanelScroll").Reset();
    });
  }
  BindTap(root, "OnHome", this, [this] {
    screen().PlayTap();
    screen().Show(SLOTS::PopupRole::Leave);
  });
}

// The round.

void JackpotUIManager::OnStartGame(const JackpotStartGameResultContent& record) {
  // First of all, since the check for turns below must read the new record and not the last
  // round's.
  round_.Start(record);
  // Each round is played on a whole board.
  Stop(kResultTask);
  // The reset has to follow the stop: a lost round's sequence still waiting would otherwise turn
  // the coins of the new board.
  Board().ResetBoard();
  if (popups().IsShown(JackpotPopups::kLost)) popups().Close();
  // Goes the way of a player's tap, sound included, so the server's answer lights the tier and
  // shows the toast. With no turns nothing is asked, and the no-turns dialog waits for a tap.
  if (round_.HasTurns()) ChooseJackpotType(static_cast<int>(JackpotTier::Mini));
}

// Only sends the request. The lit tier and the round's own tier change when the answer arrives, so
// a choice that is never answered leaves both as they were.
void JackpotUIManager::ChooseJackpotType(int tier) {
  screen().PlayTap();
  if (!TierOf(tier)) return;
  switch (round_.TapTier()) {
    case RoundTap::NoTurns: popups().Show(JackpotPopups::kNoJackpot); return;
    case RoundTap::Send:
      session().Send(JackpotCmdIndex::JackpotTypeJackpot, JackpotChooseTypeJackpotContent{.jpt = tier});
      return;
    default: return;
  }
}

void JackpotUIManager::OnChooseType(const JackpotChooseTypeJackpotResultContent& record) {
  // The round checks the tier before it keeps anything, so past this point the record's tier is
  // one of the four.
  if (!round_.ChooseType(record)) {
    Log::Warn("The coin pick dropped a choice of tier {}, which is none of the four", record.jpt);
    return;
  }
  UpdateImageTypeJacpotSelected(record.jpt);
  StartShowToastNotify(record.jpt);
}

void JackpotUIManager::UpdateImageTypeJacpotSelected(int jpt) {
  // Goes over every tier, so that the one lit before is put out in the same pass.
  for (int tier = 1; tier <= kTiers; ++tier) {
    SetVisible(node(), TierPath(static_cast<JackpotTier>(tier)) + "/Selected", tier == jpt);
  }
}

void JackpotUIManager::StartShowToastNotify(int jpt) {
  // Without this, a second choice made soon after the first would leave two delayed lines waiting
  // for the same toast.
  Stop(kToastTask);
  const std::optional<JackpotTier> tier = TierOf(jpt);
  if (tier)
    SetToast(Tr("key_Jackpot_choose_coin_tut_1") + std::string(TierWord(*tier)) + Tr("key_Jackpot_choose_coin_tut_2"));
  node().At<Animator>("Toast").SetTrigger("show");
  After(
      kToastTurnsAfter,
      [this] {
        // Looked up when the line is due, not when it is scheduled. The round has already raised a
        // negative count to 0.
        const int nio = round_.chosen() ? round_.chosen()->nio : 0;
        SetToast(Tr("key_Jackpot_open_turn_left", nio));
      },
      kToastTask);
}

void JackpotUIManager::SetToast(const std::string& text) { SetText(node(), "Toast/Text", text); }

void JackpotUIManager::ChooseItemCoin(int position) {
  screen().PlayTap();
  // This call changes the round. `Ask` stores the position and `Send` marks the pick as out, so
  // the `Send` branch has to make the request; until the answer, further taps on coins come back
  // as `Ignored`.
  switch (round_.TapCoin(position, XarnBaseServer::Instance().IsConnect())) {
    case RoundTap::NoTurns: popups().Show(JackpotPopups::kNoJackpot); return;
    case RoundTap::Offline: OpenDialogDisconnected(); return;
    case RoundTap::Ask: OpenDialogConfirmJackpot(); return;
    case RoundTap::Send:
      // A pick whose request or answer is lost would hold every later tap back: its watch ends in the lost
      // connection's popup.
      session().Send(JackpotCmdIndex::JackpotChooseCoinItem, JackpotChooseItemCoinContent{.itx = position});
      // The watch ends with the coin's answer, an error, or the end of the round, whichever comes
      // first.
      session().WatchAnswer();
      return;
    case RoundTap::Ignored:
      // A pick whose watch ran out holds the board until its answer: the tap is told why.
      if (round_.IsPickOut() && !session().IsWatching()) OpenDialogDisconnected();
      return;
  }
}

void JackpotUIManager::OpenDialogConfirmJackpot() {
  // The text needs the turns from the chosen tier's record. `TapCoin` gives `Ask` only once a tier
  // is chosen, so a tap always passes here.
  if (!round_.chosen()) return;
  Node* popup =
      popups().Show(JackpotPopups::kConfirm, Tr(ConfirmKey(round_.Tier()), round_.chosen()->nio, kValuesPerTier));
  // The round is still unconfirmed then, so the next tap on a coin asks again.
  if (!popup) Log::Warn("The coin pick's confirmation did not open");
}

void JackpotUIManager::ButtonYesDialogConfirmJackpot() {
  screen().PlayTap();
  // Closed before the coin is tapped again, because that tap may open a popup of its own, which a
  // later close could take away.
  popups().Close();
  // If coin 5 was tapped first and the tier gives 3 turns, `Confirm` sets the count to 3 and
  // returns 5, and the second pass sends the pick. Should the connection be down by now, the
  // confirmation still holds and the next tap is sent without asking.
  ChooseItemCoin(round_.Confirm());
}

void JackpotUIManager::OnItemCoin(const JackpotChooseItemCoinResultContent& record) {
  // Has to precede `Picked`, which clears the pick that the answer is compared with. A second copy
  // of the same answer then fails here and costs no turn.
  if (!round_.Answers(record.itx)) {
    return Log::Warn("The coin pick dropped an answer for coin {}, which is not the pick out", record.itx);
  }
  session().StopWatch();
  // The count of a pick replaces the tier's toast, whose later line would bring back the count before the picks.
  Stop(kToastTask);
  // Each accepted answer takes one turn: from 3, the toast says 2, 1 and then 0. The out-of-turns
  // text appears only when an answer comes with the count already at 0.
  const std::optional<int> left = round_.Picked();
  SetToast(left ? Tr("key_Jackpot_open_turn_left", *left) : Tr("key_Jackpot_out_of_turn"));
  Board().ShowResultItemSelected(record.itx, record.itv);
}

void JackpotUIManager::OnFinalResult(const JackpotFinalResultContent& record) {
  // Checked before the round is touched, so a dropped record leaves it open and a pick that is out
  // still watched.
  if (record.c < 0) return Log::Warn("The coin pick dropped a round's end that pays less than nothing");
  // Read ahead of `Finish`, which clears the flag.
  const bool pickOut = round_.IsPickOut();
  const std::optional<bool> won = round_.Finish(record);
  if (!won) return Log::Warn("The coin pick dropped a round's end that says neither won nor lost: '{}'", record.iwi);
  // The end answers a pick still out as well: the server has taken it.
  if (pickOut) session().StopWatch();
  Start(ShowResult(*won, round_.Tier(), record.c, record.ars), kResultTask);
}

// The values are taken by copy: the coroutine reads them after its first wait, when the record
// they came from may be gone.
Task JackpotUIManager::ShowResult(bool won, JackpotTier tier, std::int64_t coins, std::vector<int> values) {
  co_await Seconds(kResultAfter);
  if (won) {
    Play(JackpotSounds::kRoundWon);
    // The effect is optional; a scene without the emitter goes straight on to the popup.
    if (const Ref<ParticleEmitter> effect = node().Find<ParticleEmitter>("EffectCoinWin")) effect->Play();
    ShowDialogWin(tier, coins);
    co_await Seconds(kCoinsAddedAfter);
    Play(JackpotSounds::kCoinsAdded);
  } else {
    // The closed coins turn first and the notice follows after its own delay, so the popup does
    // not open over the board at once.
    Board().ShowALlItem(values);
    co_await Seconds(kLostNoticeAfter);
    Play(JackpotSounds::kLose);
    popups().Show(JackpotPopups::kLost);
  }
}

void JackpotUIManager::ShowDialogWin(JackpotTier tier, std::int64_t coins) {
  Node* popup = popups().Show(WinPopup(tier));
  // If the popup does not open, only the counting amount is skipped; the tier's sound plays either
  // way.
  if (popup) {
    GAMES::CountingLabel& amount = GAMES::CountingLabel::On(popup->At("_box/Amount"));
    amount.CountTo(coins, kWinCountSeconds, 0, {.tick = kCountTick});
  }
  Play(WinSound(tier));
}

void JackpotUIManager::OnError(const std::string&) {
  // The screen shows the error; a pick that was out is given up.
  if (round_.IsPickOut()) session().StopWatch();
  // No turn is lost by a refusal, as the count falls only when an answer is accepted. With no pick
  // out this changes nothing.
  round_.Refused();
}

void JackpotUIManager::ShowDialogError(const std::string& text) {
  // Over the lost connection nothing else shows: it leads only out.
  if (screen().IsShown(SLOTS::PopupRole::Disconnect)) return;
  screen().Show(SLOTS::PopupRole::Error, KhmerUtil::Convert(text));
}

// The jackpots.

void JackpotUIManager::CountTo(std::string_view path, std::int64_t amount, float seconds) {
  GAMES::CountingLabel::On(node().At(path)).CountTo(amount, seconds, 0, {.tick = kCountTick});
}

void JackpotUIManager::ChangeValueJackpot(std::int64_t grand, std::int64_t major, std::int64_t minor,
                                          std::int64_t mini) {
  // Ordered from the mini up, against the parameters, so that a tier's amount sits at its number
  // less one: tier 3 reads index 2, the major.
  const std::array<std::int64_t, kTiers> amounts{mini, minor, major, grand};
  for (int tier = 1; tier <= kTiers; ++tier) {
    CountTo(TierPath(static_cast<JackpotTier>(tier)) + "/Value", amounts[tier - 1], kJackpotCountSeconds);
  }
}

// The top winners.

void JackpotUIManager::OpenDialogRank() {
  popups().Show(JackpotPopups::kRank);
  // Takes the tab's own path, so every opening plays the tap and asks for the current list afresh.
  ButtonChooseTopCurrentWin();
}

void JackpotUIManager::ButtonChooseTopCurrentWin() {
  screen().PlayTap();
  // Here 1 asks for the current winners and 0 for the month's. The answer carries the same field,
  // which decides the list it fills.
  session().Send(JackpotCmdIndex::JackpotTopUserWin, JackpotTopWinContent{.lwut = 1});
}

void JackpotUIManager::ButtonChooseTopWinMonth() {
  screen().PlayTap();
  session().Send(JackpotCmdIndex::JackpotTopUserWin, JackpotTopWinContent{.lwut = 0});
}

void JackpotUIManager::OnTopUserWin(const JackpotTopUserWinResultContent& record) {
  // The answer's own field picks the list, not the tab last tapped, so a late answer still lands
  // under its own heading. Any value but 0 counts as current.
  FillTopList(record, record.lwut == 0);
}

void JackpotUIManager::FillTopList(const JackpotTopUserWinResultContent& record, bool month) {
  const Ref<Node> rank = node().Find("Popups/Rank/_box");
  if (!rank) return;
  Node& box = *rank;
  SetVisible(box, "Month", month);
  SetVisible(box, "Current", !month);
  // The tab on show takes no taps, which leaves only the other list to ask for.
  SetInteractable(box, "Tabs/TopMonth", !month);
  SetInteractable(box, "Tabs/TopCurrent", month);
  SetVisible(box, "Tabs/TopMonth/On", month);
  SetVisible(box, "Tabs/TopCurrent/On", !month);
  const std::vector<JackpotUsersWinContent> rows = RowsToShow(record.lwu);
  // Compared with the smaller of the record's size and the limit, so rows beyond the limit are not
  // reported as dropped.
  if (rows.size() < std::min(record.lwu.size(), kMostListRows)) {
    Log::Warn("The coin pick dropped {} top winners of no tier or of coins below none",
              std::min(record.lwu.size(), kMostListRows) - rows.size());
  }
  Node& list = box.At(month ? "Month/Rows" : "Current/Rows");
  // The rows are captured by reference, so the filler may be used only while this call lasts.
  FillList(list, rows.size(), [&rows](Node& item, std::size_t index) {
    const JackpotUsersWinContent& row = rows[index];
    SetText(item, "Name", row.nn);
    // The other tiers' marks are hidden outright, so an item filled before cannot keep an old one.
    for (int tier = 1; tier <= kTiers; ++tier) SetVisible(item, "Tier" + std::to_string(tier), tier == row.jpt);
    SetText(item, "Money", GroupDigits(row.c, ','));
    SetText(item, "Time", row.dw);
  });
  // Tested on the filtered rows: a list whose every row was dropped gives the same message as an
  // empty one.
  if (rows.empty()) ShowDialogError(Tr("key_Jackpot_do_not_have_data_request"));
}

// The dialogs.

void JackpotUIManager::OpenDialogDisconnected() { screen().Show(SLOTS::PopupRole::Disconnect); }

// Nothing in this class hides it again: it goes up when the session reports the logout.
void JackpotUIManager::ShowLoading() { SetVisible(node(), "Loading", true); }

ZUVI_SCRIPT(JackpotUIManager)

}  // namespace ZUVI::XARN::JACKPOT
