#include "games/slots/zuvizov/zuvizov_gui_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/sound/sound_manager.h"
#include "games/common/counting_label.h"
#include "games/common/host_bridge.h"
#include "games/common/money_text.h"
#include "games/common/popup_layer.h"
#include "games/slots/kit/bet_drop_up.h"
#include "games/slots/kit/reel_set.h"
#include "games/slots/kit/slot_notices.h"
#include "games/slots/kit/slot_start_up.h"
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"
#include "games/slots/zuvizov/zuvizov_free_spins.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_jackpots.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "games/slots/zuvizov/zuvizov_slot_handle_message.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"
#include "games/slots/zuvizov/zuvizov_win_popups.h"
#include "platform/key_value_store.h"
#include "xarn/config/games_config.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

constexpr char kNotices[] = "Notices";
constexpr double kFirstInfoSeconds = 10;

const XarnBaseLineConfig& Config() { return Service<XarnGameConfigManager>().Config.ZuvIzov; }
ZuvIzovSlotManager& Slots() { return *ZuvIzovSlotManager::instance(); }

std::string Amount(std::int64_t coins) { return GAMES::FormatMoney(coins * ZuvIzovGame::FLAG_RATE_X10); }

// The texts that the screen shows by itself.
namespace MessageNotify {
inline constexpr char NotifyOnAutoSpin[] = "key_slot_ZuvIzov_notifyOnAutoSpin";
inline constexpr char NotifyOffAutoSpin[] = "key_slot_ZuvIzov_notifyOffAutoSpin";
inline constexpr char NotifyDecreaseBetMoney[] = "key_slot_ZuvIzov_notifyDecreaseBetMoney";
inline constexpr char MessageNotEnoughMoneyToPlay[] = "key_slot_ZuvIzov_messageNotEnoughMoneyToPlay";
inline constexpr char MessageNotEnoughMoneyToBet[] = "key_slot_ZuvIzov_messageNotEnoughMoneyToBet";
inline constexpr char MessageNotEnoughMinimumMoney[] = "key_slot_ZuvIzov_messageNotEnoughMinimumMoney";
}  // namespace MessageNotify

/// The controls that a spin locks, and those of the bet among them.
constexpr const char* kAllGuiButton[] = {"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus",
                                         "Bottom/Bet/Plus",    "Bottom/Max",        "Bottom/Spin",
                                         "Top/PayTable"};
constexpr const char* kAllBetButton[] = {"Bottom/Lines/Minus", "Bottom/Lines/Plus", "Bottom/Bet/Minus",
                                         "Bottom/Bet/Plus", "Bottom/Max"};

}  // namespace

std::int64_t ZuvIzovGUIManager::Coins() const { return ZuvIzovSlotHandleMessage::instance()->session().Coins(); }

GAMES::GamePopupLayer& ZuvIzovGUIManager::popups() const { return node().At<GAMES::GamePopupLayer>("Popups"); }

const GAMES::HostPolicy& ZuvIzovGUIManager::Host() {
  return ZuvIzovSlotHandleMessage::instance()->session().options().host;
}

void ZuvIzovGUIManager::OnInstanceCreated() {
  bet_ = SLOTS::BetLadder(Config().ListItemBet, Config().ListBet);
  minCoinToPlay_ = Config().MinXuPlayGame > 0 ? Config().MinXuPlayGame : 1000;
  BindControls();
  SetUpStart();
}

