#include "boot/loading_screen.h"

#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace ZUVI {
LoadingScreen& LoadingScreen::Instance() {
  if (const Ref<LoadingScreen> screen = World::Current().FindComponent<LoadingScreen>()) return *screen;
  return World::Current().persistent().AddChild("LoadingScreen").Add<LoadingScreen>();
}

float LoadingScreen::Value() const { return foregroundImage ? foregroundImage->FillAmount() * 100 : 0; }

void LoadingScreen::SetValue(float value) {
  if (!foregroundImage) return;
  foregroundImage->SetFillAmount(value / 100);
  if (fish) fish->SetPosition(Vec2(startX + value * 0.01f * barWidth_ * widthScale, fish->position().y));
}

void LoadingScreen::OnStarted() {
  foregroundImage = node().Get<Image>();
  fish = node().Find("fish");
  SetValue(0);
  // The logical screen is 720 high whatever the window, so the bar keeps its laid-out width: `widthScale` stays 1.
  if (const Ref<UiRect> rect = node().Get<UiRect>()) barWidth_ = rect->Size().x;
  // The marker is a child of the bar, so the bar's middle is x = 0.
  startX = -barWidth_ * widthScale / 2;
  fill_ = TweenValue(this, 0, 100, kFillSeconds, [this](double value) { SetValue(static_cast<float>(value)); })
              .Eased(Ease::Linear)
              .OnComplete([this] { OnFull(); });
}

void LoadingScreen::OnUpdate() {
  if (Value() <= 99) onLobbyUpdateProgress.Emit();
}

void LoadingScreen::OnFull() {
  onLobbyLoadCompleteEvent.Emit();
  onRoomLoadCompleteEvent.Emit();
}

void LoadingScreen::Pause() {
  if (isPause) return;
  isPause = true;
  fill_.Pause();
}

void LoadingScreen::Resume() {
  if (!isPause) return;
  isPause = false;
  fill_.Resume();
}

ZUVI_SCRIPT(LoadingScreen)

}  // namespace ZUVI
