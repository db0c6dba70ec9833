/*
 * Counts taps on one button against a clock. Two flags make three states: waiting with both clear,
 * running with keyStartGame_ set, and ended with both set. The first buttonPress starts the clock
 * that OnFixedStep runs down; at zero ShowPopupFinish compares the count with the stored best and
 * enters it in the leaderboard. buttonPlayAgain clears both flags, and LeaveGame goes through it
 * too.
 */
#include "fish/bonus/mini_game_tap.h"

#include <fmt/format.h>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

void SetText(const Node& root, std::string_view path, std::string_view text) {
  if (const Ref<Text> shown = root.Find<Text>(path)) shown->SetText(text);
}

}  // namespace

void MiniGame_GameManager::OnStarted() {
  BindTap(node(), "buttonPress", this, &MiniGame_GameManager::buttonPress);
  BindTap(node(), "StartGame", this, &MiniGame_GameManager::StartGame);
  BindTap(node(), "buttonPlayAgain", this, &MiniGame_GameManager::buttonPlayAgain);
  BindTap(node(), "LeaveGame", this, &MiniGame_GameManager::LeaveGame);
  // Counts the effects by name from 0 up to the first gap; PlayNextEffect turns its index back by
  // this number.
  effects_ = 0;
  while (node().Find("Effects/Effect" + std::to_string(effects_))) ++effects_;
  ShowTime(timeCountDown);
  ShowCount();
  board_.Ensure();
  if (const Ref<Node> popup = node().Find("popupFinishGame")) popup->SetActive(false);
}

void MiniGame_GameManager::ShowTime(float seconds) {
  SetText(node(), "TimePlate/txtcountTime", fmt::format("{:.2f}", seconds));
}
void MiniGame_GameManager::ShowCount() { SetText(node(), "CountPlate/txtcountPress", std::to_string(countPress_)); }

// Hides the hint and nothing more: the clock waits for the first press.
void MiniGame_GameManager::StartGame() {
  if (const Ref<Node> hint = node().Find("buttonStartGame")) hint->SetActive(false);
}

void MiniGame_GameManager::buttonPress() {
  SoundManager::Instance().PlaySFX("hit_normal_fish");
  if (keyFinishGame_) return;
  if (!keyStartGame_) {
    StartGame();
    keyStartGame_ = true;
    // The press that starts the game counts as its first tap.
    countPress_ = 1;
    left_ = timeCountDown;
  } else {
    ++countPress_;
  }
  ShowCount();
  PlayNextEffect();
}

void MiniGame_GameManager::PlayNextEffect() {
  if (effects_ == 0) return;
  if (const Ref<Node> effect = node().Find("Effects/Effect" + std::to_string(indexEffect_))) {
    // Quick taps can come round to an effect that is still growing and fading, so its old tweens
    // end before it starts again.
    KillTweensBelow(*effect);
    effect->SetScale(0.3f);
    effect->SetOpacity(1);
    ScaleTo(*effect, 1.4f, 0.4f).Eased(Ease::OutQuad);
    FadeTo(*effect, 0, 0.4f);
  }
  // The last effect is never played: the index turns back one short of the end.
  if (++indexEffect_ >= effects_ - 1) indexEffect_ = 0;
}

void MiniGame_GameManager::LeaveGame() {
  // In the waiting state there is nothing to leave, so neither the reset nor the click sound
  // happens.
  if (keyStartGame_) buttonPlayAgain();
}

void MiniGame_GameManager::OnUpdate() {
  if (Service<Input>().KeyDown(Key::Back)) LeaveGame();
}

void MiniGame_GameManager::OnFixedStep() {
  if (!keyStartGame_ || keyFinishGame_) return;
  if (left_ <= 0) {
    keyFinishGame_ = true;
    ShowTime(0);
    return ShowPopupFinish();
  }
  ShowTime(left_);
  left_ -= DeltaTime();
}

void MiniGame_GameManager::ShowPopupFinish() {
  if (const Ref<Node> popup = node().Find("popupFinishGame")) popup->SetActive(true);
  KeyValueStore& store = Service<KeyValueStore>();
  const Ref<Text> current = node().Find<Text>("popupFinishGame/Board/popup_textCurrentPress");
  const Ref<Text> best = node().Find<Text>("popupFinishGame/Board/popup_textBestPress");
  const std::string score = std::to_string(countPress_);
  if (store.Has(kBestKey)) {
    const int stored = store.GetInt(kBestKey);
    // Compared before the store is overwritten, and strictly: equalling a best of 40 with 40 taps
    // keeps the dark colour and does not punch the texts.
    const bool beaten = stored < countPress_;
    if (beaten) store.SetInt(kBestKey, countPress_);
    const Color colour = beaten ? Color{1, 0.25f, 0.2f, 1} : Color{0.05f, 0.05f, 0.1f, 1};
    if (current) {
      current->SetText(score);
      current->SetColor(colour);
      if (beaten) PunchScale(current->node(), 0.4f, 0.8f);
    }
    if (best) {
      best->SetText(beaten ? score : std::to_string(stored));
      best->SetColor(colour);
      if (beaten) PunchScale(best->node(), 0.4f, 0.8f);
    }
  } else {
    // With no best stored yet the count becomes it, without the colours of a beaten one.
    store.SetInt(kBestKey, countPress_);
    if (current) current->SetText(score);
    if (best) best->SetText(score);
  }
  const std::vector<int> rows = board_.Update(countPress_);
  for (int row = 0; row < kRows; ++row)
    SetText(node(), "popupFinishGame/Board/Leaderboard/Row" + std::to_string(row) + "/Score",
            LocalLeaderboard::RowText(rows[row]));
}

void MiniGame_GameManager::buttonPlayAgain() {
  countPress_ = 0;
  ShowCount();
  ShowTime(timeCountDown);
  // left_ may keep its old value, because OnFixedStep ignores it until the next first press sets
  // it anew.
  keyStartGame_ = keyFinishGame_ = false;
  if (const Ref<Node> popup = node().Find("popupFinishGame")) popup->SetActive(false);
  if (const Ref<Node> hint = node().Find("buttonStartGame")) hint->SetActive(true);
  SoundManager::Instance().PlaySoundButtonClick();
}

ZUVI_SCRIPT(MiniGame_GameManager)

}  // namespace ZUVI
