/*
 * Sets up ThanTai's screen by giving the shared slot components their settings and callbacks, and
 * draws what a spin brings: lines, glows, marks and free-spin effects. The components do not call
 * each other here; their callbacks meet in the flags and amounts of ThanTaiSlotManager, which also
 * decide the music and whether a feature is on. The bet ladder is filled before any component is
 * set up. The first info is only kept when it arrives, and is applied when the start-up component
 * calls for the resume.
 */
#include "games/slots/thantai/thantai_gui_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "framework/language/tr.h"
#include "games/slots/kit/free_spin_series.h"
#include "games/slots/kit/jackpot_board.h"
#include "games/slots/kit/panel_free_spin.h"
#include "games/slots/kit/pay_lines_view.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/slot_screen.h"
#include "games/slots/kit/slot_session.h"
#include "games/slots/kit/slot_start_up.h"
#include "games/slots/kit/win_popups.h"
#include "games/slots/thantai/thantai_game.h"
#include "games/slots/thantai/thantai_slot_game_login.h"
#include "games/slots/thantai/thantai_slot_manager.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::THANTAI {
namespace {

constexpr char kSpinLabel[] = "Bottom/Spin/Label";
constexpr char kSpinKey[] = "key_slot_thantai_button_title_spin";
// The number of line-count buttons, named Count0 to Count5. It is independent of how many line
// counts the configuration lists, which is why a tap's index is checked against the ladder.
constexpr int kLineCounts = 6;
constexpr int kResultRows = 3;  ///< Symbols named at once on the strip.

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.ThanTai; }
// The singleton is looked up on each call and dereferenced at once, so these helpers may run only
// while the manager exists.
ThanTaiSlotManager& Slots() { return *ThanTaiSlotManager::instance(); }
SLOTS::SlotSession& Session() { return ThanTaiSlotGameLogin::instance()->session(); }

// The fallback stands in only for a block that is absent as a whole. A block that is present is
// taken as it is, zeros included, so users of its fields must cope with those.
XarnWinConfig WinConfig(const std::optional<XarnWinConfig>& config, XarnWinConfig fallback) {
  return config.value_or(fallback);
}

const SLOTS::ScreenKeys kKeys{.autoOn = "key_slot_thantai_message_notify_on_auto_spin",
                              .autoOff = "key_slot_thantai_message_notify_off_auto_spin",
                              .stepDown = "key_slot_thantai_message_notify_decrease_bet_money",
                              .notEnoughToPlay = "key_slot_thantai_message_not_enough_money_to_play",
                              .notEnoughToBet = "key_slot_thantai_message_not_enough_money_to_bet",
                              .minimumCoins = "key_slot_thantai_message_not_enough_minimum_money"};
/// A feature that stops auto play, and free spins that play themselves.
constexpr char kAutoOffForFeature[] = "key_slot_thantai_message_notify_auto_off_effect";
constexpr char kAutoFreeSpins[] = "key_slot_thantai_message_notify_auto_free_spin";

// With feature true the given music plays. With false the music goes back to what the machine is
// doing: the free-spin music while keyScatter is set, otherwise the main one. A popup that closes
// during free spins therefore does not bring the main music back.
void PlayMusicOf(bool feature, std::string_view music) {
  SLOTS::SlotScreen& screen = ThanTaiGUIManager::instance()->screen();
  screen.PlayMusic(feature ? music : Slots().keyScatter ? kThanTaiSounds.freeSpinMusic : kThanTaiSounds.mainMusic);
}

}  // namespace

SLOTS::SlotScreen& ThanTaiGUIManager::screen() const { return node().Need<SLOTS::SlotScreen>(); }
std::int64_t ThanTaiGUIManager::Coins() const { return screen().Coins(); }

void ThanTaiGUIManager::OnInstanceCreated() {
  // This comes first because SetUpScreen puts the coin tests on this ladder and passes it to the
  // screen; a ladder assigned later would replace the one that was set up.
  bet_ = SLOTS::BetLadder(Config().ListItemBet, Config().ListBet);
  SetUpScreen();
  SetUpStart();
  SetUpFeatures();
  Bind();
}

