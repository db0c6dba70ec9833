/*
 * Drives a tile whose record, download state and jackpot arrive separately. Init binds the
 * optional child nodes and comes first, since the other methods test those refs and skip the ones
 * that are missing. UpdateData stores the record and, once it carries a picture, removes the
 * waiting sign; ActiveCoverDownload waits for that removal before it turns canClick on.
 * UpdateJackpot writes into the record and drops a figure that comes before it. A tap goes out as
 * CenterSlot_OnTapSlot with the record's ID.
 */
#include "lobby/middle/slot_icon_view.h"

#include <cmath>

#include "base/coin_text.h"
#include "engine/anim/animator.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "framework/language/tr.h"
#include "lobby/middle/list_room_gillrun.h"
#include "lobby/tutorial/tut_checkpoint.h"

namespace ZUVI {
namespace {

// The shown figure starts this far below its target and climbs for kJackpotSeconds: 440 in 22
// seconds is 20 a second.
constexpr double kJackpotRise = 440;
constexpr float kJackpotSeconds = 22;
constexpr float kFadeSeconds = 0.5f;
constexpr char kTutorialGame[] = "410";

}  // namespace

// Rounds to a whole number before grouping: 1199999.6 becomes 1200000 and reads "1.200.000".
std::string JackpotText(double value) {
  std::string text = GoldToStringWithComma(static_cast<std::int64_t>(std::nearbyint(value)));
  std::ranges::replace(text, ',', '.');
  return text;
}

void SlotIconlView::Init() {
  Node& icon = node();
  OnTap(icon, "", this, [this] { CenterSlot_OnTapSlot(); });
  Notify(KeyAction::CenterSlot_UpdateData, icon.name());
  if ((barJackpot = icon.Find("_ImgJackpot"))) {
    textGrandjackpot = barJackpot->Find("_textGrandJackpot");
    if (textGrandjackpot) SetText(*textGrandjackpot, "", "0");
    // The bar stays hidden until a jackpot figure arrives or ShowBarJackpot is called.
    barJackpot->SetActive(false);
    textGrand = barJackpot->Find("_txtGrand");
    barDefaultJackpot = barJackpot->Find("_defaultJackpot");
    barDragonJackpot = barJackpot->Find("_dragonJackpot");
  }
  if ((imgCoverDownload = icon.Find("_imgDownload"))) imgCoverDownload->SetActive(false);
  if ((imgIconDownload = icon.Find("_iconDownload"))) imgIconDownload->SetActive(false);
  if ((textPercentDownload = icon.Find("_txtPercent"))) SetText(*textPercentDownload, "", "");
  if (icon.Find("_gameName"))
    SetText(icon, "_gameName", LanguageManager::Instance().GetString("key_card_game_name_" + icon.name()));
  effect = icon.Find("_eff");
  iconWaiting = icon.Find("_wait");
  ServerConfig(icon);
}

void SlotIconlView::UpdateData(const OneSlotIconData& record) {
  data = record;
  // A record without a picture leaves the waiting sign up, and a pending ActiveCoverDownload goes
  // on waiting.
  if (record.VerticalSprite) {
    if (iconWaiting) {
      iconWaiting->Destroy();
      // This emptied ref is what ActiveCoverDownload polls for.
      iconWaiting = {};
    }
    if (Image* main = node().Peek<Image>()) {
      main->SetColor(Color{});
      main->SetPicture(record.VerticalSprite);
    }
  }
  // A bar already on view is drawn again, as the new record may change IsLight.
  if (barJackpot && barJackpot->active()) ShowBarJackpot();
  if (record.ID == kTutorialGame) Notify(KeyAction::TutorialQelo_AddCheckpoint, TUT_CHECKPOINT::FocusRongVang, &node());
}

void SlotIconlView::FadeShow(bool show) {
  Node& icon = node();
  KillTweens(icon);
  if (Button* button = icon.Peek<Button>()) button->SetInteractable(false);
  // The resting scale is taken once, before the first jump to 2; a later reading could catch a
  // tween halfway.
  if (!localScale) localScale = icon.scale();
  icon.SetOpacity(0);
  icon.SetScale(Vec3(2));
  // With `show` false the tile stays transparent, at scale 2 and without taps until a call with
  // true.
  if (!show) return;
  FadeTo(icon, 1, kFadeSeconds).Eased(Ease::InQuad);
  // Taps come back when the scaling ends, so a tile cannot be pressed while it is still moving.
  ScaleTo(icon, *localScale, kFadeSeconds).Eased(Ease::OutCirc).OnComplete([&icon] {
    if (Button* button = icon.Peek<Button>()) button->SetInteractable(true);
  });
}

void SlotIconlView::PlayEffect(bool first) {
  if (!effect) return;
  if (Animator* animator = effect->Peek<Animator>()) animator->Play(first ? "animation" : "animation2");
}

void SlotIconlView::UpdatePercentDownload(float percent) {
  if (textPercentDownload) SetText(*textPercentDownload, "", PercentText(percent));
  if (imgCoverDownload) {
    imgCoverDownload->SetActive(true);
    // The cover stands for what is left: 25 percent gives a fill of 0.75, and from 100 on the fill
    // is 0.
    if (Image* cover = imgCoverDownload->Peek<Image>()) cover->SetFillAmount(1 - std::min(1.0f, percent / 100));
  }
  if (percent >= 0 && imgIconDownload) imgIconDownload->SetActive(false);
}

// canClick turns on whatever `active` says; `active` just decides whether the download icon shows.
// A tile that has no waiting sign passes the wait at once.
void SlotIconlView::ActiveCoverDownload(bool active) {
  Start(
      [this, active]() -> Task {
        co_await Until([this] { return !iconWaiting; });
        canClick = true;
        if (imgCoverDownload) imgCoverDownload->SetActive(false);
        if (imgIconDownload) imgIconDownload->SetActive(active);
      },
      "cover");
}

void SlotIconlView::ShowBarJackpot() {
  if (!barJackpot) return;
  barJackpot->SetActive(true);
  // Before the first record the bar takes the default look.
  const bool light = data && data->IsLight;
  if (Image* plate = barJackpot->Peek<Image>())
    plate->SetPictureNamed(light ? "jackpot_plate_dragon" : "jackpot_plate");
  if (barDragonJackpot) barDragonJackpot->SetActive(light);
  if (barDefaultJackpot) barDefaultJackpot->SetActive(!light);
  if (textGrand) SetText(*textGrand, "", Tr(light ? "key_jackpot" : "key_grand"));
}

void SlotIconlView::HideBarJackpot() {
  if (barJackpot) barJackpot->SetActive(false);
}

void SlotIconlView::UpdateJackpot(const JackpotInfo& info) {
  if (!data || !textGrandjackpot) return;
  ShowBarJackpot();
  const double grand = std::nearbyint(info.Grand);
  data->Grand = static_cast<std::int64_t>(grand);
  // The running count is stopped first, or two tweens would write the same text.
  tweenValueJackpot.Kill();
  // For a Grand of 1000000 the text runs from 999560 to 1000000.
  tweenValueJackpot =
      TweenValue(this, std::nearbyint(info.Grand - kJackpotRise), grand, kJackpotSeconds, [this](double value) {
        if (textGrandjackpot) SetText(*textGrandjackpot, "", JackpotText(value));
      }).Eased(Ease::Linear);
}

void SlotIconlView::CenterSlot_OnTapSlot() {
  // A tile takes taps once its picture and its download state have arrived.
  if (canClick && data) Notify(KeyAction::CenterSlot_OnTapSlot, data->ID);
}

}  // namespace ZUVI
