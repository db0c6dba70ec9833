/*
 * Connects the event boards' web data with two displays, the strip in the bottom bar and the
 * popup. Both fetch events store the answer in the shared model; CallAPIAndShow then raises the
 * update event for the strip and the show event for the popup. In the popup, GetTypeActive lists
 * the boards of a group and picks the first, which goes through GetDataType to fill the rows.
 * ClosePopup clears the model's choices, so the next opening starts anew.
 */
#include "lobby/social/boards/top_player_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "lobby/lobby_user.h"
#include "net/web/screen_requests.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kStrip[] = "NewLB_Pre_BotPnl_Global/_BotBar/_leaderBoardView";

Picture PictureOf(const Node& node) {
  const Image* image = node.Peek<Image>();
  return image ? image->GetPicture() : Picture();
}

}  // namespace

TopPlayerView::TopPlayerView() : SlidingStrip(KeyResLobby::NAME_PanelBot, kStrip, Vec3(0, 1, 0)) {}

void TopPlayerView::Locate(Node& root, Ref<Node>& window, Ref<Node>& marker) {
  window = root.Find("_mask/_mainImage");
  marker = root.Find("_mask/_cloneImage");
  if (!window) return;
  // The badges of the three places ride on the pictures of a button, which then goes.
  if (Ref<Node> badge = window->Find("_img")) {
    if (Ref<Button> button = badge->Get<Button>()) {
      // The button's three states serve as storage: normal holds the badge of place 1, hover that
      // of place 2, pressed that of place 3.
      _rank1 = button->pictures.normal;
      _rank2 = button->pictures.hover;
      _rank3 = button->pictures.pressed;
      button->Remove();
    }
  }
  if (Ref<Node> avatar = window->Find("_maskAvatar/_avatar")) _spriteDefaultAvatar = PictureOf(*avatar);
}

void TopPlayerView::TopPlayer_UpdateData(const std::map<int, DataTopPlayer>* map) {
  if (!IsSetUp()) {
    // Setup may end many frames later, when the model's map can have changed, so the continuation
    // works on a copy; the flag preserves a null argument.
    std::map<int, DataTopPlayer> copy = map ? *map : std::map<int, DataTopPlayer>();
    const bool given = map != nullptr;
    SetUpThen([this, copy, given] { TopPlayer_UpdateData(given ? &copy : nullptr); });
    return;
  }
  if (!map) return;
  mapData = *map;
  for (const auto& [key, entry] : mapData) {
    Loader::Instance().DownloadRuntime<Picture>(entry.Image, entry.Checksum, this,
                                                [this, key](std::shared_ptr<const Picture> picture) {
                                                  // A download can end after the strip was disabled,
                                                  // when ResetAll has let go of the window; the face
                                                  // is then dropped.
                                                  if (!IsSetUp()) return;
                                                  if (picture) mapSprite[key] = Picture(picture);
                                                  // A first face that does not come still lets the strip turn.
                                                  if (key == 0) RestartFromFirst();
                                                });
  }
  // A first entry without a face turns all the same.
  if (!mapData.empty() && mapData.begin()->second.Image.empty()) RestartFromFirst();
}

bool TopPlayerView::Shows(int key) const {
  const auto found = mapData.find(key);
  return found != mapData.end() && !found->second.NameUser.empty();
}

void TopPlayerView::Fill(Node& entry, int key) {
  const auto found = mapData.find(key);
  if (found == mapData.end() || found->second.NameUser.empty()) return;
  const DataTopPlayer& data = found->second;
  if (Ref<Node> badge = entry.Find("_img")) {
    // Places 2 and 3 have badges of their own; any other rank falls to the first.
    const Picture& rank = data.Rank == 2 ? _rank2 : data.Rank == 3 ? _rank3 : _rank1;
    if (rank) SetPicture(*badge, "", rank);
  }
  if (Ref<Node> avatar = entry.Find("_maskAvatar/_avatar")) {
    const auto face = mapSprite.find(key);
    SetPicture(*avatar, "", face != mapSprite.end() ? face->second : _spriteDefaultAvatar);
  }
  if (entry.Find("_nameUser")) SetText(entry, "_nameUser", ShownName(data.NameUser));
  if (entry.Find("_nameEvent")) SetText(entry, "_nameEvent", KhmerUtil::Convert(data.NameEvent));
}