void ThanTaiGUIManager::SetUpScreen() {
  // A total equal to the coins may be chosen but not spun; below a thousand coins nothing is spun.
  bet_.SetTests({.choose = SLOTS::CoinTest::AtMost,
                 .spin = SLOTS::CoinTest::Below,
                 .lower = SLOTS::CoinTest::Below,
                 .minimum = kLeastCoinsToSpin});
  std::vector<std::string> lineButtons;
  for (int index = 0; index < kLineCounts; ++index)
    lineButtons.push_back("Frame/LineCounts/Count" + std::to_string(index));
  std::vector<std::string> betControls{"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus", "Bottom/Bet/Plus",
                                       "Bottom/Max",         "Bottom/Lines/Open", "Bottom/Bet/Open"};
  betControls.insert(betControls.end(), lineButtons.begin(), lineButtons.end());
  // The bet controls are a subset of all controls, so the wider list starts as a copy of them and
  // adds the spin, pay table and help buttons. A new bet button belongs in betControls, from where
  // it reaches both lists.
  std::vector<std::string> controls = betControls;
  controls.insert(controls.end(), {"Bottom/Spin", "Top/PayTable", "Top/Help"});
  // The callbacks look up the slot manager when they run, so they see its flags of that moment and
  // not those at set-up. A negative configured minimum of coins is raised to 0.
  screen().Setup({.keys = kKeys,
                  .controls = std::move(controls),
                  .betControls = std::move(betControls),
                  .amountSeconds = 1,
                  .rate = ThanTaiGame::FLAG_RATE_X10,
                  .leastCoins = std::max<std::int64_t>(Config().MinXuPlayGame, 0),
                  .tapSound = kThanTaiSounds.tap},
                 {.betChanged = [this] { ShowLinesInPlay(); },
                  .clearWins = [] { Slots().ResetAllAmount(); },
                  .featureOn = [] { return Slots().keyCheckMiniGame || Slots().keyScatter; },
                  .floorReached =
                      [this] {
                        ThanTaiGame::SaveGameSettings();
                        Slots().ResetAllAmount();
                        // The buttons come back only when no spin is running; during a spin they
                        // are left as they are.
                        if (Slots().cycle().IsIdle()) screen().SetGuiButtonState(true);
                      },
                  .jackpotWon =
                      [](std::int64_t coin) {
                        // Only the flags and the amount are stored here, and nothing is shown from
                        // this callback.
                        ThanTaiSlotManager& slots = Slots();
                        slots.keyCheckJackpot = slots.keyFireBow = true;
                        slots.moneyFireBow = coin;
                      },
                  .refused = [] { Slots().reels().Show(Slots().reels().board()); },
                  .won = [] { return Slots().currentSpinWinningAmount; },
                  .soundOn = &keyVolume,
                  .saveSettings = [] { ThanTaiGame::SaveGameSettings(); }},
                 bet_, Session(), Slots().cycle());
  // An idle cycle is not enough for the last callback: it also answers no while keyScatter or
  // keyCheckMiniGame is set.
  node().Need<SLOTS::PayLinesView>().Setup(
      {.path = "Frame/Lines/Line", .lines = kLines}, [this] { screen().PlayTap(); },
      [] { return Slots().cycle().IsIdle() && !Slots().keyScatter && !Slots().keyCheckMiniGame; });
}

void ThanTaiGUIManager::SetUpStart() {
  node().Need<SLOTS::SlotStartUp>().Setup({.loginSeconds = Session().options().loginSeconds},
                                          {.loggedIn =
                                               [this] {
                                                 // The first line count and the first bet are the
                                                 // starting choice, set before any last spin is
                                                 // restored. They remain when ShowPanelStartGame
                                                 // finds nothing that it can restore.
                                                 bet_.Choose(0, 0);
                                                 screen().CheckVolumeFirst();
                                                 screen().PlayMusic(kThanTaiSounds.mainMusic);
                                               },
                                           .named =
                                               [this] {
                                                 screen().UpdateGUI();
                                                 screen().UpdateCoinAndLineUI();
                                                 ShowLinesInPlay();
                                                 node().Need<SLOTS::JackpotBoard>().StartCounters();
                                               },
                                           .play =
                                               [this] {
                                                 screen().PlayTap();
                                                 screen().UpdateGUI();
                                               },
                                           .hasFirstInfo = [this] { return hasFirstInfo_; },
                                           .resume = [this] { ShowPanelStartGame(); }},
                                          Session());
}