void ZuvIzovGUIManager::BindControls() {
  Node& root = node();
  BindTap(root, "OnLinePlus", this, [this] { OnLinePlusButtonClicked(); });
  BindTap(root, "OnLineMinus", this, [this] { OnLineMinusButtonClicked(); });
  BindTap(root, "OnBetPlus", this, [this] { OnBetPlusButtonClicked(); });
  BindTap(root, "OnBetMinus", this, [this] { OnBetMinusButtonClicked(); });
  BindTap(root, "OnMax", this, [this] { OnMaxLineButtonClicked(); });
  BindTap(root, "OnAutoSpin", this, [this] { OnButtonAutoSpin(); });
  BindTap(root, "OnDropUp", this, [this] { TryShowHideDropUpLineBet(); });
  dropUp().onLines.Connect(this, &ZuvIzovGUIManager::OnButtonLineBetLevelPressed);
  dropUp().onBet.Connect(this, &ZuvIzovGUIManager::OnButtonCoinBetLevelPressed);
  BindTap(root, "OnSpin", this, [this] { OnSpinButtonClicked(); });
  BindTap(root, "OnSound", this, [this] { OnButtonSoundPressed(); });
  BindTap(root, "OnBack", this, [this] {
    PlayTap();
    ShowDialogBackToDuvEz();
  });
  BindTap(root, "OnLineButton", this, [this](Node& sender) {
    PlayTap();
    const std::optional<int> number = ParseNumber<int>(sender.name().substr(1));
    if (!number) return;
    Node& line = node().At("Frame/Lines/Line" + std::to_string(*number - 1));
    line.SetActive(!line.active());
  });
  // The popups.
  BindTap(root, "OnPopupClose", this, [this] {
    PlayTap();
    popups().Close();
  });
  BindTap(root, "OnDisconnectOk", this, [this] { LeaveDisconnected(); });
  BindTap(root, "OnBackToDuvEzOk", this, [this] {
    PlayTap();
    popups().Close();
    GAMES::HostBridge::LeaveGame(Host());
  });
  BindTap(root, "OnOtherSessionOk", this, [this] { LeaveForOtherSession(); });
  BindTap(root, "OnNapXuAccept", this, [this] {
    popups().Close();
    GAMES::HostBridge::LeaveForTopUp();
  });
}

void ZuvIzovGUIManager::SetUpStart() {
  SLOTS::SlotSession& session = ZuvIzovSlotHandleMessage::instance()->session();
  node().Need<SLOTS::SlotStartUp>().Setup(
      {.loginSeconds = session.options().loginSeconds, .firstInfoSeconds = kFirstInfoSeconds},
      {.loggedIn =
           [this] {
             bet_ = SLOTS::BetLadder(Config().ListItemBet, Config().ListBet);
             Slots().keyAutoSpin = false;
             CheckVolumeFirst();
             PlayMusic(ZuvIzovSound::musicBackgroundMainGame);
           },
       .named =
           [this] {
             UpdateCoinAndLineUI();
             UpdateGUI();
             ZuvIzovJackpots::instance()->StartCounters();
           },
       .play = [this] { OnIntroPlayOnButtonPressed(); },
       .hasFirstInfo = [] { return ZuvIzovDataSlotGame::instance()->hasFirstSlotInfo; },
       .resume = [this] { ShowPanelStartGame(); }},
      session);
}

void ZuvIzovGUIManager::OnIntroPlayOnButtonPressed() {
  PlayTap();
  if (Coins() < minCoinToPlay_) {
    popups().Show("CheckEnoughMoney", Tr(MessageNotify::MessageNotEnoughMinimumMoney, minCoinToPlay_));
  }
}

void ZuvIzovGUIManager::ShowPanelStartGame() {
  ZuvIzovDataSlotGame& data = *ZuvIzovDataSlotGame::instance();
  const ZuvIzovInfoFreeSpin& pending = data.applyFirstSlotInfo.ifs;
  if (pending.fstyp < 0) return;
  const int lines = static_cast<int>(SplitNonEmpty(pending.ddc, ",").size());
  if (!bet_.Restore(lines, pending.bm)) {
    Log::Warn("The pending free spins' {} lines at {} are no choice of the lists: they go on at the bet shown", lines,
              pending.bm);
  }
  UpdateCoinAndLineUI();
  if (pending.fstyp > 0) {
    Slots().typeOfFreeSpin = pending.fstyp;
    Slots().countScatter = pending.fs;
    data.freeSpinCount = pending.fs;
    ZuvIzovFreeSpins::instance()->ShowDialogFreeSpinTypeSelected();
  } else {
    Slots().PreparingFreeSpin();
  }
}

// The bet.

void ZuvIzovGUIManager::ChangeBet(int lineIndex, int betIndex) {
  PlayTap();
  if (!bet_.CanAfford(lineIndex, betIndex, Coins())) {
    return ShowDialogNapCard(Tr(MessageNotify::MessageNotEnoughMoneyToBet));
  }
  Slots().UnhighlightAll();
  ResetShowLine();
  bet_.Choose(lineIndex, betIndex);
  UpdateCoinAndLineUI();
  ZuvIzovJackpots::instance()->UpdateTypeCurrentJackpot();
}

