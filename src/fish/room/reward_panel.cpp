/*
 * Shows a list of rewards as tiles over the fish room and flies them to the own cannon on a tap.
 * OpenPanel instantiates a panel prefab under the HUD canvas and calls Show, which filters the
 * entries, builds a tile for each and ends in OnShown; the tap bound in OnCreated runs GetReward,
 * which flies the tiles and destroys the panel. data_ and _listMemItemRewardPanel run in step, so
 * index i names the same reward in both. The level-up panel reuses this path, and dealLevelUpAward
 * reaches it from the server's notice after storing the new level.
 */
#include "fish/room/reward_panel.h"

#include <fmt/format.h>

#include <cmath>

#include "base/coin_text.h"
#include "base/text.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "fish/room/catch_awards.h"
#include "fish/room/game_table_ui.h"
#include "fish/room/item_ingame_manager.h"
#include "fish/room/item_rules.h"
#include "fish/room/pos_converter.h"
#include "fish/room/room_reports.h"
#include "fish/weapons/coin_effect.h"
#include "fish/weapons/gun.h"
#include "fish/weapons/level_reward_item.h"
#include "framework/language/tr.h"
#include "framework/loading/web_picture.h"
#include "framework/notify/notify.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/event_progress_icon_fly.h"
#include "net/gamer_manager.h"

