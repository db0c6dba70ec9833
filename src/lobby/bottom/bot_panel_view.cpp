/*
 * Builds the bottom bar when its prefab arrives and passes later changes on to its parts.
 * BotPanel_Init waits for the map cache, puts an instance under the scene's bottom panel and hands
 * it to Build, which finds nodes by path and keeps references to the components it adds. A node
 * that the prefab lacks leaves an empty reference, so the later calls test theirs before use. The
 * load notification follows the build, so its listeners find the references already filled.
 */
#include "lobby/bottom/bot_panel_view.h"

#include "engine/content/prefab.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/map_cache.h"
#include "framework/scene_panels.h"
#include "lobby/bottom/bot_panel_buttons.h"
#include "lobby/bottom/bot_panel_profile.h"
#include "lobby/bottom/bot_panel_reward.h"
#include "lobby/lobby_language_chanage.h"
#include "lobby/lobby_user.h"

namespace ZUVI {
namespace {

/// Attaches `T` to the node at `path` below `bar`, and labels it with the text of `key`.
template <class T, class... Values>
Ref<T> Attach(Node& bar, std::string_view path, std::string_view key, Values... values) {
  const Ref<Node> button = bar.Find(path);
  // A prefab may leave a button out: the caller then gets an empty reference and the rest of the
  // bar is still built.
  if (!button) return {};
  if (!key.empty()) {
    // The label's node is named after the language key itself, so one string serves for both the
    // lookup and the translation.
    if (Ref<Node> label = button->FindNamed(key)) SetText(*label, "", Tr(key));
  }
  return button->Add<T>(values...);
}

}  // namespace

void BotPanelView::BotPanel_Init() {
  MapCache<Prefab>::Get(KeyResLobby::LOADER_NewLB_Pre_BotPanelView, this, [this](std::shared_ptr<const Prefab> prefab) {
    const Ref<Node> panel = FindScenePanel(KeyResLobby::NAME_PanelBot);
    if (prefab && panel) {
      Node& bar = prefab->Instantiate(*panel);
      bar.SetName(KeyResLobby::LOADER_NewLB_Pre_BotPanelView);
      Build(bar);
    }
    // Sent even when the prefab or the panel was not found, so it tells that loading has ended,
    // not that a bar exists.
    Notify(KeyAction::BotPanel_LoadOk);
    // Comes after Build, since drawing the logged-in state needs the components that Build
    // attaches.
    if (IsLoggedIn()) Notify(KeyAction::BotPanel_RenderAlreadyLogin);
  });
}

void BotPanelView::Build(Node& bar) {
  using B = LOBBY_BUTTON;
  chatView = Attach<BotPanelView_Chat>(bar, "_BotBar/_chatView", "key_lobby_CHAT");
  missionView = Attach<BotPanelView_Mission>(bar, "_BotBar/_missionView", "key_lobby_NHIEMVU");
  transferView = Attach<BotPanelButton>(bar, "_BotBar/_transferView", "key_lobby_TRANSFERCOIN",
                                        KeyAction::BotPanel_OnClickCoinTransfer, B::Undefined);
  forumView = Attach<BotPanelView_Switchable>(bar, "_BotBar/_leftLayout/_forumView", "key_lobby_DIENDAN",
                                              KeyAction::BotPanel_OnClickForum, B::ButtonForum);
  guildView = Attach<BotPanelView_Switchable>(bar, "_BotBar/_guildView", "key_lobby_BANGHOI",
                                              KeyAction::BotPanel_OnClickGuild, B::ButtonGuild);
  // This node gets no component and no reference: a label and a tap notification are all it needs.
  if (Ref<Node> news = bar.Find("_BotBar/_newsView")) {
    if (Ref<Node> label = news->FindNamed("key_lobby_NEWS")) SetText(*label, "", Tr("key_lobby_NEWS"));
    NotifyOnTap(*news, "", KeyAction::PopupGroupTabEvents_TabEvents);
  }
  inventoryView = Attach<BotPanelButton>(bar, "_BotBar/_inventoryView", "key_lobby_TUIDO",
                                         KeyAction::BotPanel_OnClickInventory, B::ButtonInventory);
  leaderBoardView = Attach<BotPanelView_Leaderboard>(bar, "_BotBar/_leaderBoardView", "key_lobby_BXH");
  shopView = Attach<BotPanelButton>(bar, "_BotBar/_shopView", "key_lobby_CUAHANG", KeyAction::BotPanel_OnClickShop,
                                    B::ButtonShop);
  // An empty key makes Attach skip the label.
  vipView = Attach<BotPanelView_VIP>(bar, "_BotBar/_vipView", "");
  commingSoonView = Attach<BotPanelButton>(bar, "_BotBar/_commingSoonView", "key_lobby_COMINGSOON",
                                           KeyAction::BotPanel_OnClickCommingSoon, B::Undefined);
  events = Attach<BotPanelButton>(bar, "_BotBar/_eventsView", "key_lobby_NEWS", KeyAction::BotPanel_OnClickEvents,
                                  B::ButtonEvent);
  social = Attach<BotPanelButton>(bar, "_BotBar/_leftLayout/_socialView", "key_lobby_SOCIAL",
                                  KeyAction::Friends_ShowPopup, B::ButtonSocial);
  reward = Attach<BotPanelView_GetReward>(bar, "_BotBar/_leftLayout/_adsView", "");
  if (Ref<Node> online = bar.Find("_BotBar/_UserOnline")) {
    NotifyOnTap(*online, "", KeyAction::PopupUsersOnline_Show);
    if (Ref<Text> count = online->Find<Text>("_Count")) {
      // Hidden until a count is known, which may be at once.
      count->node().SetActive(false);
      // The receiver gets a plain pointer; the text itself belongs to the bar's node.
      Notify(KeyAction::TopPanel_SaveRefCountUserOnline, count.get());
    }
    ServerConfig(*online, B::ButtonUsersOnline);
  }
  LobbyLanguageChanage::FillLabels(bar);
  ServerConfig(bar);
}

void BotPanelView::RenderNotLogin() {
  // An empty name, id 0 and an empty avatar stand for nobody being logged in.
  if (profileView) profileView->UpdateBottomProfile("", 0, "", "");
}

void BotPanelView::RenderAlreadyLogin(const std::string& userName, int userID, const std::string& linkAvatar,
                                      const std::string& checksum) {
  if (profileView) profileView->UpdateBottomProfile(userName, userID, linkAvatar, checksum);
}

void BotPanelView::DisableForum() {
  // The call may come before the bar is built, when there is no button to disable yet.
  if (forumView) forumView->DisableMainButton(false);
}

void BotPanelView::DisableGuild() {
  if (guildView) guildView->DisableMainButton(true);
}

}  // namespace ZUVI