void ThanTaiGUIManager::OnFirstSlotInfo(const ThanTaiApplyFirstSlotInfoContent& record) {
  // A later first info replaces the kept one, and one that fails the check leaves none.
  firstInfo_ = CheckFirstInfo(record);
  if (!firstInfo_) Log::Warn("ThanTai dropped a first info whose last spin is not one of the machine's");
  // Set even when the record was dropped: the flag says that an answer came, not that it was good.
  // ShowPanelStartGame then finds firstInfo_ empty and leaves the starting bet in place.
  hasFirstInfo_ = true;
}

void ThanTaiGUIManager::ShowPanelStartGame() {
  if (!firstInfo_) return;
  const FirstInfo& info = *firstInfo_;
  // A last spin of four lines or fewer is no choice of the list: the first one stands.
  if (info.lines > 4 && !bet_.Restore(info.lines, info.total)) {
    // A failed restore is only logged, and the free spins owed are still resumed below. With 0
    // lines, meaning no last spin, Restore is not tried and nothing is logged.
    Log::Warn("ThanTai's last spin of {} lines at {} is no choice of the lists: the first one stands", info.lines,
              info.total);
  }
  // The bet may just have changed, so the amounts, the lines in play and the jackpot tier are
  // brought up to date before free spins or a notice follow.
  screen().UpdateCoinAndLineUI();
  ShowLinesInPlay();
  node().Need<SLOTS::JackpotBoard>().MarkTier();
  // Free spins owed end the method here, so a player with too few coins sees no minimum notice
  // while some are left to play.
  if (info.freeSpins >= 1) return Slots().ResumeFreeSpins(info.freeSpins);
  // A language without a text for this key skips the notice instead of showing an empty popup.
  if (Coins() < Config().MinXuPlayGame && !Tr(kKeys.minimumCoins).empty()) {
    screen().Show(SLOTS::PopupRole::Error, Tr(kKeys.minimumCoins, screen().Amount(Config().MinXuPlayGame)));
  }
}

