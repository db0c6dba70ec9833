/*
 * Runs a timed game of answering a row of two-coloured gems in index order. ButtonStart schedules
 * the first deal; InitItemWithQuantity draws the colours, and the buttons and keys go through
 * Answer, which moves on to the next gem or schedules a new deal. OnFixedStep runs the clock and
 * ends the game in ShowPopupFinish, which enters the score in the leaderboard. The delayed deals
 * share the name kDeal so that finishing or closing a game can cancel them, while keyPress_ and
 * keyFinishGame_ decide whether an answer counts.
 */
#include "fish/bonus/mini_game_colour.h"

#include <fmt/format.h>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "framework/notify/key_action.h"
#include "framework/notify/notify.h"
#include "framework/sound/sound_manager.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

constexpr char kDeal[] = "deal";
constexpr int kAdsLocation = 0;

void Show(const Node& root, std::string_view path, bool shown) {
  if (const Ref<Node> found = root.Find(path)) found->SetActive(shown);
}
void SetText(const Node& root, std::string_view path, std::string_view text) {
  if (const Ref<Text> shown = root.Find<Text>(path)) shown->SetText(text);
}

}  // namespace

void MiniGame2_GameManager::OnStarted() {
  BindTap(node(), "ButtonStart", this, &MiniGame2_GameManager::ButtonStart);
  BindTap(node(), "ButtonClickBlue", this, &MiniGame2_GameManager::ButtonClickBlue);
  BindTap(node(), "ButtonClickRed", this, &MiniGame2_GameManager::ButtonClickRed);
  BindTap(node(), "ButtonReplay", this, &MiniGame2_GameManager::ButtonReplay);
  BindTap(node(), "ButtonPlayAgain", this, &MiniGame2_GameManager::ButtonPlayAgain);
  BindTap(node(), "ButtonCloseHowtoPlay", this, &MiniGame2_GameManager::ButtonCloseHowtoPlay);
  items_.clear();
  // Items are numbered from 0 without gaps: the first missing number ends the search, and an item
  // after it would be left out.
  for (int i = 0;; ++i) {
    const Ref<Node> item = node().Find("Row/Item" + std::to_string(i));
    if (!item) break;
    items_.push_back(item.get());
  }
  colours_.assign(items_.size(), kBlue);
  HideItems();
  board_.Ensure();
  KeyValueStore& store = Service<KeyValueStore>();
  const bool firstRun = !store.Has(kHowToPlayKey);
  Show(node(), "popupHowToPlay", firstRun);
  // Stored as soon as the popup is shown, not when it is closed, so the next start no longer opens
  // it.
  if (firstRun) store.SetInt(kHowToPlayKey, 1);
  Show(node(), "panelReady", false);
  Show(node(), "popupFinish", false);
  SetScore(0);
  ShowTime(timeCountDown);
}

void MiniGame2_GameManager::ShowTime(float seconds) {
  SetText(node(), "TimePlate/txtcountTime", fmt::format("{:.2f}", seconds));
}

void MiniGame2_GameManager::SetScore(int score) {
  countScore_ = score;
  SetText(node(), "ScorePlate/txtcountScore", std::to_string(score));
}

void MiniGame2_GameManager::HideItems() {
  for (Node* item : items_) item->SetActive(false);
  Show(node(), "hinteStart", false);
}

void MiniGame2_GameManager::ButtonCloseHowtoPlay() {
  Show(node(), "popupHowToPlay", false);
  SoundManager::Instance().PlaySoundButtonClick();
}

void MiniGame2_GameManager::ButtonStart() {
  Show(node(), "panelStartGame", false);
  Show(node(), "panelReady", true);
  SoundManager::Instance().PlaySoundButtonClick();
  Notify(KeyAction::Ads_StopCacheInterstitial, kAdsLocation, false);
  // The clock is set inside the callback, so the two seconds of the ready panel cost no playing
  // time.
  After(
      2,
      [this] {
        Show(node(), "hinteStart", true);
        SetScore(0);
        InitItemWithQuantity();
        keyFinishGame_ = false;
        left_ = timeCountDown;
        counting_ = true;
        Show(node(), "panelReady", false);
      },
      kDeal);
}

void MiniGame2_GameManager::InitItemWithQuantity() {
  indexClick_ = 0;
  keyPress_ = true;
  // The length follows the score: 3 cleared rows give 4 gems, and 28 or more give 23, cut to the
  // number of items that the scene has.
  currentItem_ = std::min(LevelLength(countScore_), static_cast<int>(items_.size()));
  for (int p = 0; p < std::ssize(items_); ++p) {
    Node& item = *items_[p];
    if (p >= currentItem_) {
      item.SetActive(false);
      continue;
    }
    colours_[p] = Rng().Int(kBlue, kRed + 1);
    item.SetActive(true);
    // The space bar can deal while the last answer's punch or shake is still running, so those
    // tweens end before the scale is set.
    KillTweensBelow(item);
    item.SetScale(0.2f);
    ScaleTo(item, 1, 0.25f).Delay(0.02f * p).Eased(Ease::OutBack);
    if (const Ref<Image> gem = item.Find<Image>("Gem"))
      gem->SetPictureNamed(colours_[p] == kBlue ? "minigame_gem_blue" : "minigame_gem_red");
    Show(item, "Yes", false);
    Show(item, "No", false);
  }
}