void ZuvIzovGUIManager::OnLinePlusButtonClicked() { ChangeBet(bet_.NextLineIndex(), bet_.betIndex()); }
void ZuvIzovGUIManager::OnLineMinusButtonClicked() { ChangeBet(bet_.PreviousLineIndex(), bet_.betIndex()); }
void ZuvIzovGUIManager::OnBetPlusButtonClicked() { ChangeBet(bet_.lineIndex(), bet_.NextBetIndex()); }
void ZuvIzovGUIManager::OnBetMinusButtonClicked() { ChangeBet(bet_.lineIndex(), bet_.PreviousBetIndex()); }
void ZuvIzovGUIManager::OnMaxLineButtonClicked() { ChangeBet(bet_.LastLineIndex(), bet_.LastBetIndex()); }

SLOTS::BetDropUp& ZuvIzovGUIManager::dropUp() const { return node().At<SLOTS::BetDropUp>("DropUp"); }

void ZuvIzovGUIManager::TryShowHideDropUpLineBet() {
  // The bet stands still while a spin is out or the machine plays by itself.
  if (!dropUp().IsOpen() && (!guiEnabled_ || Slots().keyAutoSpin || !Slots().cycle().IsIdle())) return;
  dropUp().SetChoices(bet_, [](std::int64_t bet) { return Amount(bet); });
  dropUp().Toggle();
}

void ZuvIzovGUIManager::OnButtonLineBetLevelPressed(int index) {
  ChangeBet(index, bet_.betIndex());
  PlayTap();
}

void ZuvIzovGUIManager::OnButtonCoinBetLevelPressed(int index) { ChangeBet(bet_.lineIndex(), index); }

void ZuvIzovGUIManager::UpdateCoinAndLineUI() {
  dropUp().Mark(bet_);
  SetText(node(), "Bottom/Lines/Value", std::to_string(bet_.Lines()));
  SetText(node(), "Bottom/Bet/Value", Amount(bet_.BetPerLine()));
  GAMES::CountingLabel::On(node().At("Bottom/Total/Value"))
      .CountTo(bet_.Total() * ZuvIzovGame::FLAG_RATE_X10, static_cast<float>(kAmountSeconds));
  // The lines in play show on the reels while the bet is being chosen.
  for (int line = 0; line < 25; ++line)
    SetVisible(node(), "Frame/Lines/Line" + std::to_string(line), line < bet_.Lines());
}

void ZuvIzovGUIManager::OnButtonAutoSpin() {
  ZuvIzovSlotManager& slots = Slots();
  slots.keyAutoSpin = !slots.keyAutoSpin;
  SetVisible(node(), "Bottom/Auto/On", slots.keyAutoSpin);
  ShowNotification(Tr(slots.keyAutoSpin ? MessageNotify::NotifyOnAutoSpin : MessageNotify::NotifyOffAutoSpin));
  PlayTap();
  if (!slots.keyAutoSpin) SetBetButtonState(slots.cycle().IsIdle());
}

void ZuvIzovGUIManager::OnSpinButtonClicked() { Slots().StartPushingColumn(); }

bool ZuvIzovGUIManager::CheckCoinsForSpin() {
  if (bet_.CanSpin(Coins(), minCoinToPlay_)) return true;
  TryDecreaseBetMoney();
  return bet_.CanSpin(Coins(), minCoinToPlay_) && Slots().keyAutoSpin;
}

void ZuvIzovGUIManager::FloorStep() {
  bet_.Floor();
  ShowDialogNapCard(Tr(MessageNotify::MessageNotEnoughMoneyToPlay));
  if (Slots().keyAutoSpin) {
    OnButtonAutoSpin();
    ZuvIzovGame::SaveGameSettings();
    Slots().ResetAllAmount();
  }
}

void ZuvIzovGUIManager::TryDecreaseBetMoney() {
  const std::int64_t coins = Coins();
  if (coins < minCoinToPlay_) {
    FloorStep();
    return UpdateCoinAndLineUI();
  }
  ShowNotification(Tr(MessageNotify::NotifyDecreaseBetMoney));
  while (bet_.Total() >= coins) {
    if (!bet_.StepDown()) {
      FloorStep();
      break;
    }
  }
  UpdateCoinAndLineUI();
  ZuvIzovJackpots::instance()->UpdateTypeCurrentJackpot();
}

void ZuvIzovGUIManager::SetGuiButtonState(bool enable) {
  guiEnabled_ = enable;
  if (!enable) dropUp().Close();
  for (const char* path : kAllGuiButton) SetInteractable(node(), path, enable);
  SetBetButtonState(enable);
}

void ZuvIzovGUIManager::SetBetButtonState(bool enable) {
  for (const char* path : kAllBetButton) SetInteractable(node(), path, enable && !Slots().keyAutoSpin);
}

