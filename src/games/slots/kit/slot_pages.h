// A machine's help and pay table: the help shows the portal's rules page for the game when it has one, and the
// tutorial's pages when it has none; the pay table's pages print what the machine pays. Both turn their pages by
// their buttons, and one pager serves both.
//
// Its node holds the popups `PagesProfile::help` and `payTable` (a machine may have none), each with "PanelScroll"
// (holding "Page0", "Page1"...), "btnLeft", "btnRight" and a close button bound to "OnPagesClose"; the help's "BG" is
// where the rules page goes (a "Title" gives way to a page laid over the dialog), and its "PanelScroll" is a
// `TutorialScrollRectScript` of `tutorialPages` pages. The taps "OnHelp" and "OnPayTable" open them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"
#include "framework/xarn_game_type.h"

namespace ZUVI::SLOTS {

/// Where the rules page goes: inside the dialog, or on a narrow screen over the screen less these logical insets.
struct RulesPagePlace {
  bool inside = true;
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const RulesPagePlace&) const = default;
};
/// How the rules page fits a screen: screens narrower than `narrowAspect` take it over the screen less the insets, in
/// parts of the logical screen's width and height; wider ones inside the dialog's frame, scaled and lifted.
struct RulesPageFit {
  float narrowAspect = 1.7582417f;
  float left = 0.1f, top = 1.f / 6, right = 0.1f, bottom = 0.25f;
  Vec2 insideScale{0.9f};
  float insideLift = 0;
};
RulesPagePlace RulesPagePlaceFor(glm::ivec2 screen, const RulesPageFit& fit = {});

/// What the help shows when the portal keeps no rules page for the game.
enum class NoRulesPage {
  Tutorial,  ///< The tutorial's pages.
  Nothing    ///< No dialog opens.
};

struct PagesProfile {
  XarnGameType game = XarnGameType::ZuvIzovSlot;  ///< Whose rules page the portal links.
  std::string help = "Help";
  std::string payTable = "PayTable";  ///< Empty for a machine without one.
  double rulesDelay = 1;              ///< The dialog opens first, then the page.
  int tutorialPages = 4;
  RulesPageFit fit;
  NoRulesPage noRules = NoRulesPage::Tutorial;
  /// The rules page opens in the portal's own web-view popup, which has its own close, and the dialog stays shut.
  bool rulesInPortalPopup = false;
};

struct PagesHooks {
  std::function<void()> tap;
  /// The text that the pay table prints beside a symbol, "5 - x500" a line; nothing for a symbol it leaves alone.
  std::function<std::string(int symbol)> pays;
  int symbols = 0;
};

class SlotPages : public Component {
 public:
  void Setup(PagesProfile profile, PagesHooks hooks);

  /// The rules page of the portal when it has one; the tutorial pages otherwise.
  void ActiveDialogTutorial();
  void ShowPayTable();
  void Turn(const std::string& popup, int step);
  int Page(const std::string& popup) const;

 private:
  void ShowRulesPage(const std::string& link);
  Node& NarrowRulesArea(const RulesPagePlace& place);
  void ShowPage(const std::string& popup, int page);
  void Close(const std::string& popup);
  void Tap() const;

  PagesProfile profile_;
  PagesHooks hooks_;
  std::optional<Vec3> areaRest_;
  std::vector<Ref<Node>> covered_;  ///< The frame's texts that the rules page lies over.
};

}  // namespace ZUVI::SLOTS
