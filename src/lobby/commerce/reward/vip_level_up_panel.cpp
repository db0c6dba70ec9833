/*
 * Shows one VIP level as a panel that animates until it is closed. `Show` puts in the picture, the
 * texts and a card for each titled benefit, sized by the grid to fit the content area, and starts
 * the looping effects, while `OnUpdate` times the top glow by itself. Both ways out, the close
 * button and a record that cannot be shown, go through `DestroyPanel`, which tells the owner by
 * `onClosed`.
 */
#include "lobby/commerce/reward/vip_level_up_panel.h"

#include "base/text.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/tr.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/reward_grid.h"

namespace ZUVI {
namespace {

constexpr float kScreenH = 720;
/// The side of a benefit card as its template draws it.
constexpr float kLineSide = 150;
/// Seconds of one turn of the auras, the VIP one the other way.
constexpr float kAuraTurn = 6;
/// The top glow fades in and out over this many seconds.
constexpr float kTopFade = 3;

// A name that the panel does not have is skipped, so a prefab may lack any of these texts.
void SetNamed(const Node& root, std::string_view name, std::string_view text) {
  if (const Ref<Node> found = root.FindNamed(name)) SetText(*found, "", text);
}

}  // namespace

int PanelShowGetRewardVipLevelUp::VipSpriteIndex(std::string_view vipName) {
  // The order has to match `vipSprites`, which is indexed with the result; the fallback 0 keeps
  // that index in range.
  static constexpr std::array<std::string_view, 6> kNames{"BRONZE", "SILVER", "GOLD", "RUBY", "EMERALD", "DIAMOND"};
  const std::string upper = ToUpper(vipName);
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (upper == kNames[i]) return static_cast<int>(i);
  return 0;
}

void PanelShowGetRewardVipLevelUp::ChangeVipImageFollowVipName(Node& image, std::string_view vipName) {
  SetPicture(image, "", vipSprites[VipSpriteIndex(vipName)]);
}

void PanelShowGetRewardVipLevelUp::OnCreated() {
  BindTap(node(), "DestroyPanel", this, [this] {
    SoundManager::Instance().PlaySoundButtonClick();
    DestroyPanel();
  });
}

void PanelShowGetRewardVipLevelUp::Show(const NewLevelVipDetail& currentVip, Node& parent) {
  const Ref<Node> area = node().FindNamed("_rectParentItemContent");
  // This path runs `onClosed` too, so the owner has to set it before calling `Show`.
  if (!area || currentVip.VipName.empty()) return DestroyPanel();
  if (const Ref<Node> image = node().FindNamed("_imgVip")) ChangeVipImageFollowVipName(*image, currentVip.VipName);
  SetNamed(node(), "txtVipName", KhmerUtil::Convert(currentVip.VipName));
  SetNamed(node(), "key_vip_level_up", Tr("key_vip_level_up"));
  SetNamed(node(), "key_game_mision_Nhan", Tr("key_game_mision_Nhan"));
  node().SetParent(parent);
  node().SetPosition(Vec3(0));
  node().SetScale(Vec3(1));
  // The cards of an earlier `Show` go first, or the new ones would be added to them.
  for (const Ref<Node>& old : lines_)
    if (old) old->Destroy();
  lines_.clear();
  PlayEffect();
  std::vector<const NewLevelVipInfo*> shown;
  // A line without a title is not shown.
  for (const NewLevelVipInfo& info : currentVip.Info)
    if (!info.Title.empty()) shown.push_back(&info);
  // A level without titled benefits still shows its picture, name and effects, only without cards.
  if (shown.empty()) return;
  const RewardGrid grid = LayOutRewards(static_cast<int>(shown.size()), area->Need<UiRect>().Size(), Vec2(0), kScreenH);
  const auto prefab = Service<Resources>().Find<Prefab>("MemItemPopupVipLevelUp");
  for (std::size_t i = 0; prefab && i < shown.size(); ++i) {
    Node& line = prefab->Instantiate(*area);
    line.SetPosition(Vec3(grid.positions[i], 0));
    // The card is scaled from its drawn side to the grid's cell: a cell of 120 gives 120 / 150 =
    // 0.8.
    line.SetScale(Vec3(grid.cell / kLineSide, grid.cell / kLineSide, 1));
    SetText(line, "Title", KhmerUtil::Convert(shown[i]->Title));
    SetText(line, "Value", KhmerUtil::Convert(shown[i]->Value));
    lines_.push_back(&line);
  }
  if (const Ref<Node> content = node().FindNamed("_content")) {
    content->SetScale(Vec3(0.5f, 0.5f, 1));
    ScaleTo(*content, 1, 1).Eased(Ease::OutBack).OwnedBy(this);
  }
}

void PanelShowGetRewardVipLevelUp::PlayEffect() {
  PlayRewardPanelEffect(node(), this);
  // Linear, since an eased turn would slow down and start again at each seam of the loop.
  if (const Ref<Node> aura = node().FindNamed("_auraVip"))
    RotateBy(*aura, 360.0f, kAuraTurn).Eased(Ease::Linear).Loop().OwnedBy(this);
  if (const Ref<Node> aura = node().FindNamed("_imgCircleAuraUpLevel"))
    ScaleTo(*aura, 1.5f, 1.3f).Eased(Ease::OutBack).PingPong().OwnedBy(this);
}

void PanelShowGetRewardVipLevelUp::OnUpdate() {
  _timeLastFade += DeltaTime();
  if (_timeLastFade < kTopFade) return;
  // A new fade starts just as the one before ends, both lasting `kTopFade`. The flag starts true
  // and is flipped first, so the glow fades out from second 3 and back in from second 6.
  _timeLastFade = 0;
  auraTopBright_ = !auraTopBright_;
  if (const Ref<Node> top = node().FindNamed("_imgAuraTop"))
    FadeTo(*top, auraTopBright_ ? 1.0f : 0.0f, kTopFade).OwnedBy(this);
}

void PanelShowGetRewardVipLevelUp::DestroyPanel() {
  // The callback is taken out before it runs, so a second close, even one made from inside it,
  // does not run it again. The node is destroyed after it.
  if (std::function<void()> closed = std::exchange(onClosed, nullptr)) closed();
  node().Destroy();
}

ZUVI_SCRIPT(PanelShowGetRewardVipLevelUp)

}  // namespace ZUVI