void ThanTaiGUIManager::SetUpFeatures() {
  // One notices component serves the win popups, the jackpot board and the free-spin series. They
  // are handed its address, so the node must live as long as they use it.
  SLOTS::SlotNotices* notices = &node().At<SLOTS::SlotNotices>("Notices");
  // Each of the four blocks falls back on its own: a configuration that names only the big win
  // still leaves the other three their defaults.
  const XarnWinConfig normal = WinConfig(Config().NormalWin, {5, 4, 15, false});
  const XarnWinConfig big = WinConfig(Config().BigWin, {10, 4, 15, true});
  // The jackpot board counts for this block's duration and is given one second more for its
  // dialog: a duration of 4 makes 4 and 5.
  const XarnWinConfig jackpot = WinConfig(Config().NoHu, {0, 4, 15, true});
  const XarnWinConfig free = WinConfig(Config().FreeSpin, {0, 4, 15, false});
  const auto tap = [this] { screen().PlayTap(); };
  // Passed as a function and not as a number, because the bet changes after set-up and each
  // component needs the total of the moment.
  const auto totalBet = [this] { return bet_.Total(); };

  // The popups never shake the reels; both count at the normal win's multiple.
  node().Need<SLOTS::WinPopups>().Setup({.bigCount = static_cast<double>(normal.DurationCountDown),
                                         .superCount = static_cast<double>(big.DurationCountDown),
                                         .multiple = std::max(normal.XTimeWinXu, 1),
                                         .cap = static_cast<double>(normal.MaxDurationCountDown),
                                         .bigShakes = false,
                                         .superShakes = false,
                                         .canCloseAfter = 0,
                                         .rate = ThanTaiGame::FLAG_RATE_X10,
                                         .countdown = kAutoOffForFeature},
                                        {.music = [](bool on) { PlayMusicOf(on, kThanTaiSounds.bigWinMusic); },
                                         .tap = tap,
                                         .totalBet = totalBet,
                                         .closed =
                                             [this] {
                                               // The callback is not told which popup closed, so it
                                               // clears both flags, and does so before the amount
                                               // on show is refreshed.
                                               Slots().keyCheckBigWin = Slots().keyCheckBigBigWin = false;
                                               screen().UpdateWiningAmount();
                                             },
                                         .soundOn = [] { return keyVolume; },
                                         .notices = notices});

  // The jackpot's count lasts its configured time: with no multiple configured, the longest.
  node().Need<SLOTS::JackpotBoard>().Setup({.counting = SLOTS::JackpotCounting::Drift,
                                            .shortClimbSeconds = 3,
                                            .dialogSeconds = static_cast<double>(jackpot.DurationCountDown) + 1,
                                            .countSeconds = static_cast<double>(jackpot.DurationCountDown),
                                            .shakes = false,
                                            .rate = ThanTaiGame::FLAG_RATE_X10,
                                            .countdown = kAutoOffForFeature,
                                            .soundOpen = kThanTaiSounds.jackpotBowl},
                                           {.music = [](bool on) { PlayMusicOf(on, kThanTaiSounds.jackpotMusic); },
                                            .tap = tap,
                                            .totalBet = totalBet,
                                            .notices = notices});

  // The configured duration serves both the count and the end of the series. The spin icon given
  // here is the same node as kSpinLabel, which UpdateTextCountFreeSpin and the tint methods also
  // change.
  node().Need<SLOTS::FreeSpinSeries>().Setup(
      {.types = 0,
       .countSeconds = static_cast<double>(free.DurationCountDown),
       .afterCount = 0,
       .endSeconds = static_cast<double>(free.DurationCountDown),
       .nothingWonInPanel = true,
       .rate = ThanTaiGame::FLAG_RATE_X10,
       .counter = "Bottom/Spin/Free/Count",
       .spinIcon = "Bottom/Spin/Label",
       .endNotice = kAutoOffForFeature,
       .nothingWon = "key_slot_thantai_free_spin_no_win",
       .soundCount = kThanTaiSounds.freeSpinBegin},
      {.play = [this](std::string_view sound) { screen().Play(sound); },
       .music = [](bool free) { PlayMusicOf(free, kThanTaiSounds.freeSpinMusic); },
       .lock = [this] { screen().SetGuiButtonState(false); },
       .tap = tap,
       .started = [this](int) { screen().ShowTimeCountdownNotification(Tr(kAutoFreeSpins), 4); },
       .won = [] { return Slots().currentSpinWinningAmount; },
       .totalBet = totalBet,
       .ended =
           [this] {
             ThanTaiSlotManager& slots = Slots();
             // Clearing keyScatter has effects elsewhere: PlayMusicOf chooses the main music
             // again, featureOn stops answering yes for it, and the pay lines view may answer once
             // the cycle is idle.
             slots.isPlayingScatter = slots.keyScatter = false;
             // Minus one is kept apart from 0, which UpdateTextCountFreeSpin still shows as a
             // count.
             slots.countScatter = -1;
             EnableFreeSpinBackground(false);
             TintNormalSpinText();
           },
       .notices = notices,
       .cycle = &Slots().cycle()});

  node().Need<SLOTS::SlotFeeds>().Setup(
      {.honourKeys = {"key_slot_thantai_vinhdanh_minigame", "key_slot_thantai_vinhdanh_freespin",
                      "key_slot_thantai_vinhdanh_win_normal", "key_slot_thantai_vinhdanh_win_medium",
                      "key_slot_thantai_vinhdanh_win_large"},
       .rate = ThanTaiGame::FLAG_RATE_X10},
      Session());

  // The pages take their pays from the rules' own table, so a pay changed there changes here too.
  node().Need<SLOTS::SlotPages>().Setup(
      {.game = XarnGameType::ThanTaiSlot},
      {.tap = tap,
       .pays = [](int symbol) { return SLOTS::PaysText(ThanTaiPayTable(), symbol, kReels, 3); },
       .symbols = kSymbolCount});
}

void ThanTaiGUIManager::Bind() {
  Node& root = node();
  BindTap(root, "OnIntroFreeSpin", this, [this] { SwitchIntroTab(true); });
  BindTap(root, "OnIntroBonus", this, [this] { SwitchIntroTab(false); });
  BindTap(root, "OnLineCount", this, [this](Node& sender) {
    // The name without its first five letters is the index: "Count3" gives 3. A rest that is no
    // number is ignored, but a name shorter than five letters would make substr throw, so this
    // handler belongs only on buttons named in this way.
    if (const std::optional<int> index = ParseNumber<int>(std::string_view(sender.name()).substr(5)))
      OnButtonLinesOnColumnPressed(*index);
  });
  BindTap(root, "OnFeedPanel", this, [this] {
    screen().PlayTap();
    Node& feed = node().At("Feed");
    feed.SetActive(!feed.active());
  });
}

