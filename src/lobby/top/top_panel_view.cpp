/*
 * Loads the top bar's prefab, places it under the scene's top panel and gives the nodes in it
 * their components. Once that is done it notifies the controller, which calls back to draw the
 * player's coins and profile and marks the bar as ready. A node missing from the prefab leaves its
 * reference empty, and each method tests the references it uses, so the rest of the bar still
 * works. Later calls come from the controller: login changes, coin effects and mini-game icons.
 */
#include "lobby/top/top_panel_view.h"

#include "engine/anim/animator.h"
#include "engine/content/prefab.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "framework/scene_panels.h"
#include "lobby/bottom/bot_panel_profile.h"
#include "lobby/lobby_language_chanage.h"
#include "lobby/lobby_user.h"
#include "lobby/top/top_panel_parts.h"
#include "net/config/game_config.h"

namespace ZUVI {
namespace {

// Seconds from the latest coin flight to the request for the player's coins.
constexpr double kCoinFlyRefresh = 3;

// Switches the node on before playing, since it may be hidden until its first use. A node without
// an animator, or without this state, is merely shown; nothing here hides it again.
void PlayOnce(Node& node, std::string_view state) {
  node.SetActive(true);
  if (Animator* animator = node.Peek<Animator>(); animator && animator->HasState(state)) animator->Play(state);
}

}  // namespace

void TopPanelView::OnStarted() {
  Loader::Instance().LoadAsync<Prefab>(KeyResLobby::LOADER_NewLB_Pre_TopPanelView, this,
                                       [this](std::shared_ptr<const Prefab> prefab) {
                                         // Keeps a second load that ends later from building
                                         // another bar.
                                         if (isInit) return;
                                         const Ref<Node> panel = FindScenePanel(KeyResLobby::NAME_PanelTop);
                                         if (prefab && panel) {
                                           Node& bar = prefab->Instantiate(*panel);
                                           bar.SetName(KeyResLobby::LOADER_NewLB_Pre_TopPanelView);
                                           Build(bar);
                                         }
                                         // This and the two notifications run even when the prefab
                                         // or the panel is missing; otherwise the lobby's
                                         // readiness check would wait for a bar that cannot come.
                                         isInit = true;
                                         Notify(KeyAction::TopPanel_RenderAlreadyLogin);
                                         Notify(KeyAction::TopPanel_LoadOk);
                                       });
}

// Attaches each part by its path below the bar. Most of the parts lie inside `_listButtonView`, so
// these paths break if that node is renamed or moved.
void TopPanelView::Build(Node& bar) {
  if (Ref<Node> buy = bar.Find("_listButtonView/_buyButtonView")) {
    buyButtonView = buy->Add<TopPanel_BuyButton>();
    if (buy->Find("key_shop_Mua")) SetText(*buy, "key_shop_Mua", Tr("key_shop_Mua"));
  }
  if (Ref<Node> row = bar.Find("_listButtonView")) listButtonView = row->Add<TopPanel_ListButton>();
  if (Ref<Node> info = bar.Find("_listButtonView/_userInfoView")) {
    userInfoView = info->Add<TopPanel_UserInfo>();
    // Must run before the bar is first drawn, which happens directly after this method returns.
    userInfoView->Init();
  }
  if (Ref<Node> profile = bar.Find("_listButtonView/_profileView")) {
    profileView = profile->Add<BotPanelView_Profile>();
    profileView->Init();
  }
  if (Ref<Node> vip = bar.Find("_listButtonView/_vipView")) vipView = vip->Add<TopPanel_VipView>();
  if (Ref<Node> exp = bar.Find("_userExpView")) userExpView = exp->Add<TopPanel_UserExpView>();
  if (Ref<Node> jackpot = bar.Find("_topJackpotView")) topJackpotView = jackpot->Add<TopPanel_TopJackpotView>();
  if (Ref<Node> icons = bar.Find("_listButtonView/_PanelMiniIcon")) {
    if (!GameConfig::Instance().CanShowBettingUI()) icons->SetActive(false);
    // Sent even when the row has just been hidden, so the controller's model knows the row in
    // either case.
    Notify(KeyAction::TopPanel_SaveRefPanelMiniGame, icons.get());
  }
  // Each effect node is looked up inside the one before it: without the coin icon there is no
  // flight, and without the flight no light.
  if ((_imgCoin = bar.Find("_listButtonView/_userInfoView/_imgCoin"))) {
    if ((_effectCoinFly = _imgCoin->Find("_EffectCoinFly"))) _effectLight = _effectCoinFly->Find("_Effectlight");
  }
  LobbyLanguageChanage::FillLabels(bar);
  ServerConfig(bar);
}

void TopPanelView::RenderNotLogin() {
  if (buyButtonView) buyButtonView->RenderNotLogin();
  if (userInfoView) userInfoView->UpdateUserCoin(0);
}

// Reads the user afresh on each call, so sending the action again is enough to show changed coins
// or a new name.
void TopPanelView::RenderAlreadyLogin() {
  if (buyButtonView) buyButtonView->RenderAlreadyLogin();
  const LobbyUser user = CurrentUser();
  if (userInfoView) userInfoView->UpdateUserCoin(user.Coin);
  if (profileView) profileView->UpdateBottomProfile(user.DisplayName, user.UserId, user.Avatar, user.AvatarChecksum);
}

void TopPanelView::PlayEffectCoinFly() {
  if (_effectCoinFly) PlayOnce(*_effectCoinFly, "animation");
  // Coins that fly together are counted once: a reward of many coin awards asks for the player's coins one time,
  // not once for each.
  Stop("coinFly");
  Start(
      [this]() -> Task {
        co_await Seconds(kCoinFlyRefresh);
        Notify(KeyAction::GetUserBaseInfo_CallAPIBase);
        // Plays as the request goes out, without waiting for the answer.
        if (_effectLight) PlayOnce(*_effectLight, "animation");
      },
      "coinFly");
}

// `slot` is part of the node's name, so slot 2 fills `_mini2`; a slot that the row lacks is passed
// over.
void TopPanelView::UpdateDataTopMiniGame(int slot, int articleType, const Picture& picture) {
  if (!listButtonView) return;
  const Ref<Node> icon = listButtonView->node().Find("_PanelMiniIcon/_mini" + std::to_string(slot));
  if (!icon) return;
  Button& button = OnTap(*icon, "", this, [articleType] { Notify(KeyAction::PopupMiniGame_ClickGame, articleType); });
  (void)button;
  if (Image* image = icon->Peek<Image>()) {
    // Without a picture the slot keeps the look and visibility it had, though its tap is already
    // bound. A node that has no image component is shown all the same.
    if (!picture) return;
    image->SetPicture(picture);
  }
  icon->SetActive(true);
}

void TopPanelView::ResetAll() {
  buyButtonView = {};
  listButtonView = {};
  userInfoView = {};
  topJackpotView = {};
  isInit = false;
}

}  // namespace ZUVI
