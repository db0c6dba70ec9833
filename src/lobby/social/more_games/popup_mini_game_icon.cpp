/*
 * Builds the more-games icons of a bar and of a sliding panel from one table shared through the
 * service registry. A frame after the start, GetData either uses a finished table or clears
 * everything and asks for the icons again. Each answer reserves its slots, and each arriving
 * picture calls ShowUI, which returns until no slot in the table is empty and then clones the
 * icons in one go. ShowMore and Close only slide the finished panel in and out around the resting
 * place that Init recorded.
 */
#include "lobby/social/more_games/popup_mini_game_icon.h"

#include <algorithm>

#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "lobby/top/mem_mini_game_icon.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

constexpr float kSlide = 2000;
constexpr float kInSeconds = 0.75f, kOutSeconds = 0.5f;
// Longer than kOutSeconds, so the panel is switched off only after its half-second slide out has
// ended.
constexpr double kHideAfter = 0.75;
constexpr int kFontSize = 32;

}  // namespace

MiniGameMenuTable& PopupMiniGameIcon::Table() { return Service<MiniGameMenuTable>(); }

void PopupMiniGameIcon::OnStarted() {
  contentPopup = node().Find("_panel");
  cover = node().Find("_cover");
  contentBar = node().Find("_bar");
  contentScrollView = contentPopup ? contentPopup->Find("_grid/_Viewport/_Content") : nullptr;
  memMiniGameIcon = node().Find("_icon");
  // This node is only the pattern that ShowUI clones, so it is never shown itself.
  if (memMiniGameIcon) memMiniGameIcon->SetActive(false);
  if (node().Find("_btnMore")) OnTap(node(), "_btnMore", this, [this] { ShowMore(); });
  if (contentPopup && contentPopup->Find("_btnClose")) OnTap(*contentPopup, "_btnClose", this, [this] { Close(); });
  // The scene shows the menu as it starts.
  Start(
      [this]() -> Task {
        // Init and GetData wait for the next frame, and Init must come first: it records the
        // resting place and hides the panel.
        co_await NextFrame();
        Init();
        GetData();
      },
      "start");
}

void PopupMiniGameIcon::Init() {
  if (contentPopup) {
    contentPopup->SetActive(false);
    // The panel's resting place is read before any slide; both slides are measured from it, so the
    // position does not drift with use.
    _ori = contentPopup->position();
  }
  if (cover) cover->SetActive(false);
  if (node().Find("key_title_minigame")) SetText(node(), "key_title_minigame", Tr("key_title_minigame"));
}

void PopupMiniGameIcon::GetData() {
  MiniGameMenuTable& table = Table();
  // The table outlives this object's own lists, so a ready one is drawn without asking the web
  // service again.
  if (table._hasGetDataOK) return ShowUI();
  ClearData();
  count = 0;
  // The number of types that will be asked for: link types 0, 3 and 5 give 3 - 1 = 2, and without
  // type 5 nothing is taken off.
  table.countmanager = MiniGameIcons::LinkTypeCount() -
                       (GameConfig::Instance().MapExtendLink.contains(MiniGameIcons::kNoIconType) ? 1 : 0);
  MiniGameIcons::Request(this, [this](int type, const auto& data) { onGetMiniGameIcon(type, data); });
  // One place in the panel for each type asked for. If this is 0, ShowUI falls back to the number
  // of all link types.
  panelSlots_ = std::max(0, table.countmanager);
}

void PopupMiniGameIcon::ClearData() {
  MiniGameMenuTable& table = Table();
  table._hasGetDataOK = false;
  table.countmanager = 0;
  count = 0;
  if (contentPopup) contentPopup->SetActive(false);
  if (cover) cover->SetActive(false);
  // An icon of the bar stands in both listShow and listStoreObjectTopBar, so the two must be
  // emptied together.
  for (auto* list : {&listShow, &listShowPanel, &listStoreObjectTopBar}) {
    for (Ref<Node>& icon : *list)
      if (icon) icon->Destroy();
    list->clear();
  }
  table.mapImgsIcon.clear();
  // ShowUI stops at the first type found in this list, so a rebuild needs it empty.
  IconObjectInstance.clear();
  panelSlots_ = 0;
}

void PopupMiniGameIcon::onGetMiniGameIcon(int type, const std::optional<JSONMiniGameIconDetail>& data) {
  MiniGameMenuTable& table = Table();
  // Counts down for failed answers too, before the test below.
  --table.countmanager;
  if (!data) {
    table.mapImgsIcon.erase(type);
    return;
  }
  if (++countIconInfoGot >= MiniGameIcons::LinkTypeCount()) table._hasGetDataOK = true;
  if (contentBar) contentBar->SetActive(true);
  // Asked before the entry is created below, so that a type answering again keeps its index
  // instead of taking a new one.
  const bool known = table.mapImgsIcon.contains(type);
  ImgsIcon& entry = table.mapImgsIcon[type];
  MiniGameIcons::Fill(entry, *data, known ? entry.index : count);
  ++count;
  table.dataFromServer = *data;
  const auto load = [this, type](const JSONImageIcon& image, bool normal, std::size_t i) {
    MiniGameIcons::Load(*this, image, [this, type, normal, i](Picture picture) {
      auto& icons = Table().mapImgsIcon;
      const auto entry = icons.find(type);
      // A picture that failed, or whose type has left the table since, changes nothing and does
      // not trigger a build.
      if (!picture || entry == icons.end()) return;
      std::vector<Picture>& frames = normal ? entry->second.ImagesNormal : entry->second.ImagesSelect;
      if (i < frames.size()) frames[i] = picture;
      // Called for each picture because they arrive in no fixed order; whichever fills the last
      // empty slot gets the menu built.
      ShowUI();
    });
  };
  for (std::size_t i = 0; i < data->ImagesNormal.size(); ++i) load(data->ImagesNormal[i], true, i);
  for (std::size_t i = 0; i < data->ImagesSelect.size(); ++i) load(data->ImagesSelect[i], false, i);
}

