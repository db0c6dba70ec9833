/*
 * Fills the level-up popup in two steps: `Bind` writes the fixed texts and ties the OK button to
 * its notification, then `UpdateData` adds the level's gem, name and benefit rows. `UpdateData`
 * does nothing before the popup has loaded, so it has to be called after that.
 */
#include "lobby/commerce/reward/vip_level_up.h"

#include "engine/content/prefab.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "lobby/commerce/vip/vip_sprite_container.h"

namespace ZUVI {
namespace {

// The rows go under "_BG", the frame is "_Bg": the two are apart.
constexpr char kContent[] = "_BG/_ScrollView/_Viewport/_Content";

}  // namespace

void PopupVIPLevelUpView::Bind(Node& popup) {
  if (popup.Find("_Bg/_label")) SetText(popup, "_Bg/_label", Tr("key_vip_level_up"));
  if (popup.Find("_Bg/_ButtonOK")) {
    NotifyOnTap(popup, "_Bg/_ButtonOK", KeyAction::EventLobby_HideVipLevelUp);
    if (popup.Find("_Bg/_ButtonOK/_Text")) SetText(popup, "_Bg/_ButtonOK/_Text", Tr("key_game_mision_Nhan"));
  }
}

void PopupVIPLevelUpView::UpdateData(const NewLevelVipDetail& level) {
  if (level.VipName.empty() || !IsLoaded()) return;
  if (Ref<Node> gem = popup().Find("_Bg/_Gem"))
    NembraSpriteContainer::ShowVipSpriteByVipLevel(*gem, level.VipLevel, this);
  if (popup().Find("_Bg/_name")) SetText(popup(), "_Bg/_name", KhmerUtil::Convert(level.VipName));
  // The row's prefab arrives later, so the callback holds its own copy of `level` and looks again
  // whether the popup is still loaded and has its content node.
  Loader::Instance().LoadAsync<Prefab>("QZ_RewardVIPLevelUp", this, [this, level](std::shared_ptr<const Prefab> row) {
    if (!row || !IsLoaded() || !popup().Find(kContent)) return;
    for (const NewLevelVipInfo& info : level.Info) {
      if (info.Title.empty()) continue;
      Node& made = row->Instantiate(popup().At(kContent));
      SetText(made, "Title", KhmerUtil::Convert(info.Title));
      SetText(made, "Value", KhmerUtil::Convert(info.Value));
    }
  });
}

}  // namespace ZUVI
