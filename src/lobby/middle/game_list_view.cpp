/*
 * Drives the lobby's scrolling game lists, whose buttons are scene nodes named by game id. Wake
 * ties those nodes to icon components in slots, and Show then picks, orders and fades in the
 * wanted ones. Data, download and jackpot updates arrive by id and are dropped when slots has no
 * such icon. The slot and card panels share this base and announce themselves only once Wake has
 * run.
 */
#include "lobby/middle/game_list_view.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "lobby/lobby_element.h"
#include "lobby/middle/slot_icon_view.h"
#include "lobby/middle/xarn_games.h"

namespace ZUVI {
namespace {

constexpr double kPairGap = 0.2;
// One icon's turn in the effect loop lasts 3.6 + 0.5 = 4.1 seconds.
constexpr double kEffectHold = 3.6;
constexpr double kEffectRest = 0.5;
constexpr double kFocusSeconds = 0.5;
constexpr char kTemplate[] = "new";

}  // namespace

// Can run again: names already in slots are skipped, so no button gets a second icon component.
// The first run also hides every button, leaving Show to reveal the chosen ones.
void GameListView::Wake(bool first) {
  const std::vector<std::string> ids = XarnGames().GetListShowGame();
  transParent = node().Find(group_path_);
  if (!transParent) return;
  for (const Ref<Node>& button : transParent->ChildList()) {
    if (!button) continue;
    const std::string& name = button->name();
    if (name == kTemplate) {
      template_ = button;
    } else if (std::ranges::find(ids, name) != ids.end() && !slots.contains(name)) {
      SlotIconlView& icon = button->Add<SlotIconlView>();
      slots[name] = icon;
      icon.Init();
    }
    if (first) button->SetActive(false);
  }
  CollectButtons();
}

void GameListView::CollectButtons() {
  allChildButton.clear();
  if (!transParent) return;
  for (const Ref<Node>& child : transParent->ChildList()) {
    if (child && child->Peek<Button>()) allChildButton.push_back(child);
  }
}

void GameListView::ScrollToStart() {
  if (Ref<ScrollView> scroll = node().GetBelow<ScrollView>()) {
    // Only the horizontal position is reset; the vertical one is kept.
    scroll->SetNormalizedPosition({0, scroll->NormalizedPosition().y});
  }
}

void GameListView::Show(const std::vector<std::string>& ids) {
  node().SetActive(true);
  if (!transParent) return;
  for (const Ref<Node>& button : allChildButton) {
    if (button) button->SetActive(false);
  }
  for (const std::string& id : ids) {
    // The loop walks allChildButton, not the live children, so moving nodes does not disturb it.
    // Ids without a button are passed over.
    for (const Ref<Node>& button : allChildButton) {
      if (!button || button->name() != id) continue;
      button->SetActive(true);
      button->MoveToFront();
    }
  }
  // The previous fade is stopped before the icons are hidden, or it could go on revealing icons
  // from the old selection.
  Stop("fade");
  for (auto& [id, icon] : slots) {
    if (icon) icon->FadeShow(false);
  }
  Start(QueueFade(), "fade");
}

Task GameListView::QueueFade() {
  std::vector<SlotIconlView*> shown;
  for (const Ref<Node>& child : transParent->ChildList()) {
    if (!child || !child->active()) continue;
    if (SlotIconlView* icon = child->Peek<SlotIconlView>()) shown.push_back(icon);
  }
  // Rounds up so an odd count still covers every icon. With 5 icons half is 3, and the steps show
  // 0 and 3, then 1 and 4, then 2 alone.
  const std::size_t half = (shown.size() + 1) / 2;
  for (std::size_t i = 0; i < half; ++i) {
    shown[i]->FadeShow(true);
    if (half + i < shown.size()) shown[half + i]->FadeShow(true);
    co_await Seconds(kPairGap);
  }
}

void GameListView::PlayEffectSequence() {
  Stop("effects");
  if (node().IsActive()) Start(EffectSequence(), "effects");
}

Task GameListView::EffectSequence() {
  while (node().IsActive() && !slots.empty()) {
    // The child count is read again on each pass because children can be added or reordered during
    // the waits.
    for (int i = 0; transParent && i < transParent->ChildCount(); ++i) {
      Node& child = transParent->Child(i);
      SlotIconlView* icon = child.active() ? child.Peek<SlotIconlView>() : nullptr;
      if (!icon) continue;
      const Ref<SlotIconlView> held(icon);
      icon->PlayEffect(true);
      co_await Seconds(kEffectHold);
      // The icon may have gone during the hold, so the reference is tested again.
      if (held) held->PlayEffect(false);
      co_await Seconds(kEffectRest);
    }
    // Without this wait, a pass that finds no active icon would never suspend and the outer loop
    // would spin.
    co_await NextFrame();
  }
}

// Clones the template for each id that has no node yet, so repeated calls add no duplicates.
void GameListView::AddOpenWeb(const std::vector<std::string>& ids) {
  if (!template_ || ids.empty() || !transParent) return;
  bool added = false;
  for (const std::string& id : ids) {
    if (transParent->Find(id)) continue;
    Node& copy = template_->Clone(*transParent);
    copy.SetName(id);
    copy.SetActive(true);
    if (!copy.Peek<Button>()) {
      copy.Destroy();
      continue;
    }
    SlotIconlView& icon = copy.Add<SlotIconlView>();
    icon.Init();
    slots[id] = icon;
    added = true;
  }
  // Show searches only allChildButton, so new buttons must be collected before it can reveal them.
  if (added) CollectButtons();
}

SlotIconlView* GameListView::Icon(const std::string& id) const {
  const auto found = slots.find(id);
  return found == slots.end() ? nullptr : found->second.get();
}

void GameListView::UpdateData(const std::string& id, const OneSlotIconData& data) {
  if (SlotIconlView* icon = Icon(id)) icon->UpdateData(data);
}

void GameListView::UpdateStateDownload(const std::string& id, StateBundle state) {
  if (SlotIconlView* icon = Icon(id)) {
    // The cover shows in every state except these two.
    icon->ActiveCoverDownload(state != StateBundle::Not_Decryption && state != StateBundle::ReadyToUse);
  }
}

void GameListView::DownloadPercentCurrent(const std::string& id, float percent) {
  if (SlotIconlView* icon = Icon(id)) icon->UpdatePercentDownload(percent);
}

void GameListView::CancelDownload(const std::string& id) { DownloadPercentCurrent(id, 0); }

void CenterPanel_ListSlot::OnCreated() {
  if ((btnListCard = node().FindNamed("_btnListCard"))) {
    NotifyOnTap(*btnListCard, "", KeyAction::CenterSlot_OnTapListCard);
    PlayLanguageClip(*btnListCard, {"china", "vietnam", "english"});
    btnListCard->SetOpacity(1);
    ServerConfig(*btnListCard, LOBBY_BUTTON::ButtonCardGame);
  }
  Wake(true);
  ServerConfig(node());
  Notify(KeyAction::CenterSlot_OnShowListSlotOK);
}

void CenterPanel_ListSlot::ActiveButtonListCard(bool active) {
  if (btnListCard) btnListCard->SetActive(active);
}

void CenterPanel_ListSlot::CenterSlot_HideSlotGame() {
  Hide();
  ActiveButtonListCard(false);
}

// An unknown id returns at once without calling done. Otherwise done runs after the half-second
// wait, even if the icon has vanished by then.
void CenterPanel_ListSlot::CenterSlot_ForcusSlot(const std::string& id, std::function<void()> done) {
  SlotIconlView* icon = Icon(id);
  if (!icon) return;
  Stop("focus");
  Start(
      [this, target = Ref<SlotIconlView>(icon), done = std::move(done)]() -> Task {
        if (target) {
          const float x = target->node().WorldPosition().x;
          Node& content = node();
          // Shifts the content by the icon's distance from x = 600: with content at 100 and the
          // icon at 900, the new x is -200.
          content.SetX(content.position().x + 600 - x);
        }
        co_await Seconds(kFocusSeconds);
        if (done) done();
      },
      "focus");
}

void CenterPanel_ListSlot::CenterSlot_UpdateJackpotData(const std::vector<JackpotInfo>& jackpots) {
  for (auto& [id, icon] : slots) {
    // All bars are hidden first, so a game missing from the new jackpots does not keep an old one.
    if (icon) icon->HideBarJackpot();
  }
  for (const JackpotInfo& jackpot : jackpots) {
    if (SlotIconlView* icon = Icon(std::to_string(jackpot.GameId))) icon->UpdateJackpot(jackpot);
  }
}

void CenterPanel_ListCardGame::OnCreated() {
  // Without the button group the panel stays unset and sends no ready notification.
  if (!node().Find("_listSlotView/_viewport/_slotGroupScale")) return;
  if (node().Find("_btnHome")) NotifyOnTap(node(), "_btnHome", KeyAction::TopPanel_ShowHome);
  Wake(true);
  ScrollToStart();
  ServerConfig(node());
  Notify(KeyAction::CenterSlot_ShowListCardGameOK);
}

void CenterPanel_ListCardGame::ShowCards(const std::vector<std::string>& ids) {
  ScrollToStart();
  Show(ids);
}

}  // namespace ZUVI