void ZuvIzovGUIManager::OnSpinComplete() {
  const ZuvIzovSlotManager& slots = Slots();
  if (slots.keyAutoSpin || slots.keyCheckMiniGame || slots.keyScatter) return;
  SetGuiButtonState(true);
}

// The labels.

void ZuvIzovGUIManager::UpdateGUI() {
  GAMES::CountingLabel::On(node().At("Bottom/Coins/Value"))
      .CountTo(Coins() * ZuvIzovGame::FLAG_RATE_X10, static_cast<float>(kAmountSeconds));
  SetText(node(), "Bottom/Bet/Value", Amount(bet_.BetPerLine()));
  SetText(node(), "Bottom/Lines/Value", std::to_string(bet_.Lines()));
  if (!GAMES::CountingLabel::On(node().At("Bottom/Win/Value")).IsCounting()) {
    SetText(node(), "Bottom/Win/Value", Amount(Slots().currentSpinWinningAmount));
  }
}

void ZuvIzovGUIManager::UpdateWiningAmount() {
  GAMES::CountingLabel& label = GAMES::CountingLabel::On(node().At("Bottom/Win/Value"));
  const std::int64_t won = Slots().currentSpinWinningAmount * ZuvIzovGame::FLAG_RATE_X10;
  won != 0 ? label.CountTo(won, static_cast<float>(kAmountSeconds)) : label.Show(0);
}

void ZuvIzovGUIManager::UpdateCountStartMiniGame(int countMini, int maxStartMini, std::int64_t coinMiniGame) {
  SetText(node(), "Counter/Pot", Amount(coinMiniGame));
  SetText(node(), "Counter/Count", std::to_string(countMini) + "/" + std::to_string(maxStartMini));
  // A counter of 0/0 is no counter.
  if (maxStartMini > 0 && countMini == maxStartMini) Slots().keyCheckMiniGame = true;
}

void ZuvIzovGUIManager::ShowEffectMiniGame() {
  After(1, [this] {
    Play(ZuvIzovSound::soundCollectMiniGame);
    if (const Ref<Animator> effect = node().Find<Animator>("Counter/Effect")) effect->SetTrigger("play");
  });
}

void ZuvIzovGUIManager::ShowHideEffectPhucColumn(int reel, bool show) {
  SetVisible(node(), "Frame/Glow" + std::to_string(reel), show);
}

void ZuvIzovGUIManager::RunColumnWinEffect() {
  Node& effect = node().At("Frame/ColumnWin");
  effect.SetActive(true);
  if (const Ref<Animator> anim = effect.Get<Animator>()) anim->SetTrigger("show");
}

void ZuvIzovGUIManager::StopColumnWinEffect() { SetVisible(node(), "Frame/ColumnWin", false); }

// The lines over the reels, and the strip that names one.

void ZuvIzovGUIManager::ResetShowLine() {
  for (int line = 0; line < 25; ++line) HideLine(line);
}

void ZuvIzovGUIManager::ShowLine(int index) {
  if (const Ref<Node> line = node().Find("Frame/Lines/Line" + std::to_string(index))) line->SetActive(true);
}

void ZuvIzovGUIManager::HideLine(int index) {
  if (const Ref<Node> line = node().Find("Frame/Lines/Line" + std::to_string(index))) line->SetActive(false);
}

void ZuvIzovGUIManager::ShowResultWin(int lineWin, int countItemOfLine, int itemWin, std::int64_t coinWin) {
  ClearResultWin();
  for (int k = 0; k < std::min(countItemOfLine, kReels); ++k) {
    Node& icon = node().At("Strip/Icons/Icon" + std::to_string(k));
    icon.SetActive(true);
    SetPicture(icon, "", kZuvIzovReels.sharpPicture + std::to_string(itemWin));
  }
  SetText(node(), "Strip/Text", Tr("key_slot_ZuvIzov_lineResult", lineWin, Amount(coinWin)));
}

void ZuvIzovGUIManager::ClearResultWin() {
  for (int k = 0; k < kReels; ++k) SetVisible(node(), "Strip/Icons/Icon" + std::to_string(k), false);
  SetText(node(), "Strip/Text", "");
}

// Notices, on the kit's list of them.

