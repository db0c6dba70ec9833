#include "games/slots/kit/slot_pages.h"
#include "games/slots/kit/slot_screen.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/content/script.h"
#include "engine/render/window.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/duv_ez.h"
#include "games/slots/kit/tutorial_pages.h"

namespace ZUVI::SLOTS {
namespace {

constexpr float kSlide = 0.4f;
constexpr char kPageTask[] = "rules page";
/// The rectangle that holds the rules page on a screen narrower than the dialog's frame wants.
constexpr char kNarrowArea[] = "RulesPage";
/// How far inside the help's frame a rules page laid over the screen keeps, clear of the frame's border.
constexpr float kFrameBorder = 20;

/// The parts of a popup by name, wherever its layout puts them.
Node& Part(const Node& popup, std::string_view name) {
  const Ref<Node> part = popup.FindNamed(name);
  if (!part) throw std::runtime_error(popup.Path() + " has no " + std::string(name));
  return *part;
}

int PageCount(const Node& popup) {
  int pages = 0;
  while (Part(popup, "PanelScroll").Find("Page" + std::to_string(pages))) ++pages;
  return pages;
}

}  // namespace

void SlotPages::Setup(PagesProfile profile, PagesHooks hooks) {
  profile_ = std::move(profile);
  hooks_ = std::move(hooks);
  BindTap(node(), "OnHelp", this, [this] { ActiveDialogTutorial(); });
  BindTap(node(), "OnPayTable", this, [this] { ShowPayTable(); });
  for (const std::string& popup : {profile_.help, profile_.payTable}) {
    if (popup.empty()) continue;
    Node& root = node().At(popup);
    root.SetActive(false);
    BindTap(root, "OnPageNext", this, [this, popup] { Turn(popup, 1); });
    BindTap(root, "OnPagePrevious", this, [this, popup] { Turn(popup, -1); });
    BindTap(root, "OnPagesClose", this, [this, popup] { Close(popup); });
  }
  if (const Ref<Node> scroll = node().At(profile_.help).FindNamed("PanelScroll")) {
    if (const Ref<TutorialScrollRectScript> tutorial = scroll->Get<TutorialScrollRectScript>()) {
      tutorial->SetTap(hooks_.tap);
      tutorial->SetPages(profile_.tutorialPages);
    }
  }
}

void SlotPages::Tap() const {
  if (hooks_.tap) hooks_.tap();
}

void SlotPages::ActiveDialogTutorial() {
  Tap();
  const std::string link = Service<DuvEz>().GetData<std::string>(DuvEz::HelpLinkKey(profile_.game));
  if (link.empty() && profile_.noRules == NoRulesPage::Nothing) return;
  if (!link.empty() && profile_.rulesInPortalPopup)
    return Service<DuvEz>().Notify(KeyAction::WebView_ShowPopupSlot, link);
  Node& help = node().At(profile_.help);
  help.SetActive(true);
  help.SetScale(0.8f);
  ScaleTo(help, 1, kSlide).Eased(Ease::OutBack);
  const bool rules = !link.empty();
  // The portal's rules page takes the place of the tutorial; without one the tutorial's pages are the help.
  for (const char* part : {"PanelScroll", "btnLeft", "btnRight"}) Part(help, part).SetActive(!rules);
  // What a page laid over the screen covered at the last opening shows again until the page comes.
  for (const Ref<Node>& covered : std::exchange(covered_, {})) {
    if (covered) covered->SetActive(true);
  }
  Stop(kPageTask);
  if (!rules) return Part(help, "PanelScroll").Need<TutorialScrollRectScript>().Reset();
  After(profile_.rulesDelay, [this, link] { ShowRulesPage(link); }, kPageTask);
}

RulesPagePlace RulesPagePlaceFor(glm::ivec2 screen, const RulesPageFit& fit) {
  const float aspect = screen.y > 0 ? static_cast<float>(screen.x) / static_cast<float>(screen.y) : 0;
  if (aspect >= fit.narrowAspect) return {};
  // Whatever the device's pixels, the page is laid on the logical screen.
  return {.inside = false,
          .left = static_cast<int>(kScreenWidth * fit.left),
          .top = static_cast<int>(kScreenHeight * fit.top),
          .right = static_cast<int>(kScreenWidth * fit.right),
          .bottom = static_cast<int>(kScreenHeight * fit.bottom)};
}

void SlotPages::ShowRulesPage(const std::string& link) {
  Node& area = Part(node().At(profile_.help), "BG");
  const RulesPagePlace place = RulesPagePlaceFor(Service<Screen>().Size(), profile_.fit);
  if (!place.inside) return Service<DuvEz>().WebViewShowIntoTransform(NarrowRulesArea(place), link);
  // The frame is lifted from where the dialog first put it, so that opening the help again does not lift it twice.
  if (!areaRest_) areaRest_ = area.position();
  area.SetPosition(*areaRest_ + Vec3(0, profile_.fit.insideLift, 0));
  area.SetScale(Vec3(profile_.fit.insideScale, 1));
  Service<DuvEz>().WebViewShowIntoTransform(area, link);
}

Node& SlotPages::NarrowRulesArea(const RulesPagePlace& place) {
  Node& help = node().At(profile_.help);
  Rect rect{{static_cast<float>(place.left), static_cast<float>(place.bottom)},
            {kScreenWidth - static_cast<float>(place.right), kScreenHeight - static_cast<float>(place.top)}};
  // Insets cut for a whole screen may reach past the dialog's frame; the page keeps to the frame, so that it is drawn
  // in the dialog's place, under any popup that opens over the help, and goes with the machine.
  if (const Ref<Node> frame = help.FindNamed("Box")) {
    if (const Ref<UiRect> bounds = frame->Get<UiRect>()) {
      const Rect box = bounds->ScreenRect();
      // Within the frame's border, and below its close button, which stays to be seen and tapped.
      rect = rect.Intersection({box.min + kFrameBorder, box.max - kFrameBorder});
      if (const Ref<Node> close = frame->Find("Close")) {
        if (const Ref<UiRect> button = close->Get<UiRect>(); button && close->active()) {
          const Rect shut = button->ScreenRect();
          if (!rect.Intersection(shut).empty()) rect.max.y = std::min(rect.max.y, shut.min.y);
        }
      }
      // A text of the frame that the page reaches over, as its title, gives way to it: the page names itself.
      for (const std::unique_ptr<Node>& child : frame->children()) {
        const Ref<UiRect> text = child->Get<UiRect>();
        if (!child->active() || !child->Get<Text>() || !text) continue;
        if (rect.Intersection(text->ScreenRect()).empty()) continue;
        child->SetActive(false);
        covered_.emplace_back(*child);
      }
    }
  }
  Ref<Node> area = help.Find(kNarrowArea);
  if (!area) area = AddBox(help, kNarrowArea, {.width = rect.width(), .height = rect.height(), .floating = true});
  area->Need<UiRect>().SetSize(rect.size());
  area->SetWorldPosition(rect.centre());
  return *area;
}

void SlotPages::ShowPayTable() {
  Tap();
  Node& table = node().At(profile_.payTable);
  table.SetActive(true);
  const float rest = 0;
  table.SetY(rest + kScreenHeight);
  MoveYTo(table, rest, 1).Eased(Ease::OutExpo);
  ShowPage(profile_.payTable, 0);
  // The pages say what the pay table pays, so the two cannot disagree.
  for (int symbol = 0; hooks_.pays && symbol < hooks_.symbols; ++symbol) {
    const Ref<Node> pays = table.FindNamed("Pays" + std::to_string(symbol));
    const std::string text = hooks_.pays(symbol);
    if (pays && !text.empty()) SetText(*pays, "", text);
  }
}

int SlotPages::Page(const std::string& popup) const {
  const Node& root = node().At(popup);
  for (int page = 0; page < PageCount(root); ++page) {
    if (Part(root, "PanelScroll").At("Page" + std::to_string(page)).active()) return page;
  }
  return 0;
}

void SlotPages::Turn(const std::string& popup, int step) {
  Tap();
  const int count = PageCount(node().At(popup));
  const int page = Page(popup) + step;
  if (page < 0 || page >= count) return;
  ShowPage(popup, page);
}

void SlotPages::ShowPage(const std::string& popup, int page) {
  Node& root = node().At(popup);
  const int count = PageCount(root);
  for (int each = 0; each < count; ++each)
    Part(root, "PanelScroll").At("Page" + std::to_string(each)).SetActive(each == page);
  Part(root, "btnLeft").SetActive(page > 0);
  Part(root, "btnRight").SetActive(page + 1 < count);
}

void SlotPages::Close(const std::string& popup) {
  Tap();
  if (popup == profile_.help) {
    Stop(kPageTask);
    Service<DuvEz>().WebViewClose();
  }
  node().At(popup).SetActive(false);
}

ZUVI_SCRIPT(SlotPages)

}  // namespace ZUVI::SLOTS