void ThanTaiGUIManager::SwitchIntroTab(bool freeSpin) {
  screen().PlayTap();
  // The sound comes before this test, so a tap on the tab already chosen is still heard but
  // redraws nothing.
  if (introFreeSpin_ == freeSpin) return;
  introFreeSpin_ = freeSpin;
  const Ref<Node> intro = node().Find("Intro");
  if (!intro) return;
  // Page and tab mark are switched in pairs with opposite values, so exactly one page and its own
  // mark are visible.
  SetVisible(*intro, "Box/FreeSpin", freeSpin);
  SetVisible(*intro, "Box/Bonus", !freeSpin);
  SetVisible(*intro, "Box/Tabs/FreeSpinTab/Selected", freeSpin);
  SetVisible(*intro, "Box/Tabs/BonusTab/Selected", !freeSpin);
}

void ThanTaiGUIManager::OnButtonLinesOnColumnPressed(int index) {
  // There are always six buttons but not always six choices: with four line counts configured,
  // Count4 and Count5 do nothing.
  if (index < 0 || index >= static_cast<int>(bet_.lineCounts().size())) return;
  // Only the line count changes; the bet index is passed on as it stands.
  screen().ChangeBet(index, bet_.betIndex());
}

// What the spin cycle shows.

void ThanTaiGUIManager::ShowLine(int index) { node().Need<SLOTS::PayLinesView>().Show(index, true); }
void ThanTaiGUIManager::ResetShowLine() { node().Need<SLOTS::PayLinesView>().HideAll(); }
// Called after each change of the bet and after start-up steps that may alter it. It redraws the
// lines from the ladder and marks the one button whose index is the chosen line count.
void ThanTaiGUIManager::ShowLinesInPlay() {
  node().Need<SLOTS::PayLinesView>().ShowInPlay(bet_.Lines());
  for (int index = 0; index < kLineCounts; ++index) {
    SetVisible(node(), "Frame/LineCounts/Count" + std::to_string(index) + "/Chosen", index == bet_.lineIndex());
  }
}

// Turning on lights the glow and starts the symbol's own animation; turning off hides the glow and
// sends the animator back to Idle. A cell without a glow layer or an animator just skips that
// part.
void ThanTaiGUIManager::Highlight(int column, int row, bool on) {
  SLOTS::ReelSet& reels = Slots().reels();
  if (const Ref<Node> glow = reels.Layer(column, row, "Glow")) glow->SetActive(on);
  if (on) return HighlightWithoutBox(column, row);
  if (const Ref<Animator> anim = reels.CellAt(column, row).Get<Animator>()) anim->SetTrigger("Idle");
}

void ThanTaiGUIManager::HighlightWithoutBox(int column, int row) {
  SLOTS::ReelSet& reels = Slots().reels();
  const int symbol = reels.board().At(column, row);
  if (const Ref<Animator> anim = reels.CellAt(column, row).Get<Animator>()) {
    // The trigger is the image name without "img": symbol 5 is asked for as 6, gives "imgLotus"
    // and triggers "Lotus". Renaming an entry in ConvertItemIdToStringText therefore breaks the
    // animation unless its trigger is renamed as well.
    anim->SetTrigger(ConvertItemIdToStringText(symbol + 1).substr(3));
  }
}

void ThanTaiGUIManager::ShowBonusMark(int column, int row, double seconds) {
  const Ref<Node> mark = node().Find("Frame/_bonusMark");
  if (!mark) return;
  // The node in the layout serves as a template and stays unchanged, so several cells can carry a
  // mark at once.
  Node& copy = mark->Clone(*mark->parent());
  // With a name of its own, the copy is not found by the template's path on the next call.
  copy.SetName("BonusMark");
  copy.SetActive(true);
  // World coordinates are used because the mark and the reel's cell need not share a parent.
  copy.SetWorldPosition(Slots().reels().CellAt(column, row).WorldPosition());
  // The mark starts at 0.4 of its size and grows to full size in 0.3 seconds, going slightly past
  // it before it settles.
  copy.SetScale(0.4f);
  ScaleTo(copy, 1, 0.3f).Eased(Ease::OutBack);
  // The timer holds a reference that it tests first, since the copy may be gone before the time is
  // up, for example together with its parent.
  Ref<Node> held = copy;
  After(seconds, [held] {
    if (held) held->Destroy();
  });
}

