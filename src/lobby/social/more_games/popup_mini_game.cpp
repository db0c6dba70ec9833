/*
 * Shows the more-games icons in a popup and opens the tapped game's link. Showing the popup asks
 * for the icon table unless it is already complete, and opens without waiting for it. Answers
 * reserve slots in the model's table, the pictures fill them one by one, and CheckDataDownloaded
 * announces the table once enough have come. The update action then draws it in the popup if that
 * is showing, or else passes it to the top bar. Since popup and data can be ready in either order,
 * both the shown notice and the last needed picture trigger that update.
 */
#include "lobby/social/more_games/popup_mini_game.h"

#include "account/user_model.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/popups/popup_manager.h"
#include "lobby/lobby_element.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kList[] = "_BG/_BG2/_ScrollView/_Viewport/_Content";

struct JSONMiniGameInfoDetail {
  int IsOpenNewTab = 0;
  std::string link{};
};
BOOST_DESCRIBE_STRUCT(JSONMiniGameInfoDetail, (), (IsOpenNewTab, link))

}  // namespace

PopupMiniGameView::PopupMiniGameView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_PopupMiniGame) {}

void PopupMiniGameView::Bind(Node& popup) {
  if (popup.Find("_BG/_Close")) NotifyOnTap(popup, "_BG/_Close", KeyAction::PopupMiniGame_HidePopup);
  if (popup.Find("_BG/_Title")) SetText(popup, "_BG/_Title", Tr("key_title_minigame"));
  mainContent = popup.Find(kList);
  // The list's first child is the pattern for all icons. It stays hidden and only its clones are
  // shown.
  template_ = mainContent && mainContent->ChildCount() > 0 ? Ref<Node>(mainContent->Child(0)) : nullptr;
  if (template_) template_->SetActive(false);
  ServerConfig(popup);
}

void PopupMiniGameView::OnShown() {
  popup().MoveToFront();
  Notify(KeyAction::PopupMiniGame_ShowSuccess);
}

void PopupMiniGameView::OnHidden() {
  // The next opening must clone its icons afresh, so no reference to this popup's nodes is kept.
  mapCreated.clear();
  mainContent = template_ = nullptr;
}

void PopupMiniGameView::UpdateData(const std::map<int, ImgsIcon>& icons) {
  // Without the list or its pattern nothing can be drawn, and the done notice is not sent either.
  if (!IsLoaded() || !mainContent || !template_) return;
  for (const auto& [type, icon] : icons) {
    // A type seen for the first time gets an empty reference here, which the next test fills; a
    // known type reuses its node, so repeated updates add no duplicates.
    Ref<Node>& item = mapCreated[type];
    if (!item) {
      Node& made = template_->Clone(*mainContent);
      made.SetName("_game" + std::to_string(type));
      NotifyOnTap(made, "", KeyAction::PopupMiniGame_ClickGame, type);
      item = made;
    }
    // Only the first normal picture is needed here. An icon without it stays hidden, and a later
    // update shows it once the picture has come.
    const bool ready = !icon.ImagesNormal.empty() && icon.ImagesNormal.front();
    // A pattern without an _img child takes the picture on its own node, which the empty path
    // names.
    if (ready) SetPicture(*item, item->Find("_img") ? "_img" : "", icon.ImagesNormal.front());
    item->SetActive(ready);
  }
  Notify(KeyAction::PopupMiniGame_UpdateDataDone);
}

void PopupMiniGameView::ReplaceIAP(Node& button) {
  // Type 0's icon supplies the button's place, so nothing happens until UpdateData has made that
  // icon.
  if (mapCreated.empty() || !mapCreated.contains(0) || !mapCreated[0]) return;
  button.SetWorldPosition(mapCreated[0]->WorldPosition());
  const int items = static_cast<int>(mapCreated.size());
  for (int k = items - 2; k >= 0; --k) {
    if (mapCreated[k] && mapCreated[k + 1]) mapCreated[k]->SetWorldPosition(mapCreated[k + 1]->WorldPosition());
  }
  if (Ref<Node>& last = mapCreated[items - 1]) last->Destroy();
  mapCreated.erase(items - 1);
}

