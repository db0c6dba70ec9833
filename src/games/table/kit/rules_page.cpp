/*
 * Opens a game's rules page by notifying the host with the stored link, and tells whether it is
 * open from the web view's node.
 */
#include "games/table/kit/rules_page.h"

#include <string>

#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/notify/key_action.h"
#include "framework/scene_panels.h"

namespace ZUVI::XARN::TABLE {

void OpenRulesPage(XarnGameType game) {
  const auto link = DuvEz::Instance().GetData<std::string>(DuvEz::HelpLinkKey(game));
  DuvEz::Instance().Notify(KeyAction::WebView_ShowPopupSlot, link);
}

bool RulesPageShown() {
  const Ref<Node> popups = GetParentContainerForPopup();
  if (!popups) return false;
  const Ref<Node> page = popups->FindNamed("_webView");
  // A page that exists but is hidden counts as closed.
  return page && IsVisible(*page);
}

}  // namespace ZUVI::XARN::TABLE