namespace ZUVI {
namespace {

// Half of this, (640, 360), converts between points counted from the screen's corner, as the
// gun's, and points counted from its middle, as the tiles': a middle-based (-100, 50) is (540,
// 410) from the corner.
constexpr Vec2 kScreen{1280, 720};
constexpr float kCollectFlight = 0.8f;
constexpr int kRewardCoins = 14;

bool IsCoins(int type) { return type == 0 || type == -4; }
constexpr int kExpReward = 1;
/// Experience, a room, spins and VIP points fly their own picture; items and the rest the item's.
bool HasOwnIcon(int type) { return type == kExpReward || (type >= 3 && type <= 5); }

// The panels' parts are found by name wherever their look puts them.
void SetNamed(const Node& root, std::string_view name, std::string_view text) {
  // A name that the panel lacks is skipped, so a look may leave out a text without breaking the
  // others.
  if (const Ref<Node> found = root.FindNamed(name)) SetText(*found, "", text);
}
void ShowNamed(const Node& root, std::string_view name, bool shown) {
  if (const Ref<Node> found = root.FindNamed(name)) found->SetActive(shown);
}

}  // namespace

std::string RewardPicture(int type) {
  switch (type) {
    case 0:
    case -4: return "coin_pile";
    case 1: return "star";
    case 2: return "item_plain";
    case 3: return "glyph_lock";
    case 4: return "glyph_refresh";
    case 5: return "vip_1";
    default: return "item_plain";
  }
}

std::string RewardCount(int type, std::int64_t value, bool fromApi) {
  constexpr std::int64_t kVipRoom = 4;
  switch (type) {
    case 0:
    case -4: return fmt::format("{} {}", GroupDigits(value), Tr("key_coin"));
    case 1: return fmt::format("{} {}", GroupDigits(value), Tr("key_exp"));
    // The web service counts an item; the room's award names the item by its value, and gives one.
    case 2: return fromApi ? fmt::format("x{}", value) : "1";
    // Any other room gives an empty string, and Show then leaves the tile's own text in place.
    case 3: return value == kVipRoom ? Tr("key_vip_room") : std::string();
    case 4:
    case 5: return std::to_string(value);
    default: return {};
  }
}

std::optional<std::string> RewardItemPicture(const JSONEventReachLevelReceiveNode& entry, bool fromApi) {
  // RewardsOfAwards fills ItemID with the entry's place in the list, so for the room's award the
  // real id has to come from Value: ItemID 2 with Value 12 means item 12.
  const int itemId = fromApi ? entry.ItemID : static_cast<int>(std::llround(entry.Value));
  const ItemIngameManager* items = ItemIngameManager::Instance();
  if (itemId < 0 || !items) return std::nullopt;
  const ItemUserGetInfoData held = items->GetItemInfoViaId(itemId);
  // An item without a name counts as not held; GetReward then hides the tile's picture without
  // flying one.
  if (held.Name.empty() || TypeItemSuport(held.Type) == ITEM_TYPE::UnSuport) return std::nullopt;
  return ItemPicture(held.Type);
}

void PanelShowGetRewardEvent::OnCreated() {
  BindTap(node(), "OnTapGetReward", this, [this] { GetReward(); });
}

void PanelShowGetRewardEvent::OnShown() {
  SetNamed(node(), "key_have_mini_boss_reward", ToUpper(Tr("key_have_mini_boss_reward")));
  SetNamed(node(), "key_game_mision_Nhan", Tr("key_game_mision_Nhan"));
  PlayEffect();
}

void PanelShowGetRewardEvent::PlayEffect() { PlayRewardPanelEffect(node(), this); }

void PanelShowGetRewardEvent::OnUpdate() {}

// Can run again on the same panel: it replaces the tiles, the entries and the flag of an earlier
// call. Without the tile area it destroys the panel before OnShown is reached.
void PanelShowGetRewardEvent::Show(std::vector<JSONEventReachLevelReceiveNode> data, Node& parent, bool fromApi) {
  const Ref<Node> area = node().FindNamed("_rectParentItemContent");
  if (!area) return node().Destroy();
  // GetReward hides this button, so each showing has to bring it back.
  ShowNamed(node(), "_btnGet", true);
  node().SetParent(parent);
  node().SetPosition(Vec3(0));
  node().SetScale(Vec3(1));
  for (const Ref<Node>& old : _listMemItemRewardPanel)
    if (old) old->Destroy();
  _listMemItemRewardPanel.clear();
  // An entry whose item id is below 1 is not shown, whether the web service or the room's award sent it.
  std::erase_if(data, [](const JSONEventReachLevelReceiveNode& entry) { return entry.ItemID < 1; });
  // Stored only after the filter, so that the grid is laid out for the tiles really made and the
  // indexes of tiles and entries match.
  data_ = std::move(data);
  fromApi_ = fromApi;
  const Vec2 size = area->Need<UiRect>().Size();
  const RewardGrid grid = LayOutRewards(static_cast<int>(data_.size()), size, Vec2(0), kScreen.y);
  const auto prefab = Service<Resources>().Find<Prefab>("MemItemRewardPanel");
  // Without the tile prefab the loop makes nothing, but the panel still opens and can be
  // collected.
  for (std::size_t i = 0; prefab && i < data_.size(); ++i) {
    const JSONEventReachLevelReceiveNode& entry = data_[i];
    Node& tile = prefab->Instantiate(*area);
    tile.SetPosition(Vec3(grid.positions[i], 0));
    // A cell of 150 keeps the tile at its own size; a cell of 75 halves it.
    tile.SetScale(Vec3(grid.cell / 150, grid.cell / 150, 1));
    // The server may name the tile's picture; its type's stands in until that comes, or when it is not ours.
    ShowServerPicture(tile.At("Picture"), entry.Image, entry.CheckSum, RewardPicture(entry.Type));
    const auto value = static_cast<std::int64_t>(std::llround(entry.Value));
    if (const std::string count = RewardCount(entry.Type, value, fromApi); !count.empty())
      SetText(tile, "Value", count);
    // A title from the entry wins. Otherwise the type picks the language key, clamped to the keys
    // 0 to 5: type -4 reads key_reward_type_0 and type 9 reads key_reward_type_5.
    SetText(tile, "Title",
            entry.Title.empty()
                ? Tr(fmt::format("key_reward_type_{}", IsCoins(entry.Type) ? 0 : std::clamp(entry.Type, 0, 5)))
                : entry.Title);
    _listMemItemRewardPanel.push_back(&tile);
  }
  if (const Ref<Node> content = node().FindNamed("_content")) {
    content->SetScale(Vec3(0.5f, 0.5f, 1));
    ScaleTo(*content, 1, 1).Eased(Ease::OutBack).OwnedBy(this);
  }
  // Virtual and last, so the level-up panel's own OnShown runs here, with the tiles in place but
  // before its Show has written the level number.
  OnShown();
}

void PanelShowGetRewardEvent::GetReward() {
  SoundManager::Instance().PlaySoundButtonClick();
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* me = table ? table->Me() : nullptr;
  // Counted from the screen's corner. Without a table, an own player or a gun, the rewards fly to
  // (640, 0).
  const Vec2 target = me && me->gun() ? me->gun()->Position() : Vec2(kScreen.x / 2, 0);
  for (std::size_t i = 0; i < _listMemItemRewardPanel.size(); ++i) {
    const Ref<Node>& tile = _listMemItemRewardPanel[i];
    // The index check keeps a tile without a matching entry from reading past data_.
    if (!tile || i >= data_.size()) continue;
    const JSONEventReachLevelReceiveNode& entry = data_[i];
    if (IsCoins(entry.Type)) {
      // The coins fly from the tile; the burst and the amount play in the middle.
      FlyCoins(EffectLayer(), Vec2(tile->position()) + kScreen * 0.5f, target, kRewardCoins, true);
      Notify(KeyAction::DuvEzCoinEffect_PlayBigCoin, true);
      Notify(KeyAction::DuvEzCoinEffect_PlaySupperTextCoin, static_cast<std::int64_t>(entry.Value), true);
    }
    // Other rewards send their icon to the cannon: experience arcs down, the others up. An item flies as the bag
    // shows it, and not at all when the bag does not hold it.
    const Ref<Node> picture = tile->Find("Picture");
    if (picture && !IsCoins(entry.Type) && picture->Peek<Image>()) {
      // Taken from the tile at the moment of the tap, so a reward with its own icon flies whatever
      // picture the tile shows by then.
      Picture flown = picture->Peek<Image>()->GetPicture();
      if (!HasOwnIcon(entry.Type)) {
        const std::optional<std::string> item = RewardItemPicture(entry, fromApi_);
        flown = item ? Picture(Service<Resources>().Find<Picture>(*item)) : Picture();
      }
      if (flown) {
        EventProgressIconFly& icon = EventProgressIconFly::InitWithOutMoving(EffectLayer(), flown, Vec3(target, 0),
                                                                             Vec2(96, 96), picture->WorldPosition());
        entry.Type == kExpReward ? icon.MovingDown() : icon.MovingUp();
      }
      // Hidden even when nothing flies, so the shrinking tile carries no second copy of the icon.
      picture->SetActive(false);
    }
    // The tiles stand in the grid area, which stands from the middle of the screen.
    const Vec2 area = tile->parent() ? Vec2(tile->parent()->position()) : Vec2(0);
    // The target is turned into the area's own coordinates: (640, 0) less (640, 360) is (0, -360),
    // and with the area at (0, 20) the tile moves to (0, -380).
    MoveTo(*tile, Vec3(target - kScreen * 0.5f - area, 0), kCollectFlight).Eased(Ease::InQuad).OwnedBy(tile.get());
    ScaleTo(*tile, 0.2f, kCollectFlight).OwnedBy(tile.get());
  }
  // The callbacks run while the panel still exists. An empty one is passed over, since calling an
  // empty std::function throws.
  for (const std::function<void()>& callback : onTapGetReward)
    if (callback) callback();
  ShowNamed(node(), "_btnGet", false);
  // The delay of 1 outlasts the flight of 0.8, so the tiles arrive before the panel goes. With no
  // tiles there is nothing to wait for.
  node().DestroyAfter(_listMemItemRewardPanel.empty() ? 0 : 1);
}

// The caller's flag is dropped and the base gets true, so an item here is counted as "x" and its
// Value, and looked up by its ItemID.
void PanelShowGetRewardLevelUp::Show(std::vector<JSONEventReachLevelReceiveNode> data, Node& parent, bool) {
  PanelShowGetRewardEvent::Show(std::move(data), parent, true);
  if (const Ref<Node> level = node().FindNamed("_levelNumber")) {
    // Reads the stored level, which dealLevelUpAward raises before it opens the panel; the other
    // order would show the old number.
    SetText(*level, "", std::to_string(GamerManager::Instance().UserInfo.iLevel));
    ScaleTo(*level, 1.5f, 1).Eased(Ease::Linear).PingPong().OwnedBy(this);
  }
}

void PanelShowGetRewardLevelUp::OnShown() {
  PanelShowGetRewardEvent::OnShown();
  SetNamed(node(), "key_level_up", Tr("key_level_up"));
  if (const Ref<Node> aura = node().FindNamed("_imgCircleAuraUpLevel"))
    ScaleTo(*aura, 1.5f, 1.3f).Eased(Ease::OutBack).PingPong().OwnedBy(this);
}

// Starts a new fade of the top aura every 3 seconds, each as long as the wait, so one follows on
// the other. The flag starts false: the first fade, after 3 seconds, goes to 1, the next, after 6,
// to 0.
void PanelShowGetRewardLevelUp::OnUpdate() {
  PanelShowGetRewardEvent::OnUpdate();
  _timeLastFade += DeltaTime();
  if (_timeLastFade < 3) return;
  _timeLastFade = 0;
  auraTopBright_ = !auraTopBright_;
  if (const Ref<Node> top = node().FindNamed("_imgAuraTop"))
    FadeTo(*top, auraTopBright_ ? 1.0f : 0.0f, 3).OwnedBy(this);
}

namespace {

// Panel has to be the component that the named prefab carries. When it is absent the new node is
// destroyed again, so no panel without behaviour stays over the room; a missing canvas or prefab
// opens nothing.
template <class Panel>
void OpenPanel(std::string_view prefab, std::vector<JSONEventReachLevelReceiveNode> list, bool fromApi) {
  const Ref<Node> hud = World::Current().Find("HudCanvas");
  const auto made = Service<Resources>().Find<Prefab>(prefab);
  if (!hud || !made) return;
  Node& shown = made->Instantiate(*hud);
  Panel* panel = shown.Peek<Panel>();
  if (!panel) return shown.Destroy();
  panel->Show(std::move(list), *hud, fromApi);
}

}  // namespace

void ShowRewardNotLevelUp(std::vector<JSONEventReachLevelReceiveNode> list, bool fromApi) {
  OpenPanel<PanelShowGetRewardEvent>("PanelShowGetRewardEvent", std::move(list), fromApi);
}

void ShowReward(std::vector<JSONEventReachLevelReceiveNode> list, bool fromApi) {
  OpenPanel<PanelShowGetRewardLevelUp>("PanelShowGetRewardLevelUp", std::move(list), fromApi);
}

namespace {

// The table's typeLevelUp picks the look: the full reward panel, or a coin effect with a medallion
// that flies to the cannon. Both play the celebration.
void ShowLevelUpEffect(GameTableUI& table, const GamePlayer& me, std::int64_t award) {
  if (table.typeLevelUp == TypeEffectLevelUp::PopupLevelupV4) {
    CatchAwards::PlayLevelUpCelebration();
    // ItemID is 1 only to pass Show's filter, which drops entries below 1; a coin entry does not
    // use it otherwise.
    ShowReward({{.Type = 0, .Value = static_cast<float>(award), .ItemID = 1}}, true);
    return;
  }
  Notify(KeyAction::DuvEzCoinEffect_PlayMediumCoin);
  CatchAwards::PlayLevelUpCelebration();
  const Ref<Node> hud = World::Current().Find("HudCanvas");
  const auto made = Service<Resources>().Find<Prefab>("LevelRewardItem");
  // The celebration has already played by now, so a missing canvas, prefab or gun costs only the
  // medallion.
  if (!hud || !made || !me.gun()) return;
  // The canvas counts from the middle of the screen; the medallion flies to the cannon.
  Node& shown = made->Instantiate(*hud);
  shown.GetOrAdd<LevelRewardItem>().InitData(me.gun()->Position() - kScreen * 0.5f, award);
}

}  // namespace

void dealLevelUpAward(const CMD_S_LevelUp& info) {
  GameTableUI* table = GameTableUI::Instance();
  GamePlayer* player = table ? table->getPlayerFromUserId(info.userIdLVUP) : nullptr;
  if (!player || !player->isMe) return;
  auto& me = GamerManager::Instance().UserInfo;
  // Only a higher level is celebrated. With level 7 stored, a notice of 7 skips the effect, but
  // the money below is still set and the report still sent.
  if (me.iLevel < info.levelLVUP) {
    me.iLevel = info.levelLVUP;
    player->SetLevel(info.levelLVUP);
    ShowLevelUpEffect(*table, *player, info.awardLVUP);
  }
  // The notice carries the new balance, not a gain, so it replaces the money in both the seat and
  // the stored user.
  player->SetMoney(info.coinLVUP);
  me.i64Money = info.coinLVUP;
  Service<RoomReports>().ownLevelUp.Emit(info.levelLVUP);
}

// The second award, with AwardType 3 and AwardValue 12, becomes Type 2, Value 12, ItemID 2. Places
// count from 1 because Show drops ids below 1, and such a list needs fromApi false, or its items
// would be looked up by place.
std::vector<JSONEventReachLevelReceiveNode> RewardsOfAwards(std::span<const AwardElement> awards) {
  std::vector<JSONEventReachLevelReceiveNode> list;
  for (std::size_t i = 0; i < awards.size(); ++i)
    list.push_back({.Type = awards[i].AwardType - 1,
                    .Value = static_cast<float>(awards[i].AwardValue),
                    .ItemID = static_cast<int>(i) + 1});
  return list;
}

ZUVI_SCRIPT(PanelShowGetRewardEvent)
ZUVI_SCRIPT(PanelShowGetRewardLevelUp)

}  // namespace ZUVI