PopupMiniGameController::PopupMiniGameController()
    : PopupController(KeyAction::PopupMiniGame_ShowPopup, KeyAction::PopupMiniGame_HidePopup) {
  AddEvent(KeyAction::PopupMiniGame_ShowPopup, [this](const Args&) {
    // A guest is sent to the login panel and the popup does not open. If there is no user model,
    // the check is passed over.
    if (const UserModel* user = GetModule<UserModel>(); user && !user->isLoggedIn())
      return Notify(KeyAction::Login_ShowLoginPanel);
    if (!model_._hasGetDataOK) Notify(KeyAction::PopupMiniGame_GetData);
    Open();
  });
  AddEvent(KeyAction::PopupMiniGame_HidePopup, [this] {
    Close();
    model_.isShowing = false;
  });
  AddEvent(KeyAction::PopupMiniGame_ShowSuccess, [this] {
    if (Loaded()) model_.isShowing = true;
    // Covers the table that was complete before the popup appeared; otherwise the update comes
    // from CheckDataDownloaded.
    if (model_._hasGetDataOK) Notify(KeyAction::PopupMiniGame_UpdateData);
  });
  AddEvent(KeyAction::PopupMiniGame_UpdateData, [this] {
    // The showing flag is tested as well as the view, because a loaded popup may already have been
    // closed.
    if (PopupMiniGameView* view = Loaded(); view && model_.isShowing) return view->UpdateData(model_.mapImgsIcon);
    Notify(KeyAction::TopPanel_UpdateTopIconMiniGame, model_.mapImgsIcon);
  });
  AddEvent(KeyAction::PopupMiniGame_UpdateDataDone, [] {});
  AddEvent(KeyAction::PopupMiniGame_ClickGame, [this](const Args& args) {
    const auto type = args.Get<int>(0);
    if (!type) return;
    // One game opens at a time: a second tap while its page is asked for opens nothing more.
    requests_.OneAtATime(
        "game page", [&] { return WebService::Instance().GetMiniGameInfo("0", std::to_string(*type)); },
        [this](const WebCall& call) {
          const auto answer = call.Answer<JSONMiniGameInfoDetail>();
          HideWaiting();
          // Error text with Result still 0 is treated as a lost connection; any other Result but 1
          // is the server's refusal and shows its Message, or a general text when that is empty.
          if (!answer.error.empty() && answer.Result == 0) return ShowPopupOneBtn(Tr("key_disconnected_from_network"));
          if (answer.Result != 1)
            return ShowPopupOneBtn(answer.Message.empty() ? Tr("key_unknows_error") : answer.Message);
          if (answer.Data.link.empty()) return;
          Start(
              [link = answer.Data.link]() -> Task {
                // The link is opened after the frame has ended, when the local answer is gone, so
                // the task carries its own copy.
                co_await EndOfFrame();
                OpenServerLink(link);
              },
              "open_game");
        });
  });
  AddEvent(KeyAction::PopupMiniGame_GetData, [this] {
    MiniGameIcons::Request(this, [this](int type, const auto& data) { onGetMiniGameIcon(type, data); });
  });
  AddEvent(KeyAction::PopupMiniGame_ReplaceIAP, [this](const Args& args) {
    const auto button = args.Get<Node*>(0);
    PopupMiniGameView* view = Loaded();
    // Both the pointer and the reference it points to are checked, since either may be empty.
    if (!button || !*button || !view) return;
    model_.ButtonIAP = **button;
    view->ReplaceIAP(**button);
  });
}

void PopupMiniGameController::OnStarted() { view(); }

void PopupMiniGameController::onGetMiniGameIcon(int type, const std::optional<JSONMiniGameIconDetail>& data) {
  if (!data) {
    // A failed answer takes the type out of the table, and pictures still on their way for it are
    // then ignored.
    model_.mapImgsIcon.erase(type);
    return;
  }
  // This has to be asked before the lookup below, which inserts a missing type and would make
  // every type look known.
  const bool known = model_.mapImgsIcon.contains(type);
  ImgsIcon& entry = model_.mapImgsIcon[type];
  // A known type keeps its place. If types 0 and 1 took places 0 and 1 and type 0 answers again,
  // it stays at 0, though count goes on to 3.
  MiniGameIcons::Fill(entry, *data, known ? entry.index : model_.count);
  ++model_.count;
  model_.dataFromServer = *data;
  const auto load = [this, type](const JSONImageIcon& image, bool normal, std::size_t i) {
    MiniGameIcons::Load(*this, image, [this, type, normal, i](Picture picture) {
      // The entry is looked up again when the picture comes, because another answer may have
      // removed it or resized its arrays meanwhile.
      const auto entry = model_.mapImgsIcon.find(type);
      if (!picture || entry == model_.mapImgsIcon.end()) return;
      std::vector<Picture>& frames = normal ? entry->second.ImagesNormal : entry->second.ImagesSelect;
      if (i < frames.size()) frames[i] = picture;
      // Empty pictures have returned above and selected ones are left out, so only normal pictures
      // that arrived are counted.
      if (normal) CheckDataDownloaded();
    });
  };
  // The slots were made by Fill before this loop; a cached picture is delivered inside the load
  // call and needs its slot at once.
  for (std::size_t i = 0; i < data->ImagesNormal.size(); ++i) load(data->ImagesNormal[i], true, i);
  for (std::size_t i = 0; i < data->ImagesSelect.size(); ++i) load(data->ImagesSelect[i], false, i);
}

void PopupMiniGameController::CheckDataDownloaded() {
  // Complete once as many normal pictures have come as types were asked for. (Counting type 5, which is never
  // asked for, would leave a first open with one frame an icon empty.)
  if (++countIconInfoGot < static_cast<int>(MiniGameIcons::IconTypes().size())) return;
  // Every normal picture after the needed number passes here too, so later frames also reach the
  // screens.
  model_._hasGetDataOK = true;
  Notify(KeyAction::PopupMiniGame_UpdateData);
  // The update above goes to the popup alone while it is showing, so the top bar is told
  // separately.
  Notify(KeyAction::TopPanel_UpdateTopIconMiniGame, model_.mapImgsIcon);
}

}  // namespace ZUVI
