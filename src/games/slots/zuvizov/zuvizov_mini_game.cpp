#include "games/slots/zuvizov/zuvizov_mini_game.h"

#include "base/text.h"
#include "engine/anim/animator.h"
#include "engine/content/script.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/counting_label.h"
#include "games/slots/zuvizov/zuvizov_data_slot_game.h"
#include "games/slots/zuvizov/zuvizov_game.h"
#include "games/slots/zuvizov/zuvizov_gui_manager.h"
#include "games/slots/zuvizov/zuvizov_profile.h"
#include "games/slots/zuvizov/zuvizov_slot_handle_message.h"
#include "games/slots/zuvizov/zuvizov_slot_manager.h"

namespace ZUVI::XARN::ZUVIZOV {
namespace {

constexpr char kOpenTask[] = "open";
constexpr double kPickSeconds = 10;
constexpr double kCountdownFrom = 5;

std::string Envelope(int index) { return "MiniGame/Envelopes/Env" + std::to_string(index); }

}  // namespace

void ZuvIzovMiniGame::OnInstanceCreated() {
  BindTap(node(), "OnEnvelope", this, [this](Node& sender) {
    if (const std::optional<int> index = ParseNumber<int>(sender.name().substr(3))) ChooseBaoLiXi(*index);
  });
  SetVisible(node(), "MiniGame", false);
}

void ZuvIzovMiniGame::StartMiniGame() {
  ZuvIzovSlotManager::instance()->keyCheckMiniGame = true;
  Start(
      [this]() -> Task {
        co_await Until([] { return ZuvIzovSlotManager::instance()->cycle().IsIdle(); });
        co_await Play();
      },
      "on entry");
}

Task ZuvIzovMiniGame::Play() {
  if (open_) co_return;
  open_ = true;
  keyCheckChoose = false;
  revealed_ = false;
  ZuvIzovGUIManager& gui = *ZuvIzovGUIManager::instance();
  gui.SetGuiButtonState(false);
  Node& panel = node().At("MiniGame");
  panel.SetActive(true);
  panel.SetOpacity(0);
  FadeTo(panel, 1, 0.5f);
  gui.Play(ZuvIzovSound::ZuvIzovDragonBanner);
  gui.PlayMusic(ZuvIzovSound::musicBackgroundMiniGame);
  SetText(*panel.FindNamed("Won"), "", "0");
  for (int index = 0; index < kEnvelopes; ++index) {
    Node& envelope = node().At(Envelope(index));
    envelope.SetActive(true);
    envelope.SetPosition(envelope.position().x, envelope.position().y);
    envelope.SetScale(0.01f);
    ScaleTo(envelope, 1, 0.4f).Eased(Ease::OutBack).Delay(0.5f + 0.08f * index);
    SetVisible(envelope, "Value", false);
    SetVisible(envelope, "Halo", false);
    SetInteractable(envelope, "", true);
  }
  // The player has ten seconds; the last five are counted down, then one envelope is picked at random.
  After(
      kPickSeconds - kCountdownFrom,
      [&gui] { gui.ShowTimeCountdownNotification(Tr("key_slot_ZuvIzov_messageCountDownMiniGame"), kCountdownFrom); },
      kOpenTask);
  After(kPickSeconds, [this] { ChooseBaoLiXi(World::Current().random().Int(0, kEnvelopes)); }, kOpenTask);
  co_await Until([this] { return revealed_; });
  co_await Reveal();
  open_ = false;
}

void ZuvIzovMiniGame::ChooseBaoLiXi(int index) {
  if (!open_ || keyCheckChoose || index < 0 || index >= kEnvelopes) return;
  keyCheckChoose = true;
  Stop(kOpenTask);
  ZuvIzovGUIManager::instance()->PlayTap();
  ZuvIzovSlotHandleMessage::instance()->RequestChooseItemMiniGame(index);
  Node& envelope = node().At(Envelope(index));
  PunchScale(envelope, 0.2f, 0.6f);
  Shake(envelope.At("Body"), Vec3(6, 6, 0), 1);
  for (int other = 0; other < kEnvelopes; ++other) SetInteractable(node(), Envelope(other), false);
}

void ZuvIzovMiniGame::UpdateResultMiniGame() {
  if (!open_ || !keyCheckChoose) return;
  revealed_ = true;
}

Task ZuvIzovMiniGame::Reveal() {
  const ZuvIzovChooseItemMiniGameResultContent& result = ZuvIzovDataSlotGame::instance()->miniGameResult;
  ZuvIzovGUIManager& gui = *ZuvIzovGUIManager::instance();
  gui.ClearAllNotifications();
  for (int index = 0; index < kEnvelopes && index < static_cast<int>(result.rd.size()); ++index) {
    const bool picked = index == result.girev;
    const std::string value = "x" + std::to_string(result.rd[index]);
    After(picked ? 0 : 1, [this, index, picked, value] {
      Node& shown = node().At(Envelope(index));
      SetVisible(shown, "Value", true);
      SetText(shown, "Value", value);
      TextAt(shown, "Value").SetColor(picked ? Color::Hex(0xfff1a0) : Color::Hex(0xd9c3b0));
      SetVisible(shown, "Halo", picked);
      if (picked) ScaleTo(shown, 1.15f, 0.3f).Eased(Ease::OutBack);
    });
  }
  gui.Play(ZuvIzovSound::soundWinMiniGame);
  co_await Seconds(3);
  if (const Ref<ParticleEmitter> coins = node().Find<ParticleEmitter>("MiniGame/Coins")) coins->Play();
  co_await Seconds(2);
  GAMES::CountingLabel::On(*node().At("MiniGame").FindNamed("Won"))
      .Count(0, result.c * ZuvIzovGame::FLAG_RATE_X10, 0.5f);
  for (int index = 0; index < kEnvelopes; ++index) {
    Node& envelope = node().At(Envelope(index));
    ScaleTo(envelope, 0.01f, 0.5f).Eased(Ease::InBack).Delay(0.6f);
  }
  co_await Seconds(2);
  Node& panel = node().At("MiniGame");
  FadeTo(panel, 0, 0.4f);
  co_await Seconds(0.5);
  panel.SetActive(false);
  gui.Play(ZuvIzovSound::soundEndRoundMiniGame);
  ZuvIzovSlotManager::instance()->keyCheckMiniGame = false;
  ZuvIzovGame::isFirstTimePlayBonusGame = false;
  gui.PlayMusic(ZuvIzovSlotManager::instance()->keyScatter ? ZuvIzovSound::musicBackgroundFreeSpin
                                                           : ZuvIzovSound::musicBackgroundMainGame);
  if (ZuvIzovSlotManager::instance()->cycle().IsIdle()) gui.OnSpinComplete();
}

ZUVI_SCRIPT(ZuvIzovMiniGame)

}  // namespace ZUVI::XARN::ZUVIZOV