// Shows the first three symbols in the order the server named them; further groups are left out.
// An empty list hides all rows, so the same call also clears the strip.
void ThanTaiGUIManager::ShowResultLines(std::span<const SLOTS::ResultWin> wins) {
  const std::vector<ResultLineGroup> groups = ResultLineGroups(wins);
  for (int row = 0; row < kResultRows; ++row) {
    const std::string path = "Strip/Rows/Row" + std::to_string(row);
    // A group with an unknown symbol hides its row, and the groups after it do not move up.
    const bool shown = row < static_cast<int>(groups.size()) && groups[row].symbol >= 0;
    SetVisible(node(), path, shown);
    if (!shown) continue;
    // The picture goes by the index from 0, unlike the image names: the group {4, "3,9"} shows
    // tt_symbol_4 and "LINE: 3,9".
    SetPicture(node(), path + "/Icon", "tt_symbol_" + std::to_string(groups[row].symbol));
    SetText(node(), path + "/Lines", "LINE: " + groups[row].lines);
  }
}

void ThanTaiGUIManager::RunColumnWinEffect() {
  Node& effect = node().At("Frame/ColumnWin");
  // The node is made active before its animator is triggered, and this method does not hide it
  // again.
  effect.SetActive(true);
  if (const Ref<Animator> anim = effect.Get<Animator>()) anim->SetTrigger("show");
}

void ThanTaiGUIManager::RunFreeSpinParticle() {
  Node& particle = node().At("FreeParticle");
  particle.SetActive(true);
  // Put back at the start of the path, because an earlier run left it at the path's end.
  particle.SetPosition(-560, -260);
  FollowPath(particle, {Vec3(-560, -260, 0), Vec3(-200, 160, 0), Vec3(0, 20, 0)}, 1.25f);
  // The flight takes 1.25 seconds, so the particle rests for a quarter of a second at its end
  // before it is hidden. A longer flight needs a longer delay here.
  After(1.5, [this] { SetVisible(node(), "FreeParticle", false); });
}

void ThanTaiGUIManager::OpenDoorFreeSpin(bool open) {
  Node& doors = node().At("Frame/Doors");
  doors.SetActive(open);
  // Closing only hides the doors; the animation belongs to opening them.
  if (!open) return;
  if (const Ref<Animator> anim = doors.Get<Animator>()) anim->SetTrigger("activate");
}

// Blur and background change together, and the end of the series calls this with false to bring
// the normal picture back.
void ThanTaiGUIManager::EnableFreeSpinBackground(bool on) {
  SetVisible(node(), "Frame/Blur", on);
  SetPicture(node(), "Background", on ? "tt_background_free" : "tt_background");
}

void ThanTaiGUIManager::UpdateTextCountFreeSpin(int left) {
  // Below none, the series is over: the button is the spin button again.
  if (left >= 0) return node().Need<SLOTS::FreeSpinSeries>().ShowCount(left);
  // The switch panel is put away before the label returns. A count of 0 does not come this far: it
  // is still shown as a number, and only a negative one ends the display.
  node().At<SLOTS::PanelFreeSpinScript>("FreeSwitch").DeactivePanelFreeSpin();
  SetVisible(node(), kSpinLabel, true);
}

// Changes the colour alone and leaves the text as it is; TintNormalSpinText undoes it.
void ThanTaiGUIManager::TintGraySpinText() { TextAt(node(), kSpinLabel).SetColor(Color::Hex(0x808080)); }

void ThanTaiGUIManager::TintNormalSpinText() {
  Text& label = TextAt(node(), kSpinLabel);
  label.SetColor(Color::Hex(0xf4ed6c));
  // Setting the key again, and not only the colour, makes the label read as the spin button's
  // whatever text it held before.
  label.SetKey(kSpinKey);
}

ZUVI_SCRIPT(ThanTaiGUIManager)

}  // namespace ZUVI::XARN::THANTAI