SLOTS::SlotNotices& ZuvIzovGUIManager::notices() const { return node().At<SLOTS::SlotNotices>(kNotices); }
void ZuvIzovGUIManager::ShowNotification(const std::string& text) { notices().Show(text); }
void ZuvIzovGUIManager::ShowTimeCountdownNotification(const std::string& content, double seconds) {
  notices().Countdown(content, seconds);
}
void ZuvIzovGUIManager::ClearAllNotifications() { notices().Clear(); }

// Popups and the ways out.

void ZuvIzovGUIManager::ShowDialogNapCard(const std::string& content) { popups().Show("NapXu", content); }
void ZuvIzovGUIManager::ShowMessageError(const std::string& text) { popups().Show("Error", text); }
void ZuvIzovGUIManager::ShowDialogLoginOtherSession() { popups().Show("LoginOtherSession"); }
void ZuvIzovGUIManager::ShowDialogBackToDuvEz() { popups().Show("ReturnDuvEz"); }

void ZuvIzovGUIManager::LeaveDisconnected() {
  popups().Close();
  GAMES::HostBridge::CallDisconecHandle();
}

void ZuvIzovGUIManager::LeaveForOtherSession() {
  popups().Close();
  GAMES::HostBridge::LeaveGame(Host());
}

void ZuvIzovGUIManager::ShowPopupDisconnect() {
  disconnected_ = true;
  popups().Show("Disconnect");
}

// Sound.

void ZuvIzovGUIManager::Play(std::string_view sound) const {
  if (ZuvIzovGame::isMusicEnabled) Service<Audio>().Play(sound);
}

void ZuvIzovGUIManager::PlayTap() const { Play(ZuvIzovSound::soundTap); }

void ZuvIzovGUIManager::PlayMusic(std::string_view music) {
  music_ = music;
  AudioSource& source = node().At<AudioSource>("Music");
  source.SetClip(Service<Resources>().Get<AudioClip>(music));
  source.SetLoop(true);
  source.Play();
  ApplySound();
}

void ZuvIzovGUIManager::ApplySound() {
  if (const Ref<Node> off = node().Find("Top/Sound/Off")) off->SetActive(!ZuvIzovGame::isMusicEnabled);
  if (const Ref<AudioSource> source = node().Find<AudioSource>("Music")) source->SetMuted(!ZuvIzovGame::isMusicEnabled);
}

void ZuvIzovGUIManager::CheckVolumeFirst() {
  // The portal keeps the player's switch; where it keeps none, the game's own stands.
  if (Service<KeyValueStore>().Has(SoundManager::kStoreKey)) ZuvIzovGame::isMusicEnabled = GAMES::HostBridge::SoundOn();
  ApplySound();
}

void ZuvIzovGUIManager::OnButtonSoundPressed() {
  ZuvIzovGame::isMusicEnabled = !ZuvIzovGame::isMusicEnabled;
  GAMES::HostBridge::SetSound(ZuvIzovGame::isMusicEnabled, Host());
  CheckVolumeFirst();
  ZuvIzovGame::SaveGameSettings();
  PlayTap();
}

void ZuvIzovGUIManager::UpdateTextMatchId(std::int64_t matchId) {
  SetText(node(), "Top/MatchId", "#" + std::to_string(matchId));
}

// Taps on the machine and the back key.

void ZuvIzovGUIManager::OnUpdate() {
  Input& input = Service<Input>();
  if (input.KeyDown(Key::Back)) {
    // A lost connection and a login elsewhere lead only out: the back key answers them as their OK does. Closed
    // without that, they left a machine waiting for an answer that never comes, and a balance the server had
    // already changed.
    const std::string top = popups().Top();
    if (top == "Disconnect") {
      LeaveDisconnected();
    } else if (top == "LoginOtherSession") {
      LeaveForOtherSession();
    } else if (popups().AnyShown()) {
      popups().Close();
    } else {
      ShowDialogBackToDuvEz();
    }
  }
  if (!input.PointerPressed()) return;
  const ZuvIzovSlotManager& slots = Slots();
  if (slots.keyAutoSpin || slots.keyScatter || slots.keyCheckMiniGame || !slots.cycle().IsIdle()) return;
  CheckAndHideLines();
}

void ZuvIzovGUIManager::CheckAndHideLines() {
  const Ref<Node> hit = HitTest(Service<Input>().PointerPosition());
  for (const Node* at = hit.get(); at; at = at->parent()) {
    if (at->tag() == "LineCircle") return;
  }
  ResetShowLine();
}

ZUVI_SCRIPT(ZuvIzovGUIManager)

}  // namespace ZUVI::XARN::ZUVIZOV