TopPlayerController::TopPlayerController()
    : PopupController(KeyAction::TopPlayer_ShowPopup, KeyAction::TopPlayer_Close) {
  AddEvent(KeyAction::TopPlayer_UpdateData, [this] {
    // The view is created with the first data, so the strip's wait for its root begins only then.
    if (!view_) view_ = node().Add<TopPlayerView>();
    view_->TopPlayer_UpdateData(&model_.mapData);
  });
  AddEvent(KeyAction::TopPlayer_CallAPI, [this] {
    ShowWaiting();
    // Only the model is filled here: no event tells the strip or the popup, and a failed call
    // leaves the model as it was.
    WebService::Instance().GetEventBoxTop().WhenDone(this, [this](const WebCall& call) {
      HideWaiting();
      if (call.error().empty()) model_.ConvertData(call.text());
    });
  });
  AddEvent(KeyAction::TopPlayer_CallAPIAndShow, &TopPlayerController::CallAPIAndShow);
  AddEvent(KeyAction::TopPlayer_GetDataType, [this](const Args& args) {
    if (const auto type = args.Get<std::string>(0)) GetDataType(*type);
  });
  AddEvent(KeyAction::TopPlayer_GetTypeActive, [this](const Args& args) {
    if (const auto active = args.Get<bool>(0)) GetTypeActive(*active);
  });
  AddEvent(KeyAction::TopPlayer_Close, &TopPlayerController::ClosePopup);
  AddEvent(KeyAction::TopPlayerShow_OK, [this] { model_.isViewShow = true; });
}

void TopPlayerController::CallAPIAndShow() {
  ShowWaiting();
  WebService::Instance().GetEventBoxTop().WhenDone(this, [this](const WebCall& call) {
    HideWaiting();
    if (!call.error().empty()) {
      ShowPopupOneBtn(FailureWords(call));
      return Notify(KeyAction::TopPlayer_Close);
    }
    model_.ConvertData(call.text());
    // An answer that cannot be read also ends here, since ConvertData empties the map before
    // parsing; so does one whose boards hold no place up to 3.
    if (model_.mapData.empty()) {
      ShowPopupOneBtn(Tr("key_userprofile_noData"));
      return Notify(KeyAction::TopPlayer_Close);
    }
    Notify(KeyAction::TopPlayer_UpdateData);
    Notify(KeyAction::TopPlayer_ShowPopup);
  });
}

void TopPlayerController::GetDataType(const std::string& type) {
  if (const auto data = model_.GetDataType(type)) {
    if (PopupTopTotalWinView* popup = Loaded()) {
      popup->UpdateDataInfo(*data);
      popup->UpdateButtonTab(model_.isActive);
    }
  }
  // Runs without data too: a board that is already chosen gives none, yet its button still gets
  // its mark.
  if (PopupTopTotalWinView* popup = Loaded()) popup->UpdateButtonType(type);
}

void TopPlayerController::GetTypeActive(bool active) {
  const auto boards = model_.getListTypeActive(active);
  if (!boards || boards->empty()) return ShowPopupOneBtn(Tr("key_userprofile_noData"));
  std::vector<std::string> titles, types;
  for (const DataTopTypeActive& board : *boards) {
    titles.push_back(board.title);
    types.push_back(board.type);
  }
  // The buttons first, so that the board's choice can mark its own.
  if (PopupTopTotalWinView* popup = Loaded()) popup->UpdateTypeActive(titles, types);
  // Sent as an event, so that GetDataType records the board as current and fills the rows; the
  // check above ensures that there is a first type.
  Notify(KeyAction::TopPlayer_GetDataType, types.front());
  if (PopupTopTotalWinView* popup = Loaded()) popup->UpdateButtonType(types.front());
}

void TopPlayerController::ClosePopup() {
  model_.isViewShow = false;
  model_.isActive = false;
  // If this stayed set, GetDataType would take the same board for a repeat at the next opening and
  // give no rows.
  model_.currentType.reset();
  Close();
}

}  // namespace ZUVI