void PopupMiniGameIcon::ShowUI() {
  // The configuration can forbid the icons altogether, and without the pattern node there is
  // nothing to clone.
  if (!GameConfig::Instance().CanShowBettingUI() || !memMiniGameIcon) return;
  const MiniGameMenuTable& table = Table();
  if (table.mapImgsIcon.empty() || table.mapImgsIcon.size() < table.dataFromServer.ImagesNormal.size()) return;
  // A menu is never half built: every picture of every icon first.
  for (const auto& [type, icon] : table.mapImgsIcon) {
    const auto missing = [](const Picture& picture) { return !picture; };
    if (std::ranges::any_of(icon.ImagesNormal, missing) || std::ranges::any_of(icon.ImagesSelect, missing)) return;
  }
  int i = 0, j = 0;
  for (const auto& [type, icon] : table.mapImgsIcon) {
    // One type already placed means the menu stands, so later calls return here instead of adding
    // a second set.
    if (std::ranges::find(IconObjectInstance, type) != IconObjectInstance.end()) return;
    // Makes one icon under the given parent. It is used for the bar and the panel in turn, so a
    // type shown in both has two separate nodes.
    const auto place = [&](Node& parent) -> Node& {
      Node& made = memMiniGameIcon->Clone(parent);
      made.SetName("_game" + std::to_string(type));
      made.SetActive(true);
      made.SetScale(1);
      MemMiniGameIcon& view = made.GetOrAdd<MemMiniGameIcon>();
      view.Init();
      view.SetData(icon.ImagesNormal, icon.ImagesSelect, std::to_string(type));
      return made;
    };
    // The first types in ascending order get the bar's places. The list's size is tested besides
    // i, which starts from 0 on each call, so the bar keeps its limit across calls.
    if (contentBar && i < kRowIcons && static_cast<int>(listStoreObjectTopBar.size()) < kRowIcons &&
        !icon.ImagesNormal.empty()) {
      Node& made = place(*contentBar);
      listStoreObjectTopBar.push_back(made);
      listShow.push_back(made);
      ++i;
    }
    if (icon.ImagesNormal.empty()) continue;
    if (panelSlots_ == 0) panelSlots_ = MiniGameIcons::LinkTypeCount();
    if (contentScrollView && j < panelSlots_) {
      listShowPanel.push_back(place(*contentScrollView));
      ++j;
      // Recorded only once the panel has its icon; a type that got no panel place is not marked as
      // built.
      IconObjectInstance.push_back(type);
    }
  }
}

void PopupMiniGameIcon::ShowMore() {
  // The latest good answer decides: if it brought no normal pictures, a message is shown instead
  // of an empty panel.
  if (Table().dataFromServer.ImagesNormal.empty() || !contentPopup) {
    if (Ref<Popup> popup = PopupManager::Instance().CreatePopup_OK(Tr("key_not_have_mini_game"), kFontSize))
      popup->DismissOnAnyButton();
    return;
  }
  if (cover) cover->SetActive(true);
  contentPopup->SetActive(true);
  // A slide still running from Close would pull against the new one, so it is ended before the
  // position is set.
  KillTweens(*contentPopup);
  // The panel starts 2000 from its resting place on the y axis and comes back to it, so it does
  // not matter where Close left it.
  contentPopup->SetPosition(_ori + Vec3(0, kSlide, 0));
  MoveTo(*contentPopup, _ori, kInSeconds).Eased(Ease::OutBack).OwnedBy(this);
}

void PopupMiniGameIcon::Close() {
  if (!contentPopup) return;
  KillTweens(*contentPopup);
  // Leaves on the opposite side from where it came in: from a resting y of 100 the panel enters at
  // 2100 and goes out to -1900.
  MoveTo(*contentPopup, _ori - Vec3(0, kSlide, 0), kOutSeconds).Eased(Ease::InBack).OwnedBy(this);
  if (cover) cover->SetActive(false);
  Start(
      [this]() -> Task {
        // The panel has to stay active during the slide, or the movement would not be seen; the
        // cover went off at once.
        co_await Seconds(kHideAfter);
        if (cover) cover->SetActive(false);
        if (contentPopup) contentPopup->SetActive(false);
      },
      "close");
}

ZUVI_SCRIPT(PopupMiniGameIcon)

}  // namespace ZUVI