void MiniGame2_GameManager::Answer(int colour) {
  // After a wrong answer or a finished row keyPress_ stays false until the next deal, so taps in
  // between are dropped.
  if (!keyPress_ || keyFinishGame_ || indexClick_ >= currentItem_) return;
  Node& item = *items_[indexClick_];
  if (colour != colours_[indexClick_]) {
    SoundManager::Instance().PlaySFX("fish_dead");
    Show(item, "No", true);
    Shake(item, Vec3(10, 0, 0), 0.4f);
    // A mistake leaves the score alone and costs time: the clock runs on through the one-second
    // wait, and the new row has the same length.
    keyPress_ = false;
    After(
        1,
        [this] {
          if (!keyFinishGame_) InitItemWithQuantity();
        },
        kDeal);
    return;
  }
  Show(item, "Yes", true);
  PunchScale(item, 0.2f, 0.3f);
  SoundManager::Instance().PlaySFX("hit_normal_fish");
  // The index has not moved yet, so a row of 3 is complete at index 2. The score counts rows, not
  // gems, and rises before the deal because the deal takes its length from it.
  if (currentItem_ == indexClick_ + 1) {
    keyPress_ = false;
    SetScore(countScore_ + 1);
    After(
        0.5,
        [this] {
          if (!keyFinishGame_) InitItemWithQuantity();
        },
        kDeal);
  }
  ++indexClick_;
}

void MiniGame2_GameManager::OnUpdate() {
  // Key A answers blue and key D red, as the buttons do; the space bar deals the row again.
  Input& input = Service<Input>();
  if (input.KeyDown(Key::A)) ButtonClickBlue();
  if (input.KeyDown(Key::D)) ButtonClickRed();
  if (input.KeyDown(Key::Space) && !keyFinishGame_) InitItemWithQuantity();
  // The back key closes the rules, or leaves a running game as the close button does.
  if (!input.KeyDown(Key::Back)) return;
  if (const Ref<Node> rules = node().Find("popupHowToPlay"); rules && rules->IsActive()) {
    ButtonCloseHowtoPlay();
  } else if (!keyFinishGame_) {
    ButtonReplay();
  }
}

void MiniGame2_GameManager::OnFixedStep() {
  if (!counting_) return;
  // Tested before the time is shown, so a remainder below 0 is never written; the plate ends at
  // 0.00.
  if (left_ <= 0) {
    counting_ = false;
    keyFinishGame_ = true;
    keyPress_ = false;
    ShowTime(0);
    return ShowPopupFinish();
  }
  ShowTime(left_);
  left_ -= DeltaTime();
}

void MiniGame2_GameManager::ShowPopupFinish() {
  // A deal still waiting from the last answer must not refill the row behind the popup.
  Stop(kDeal);
  Show(node(), "popupFinish", true);
  SetText(node(), "popupFinish/Board/finish_textCurrentScore", std::to_string(countScore_));
  const std::vector<int> rows = board_.Update(countScore_);
  // The board was built with kRows rows and Update returns that many, which keeps the index in
  // range.
  for (int row = 0; row < kRows; ++row)
    SetText(node(), "popupFinish/Board/Leaderboard/Row" + std::to_string(row) + "/Score",
            LocalLeaderboard::RowText(rows[row]));
  CountShowAds();
}

void MiniGame2_GameManager::CountShowAds() {
  KeyValueStore& store = Service<KeyValueStore>();
  // The first finished game stores 1, the next two make it 2 and 3, and the fourth reaches 4, asks
  // for the ad and goes back to 1. After that an ad comes every third game: the 7th, the 10th and
  // so on.
  if (!store.Has(kAdsKey)) {
    store.SetInt(kAdsKey, 1);
    return;
  }
  const int count = store.GetInt(kAdsKey) + 1;
  store.SetInt(kAdsKey, count);
  if (count > countShowAds) {
    Notify(KeyAction::Ads_ShowInterstitial, kAdsLocation, true);
    store.SetInt(kAdsKey, 1);
  }
}

// Score and clock keep their old values here; the callback in ButtonStart resets them.
void MiniGame2_GameManager::ButtonPlayAgain() {
  Show(node(), "popupFinish", false);
  Show(node(), "panelStartGame", true);
  HideItems();
  SoundManager::Instance().PlaySoundButtonClick();
}

// Abandons the game without a leaderboard entry. Stopping kDeal also cancels the start that
// ButtonStart may still have waiting, which would otherwise set the clock going behind the start
// panel.
void MiniGame2_GameManager::ButtonReplay() {
  keyPress_ = false;
  counting_ = false;
  keyFinishGame_ = true;
  Stop(kDeal);
  Show(node(), "panelStartGame", true);
  Show(node(), "panelReady", false);
  HideItems();
  SetScore(0);
  SetText(node(), "TimePlate/txtcountTime", "0");
  SoundManager::Instance().PlaySoundButtonClick();
}

ZUVI_SCRIPT(MiniGame2_GameManager)

}  // namespace ZUVI
