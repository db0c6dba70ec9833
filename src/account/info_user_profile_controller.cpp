/*
 * Draws the player card and answers its taps, for the signed-in player or for another one. The
 * optional other_ is the switch: empty means the own card, read from UserModel at each redraw, and
 * filled means a record fetched by id. Showing sets that switch, builds the panel and then
 * notifies; the fetches store their answer and notify again, and Redraw turns the chosen source
 * into one ShownProfile for Fill. Taps come back to the controller as events, so the view
 * remembers only its panel and whose pictures it holds.
 */
#include "account/info_user_profile_controller.h"

#include "account/user_model.h"
#include "base/coin_text.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/render/bitmap.h"
#include "engine/render/text_block.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/loading/web_picture.h"
#include "framework/notices/notify_manager.h"
#include "framework/stores/country_model.h"
#include "framework/widgets/scroll_text_view.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"
#include "platform/device_bridge.h"

namespace ZUVI {
namespace {

/// The side of an uploaded avatar, in pixels.
constexpr int kAvatarSide = 512;
/// The most featured achievements kept of one answer.
constexpr std::size_t kMostFeatured = 50;

// The list is cut from its end: of 60 entries the first 50 stay, and a list of 50 or fewer passes
// unchanged.
std::vector<JsonDataLastAchieMents> BoundFeatured(std::vector<JsonDataLastAchieMents> list) {
  if (list.size() > kMostFeatured) list.resize(kMostFeatured);
  return list;
}

std::string GenderText(bool female) { return Tr(female ? "key_female" : "key_male"); }

/// The part at `path`, or else the one of its name anywhere in the card, so that a card may group its lines.
Node* Part(Node& panel, std::string_view path) {
  if (const Ref<Node> found = panel.Find(path)) return found.get();
  // Only the last segment is searched for, so "_bg1/_Item/_imgLevel/_txtLevel" is looked up as
  // "_txtLevel". A name used twice in a card can therefore give another part than the path meant.
  const std::size_t slash = path.rfind('/');
  const Ref<Node> named = panel.FindNamed(slash == std::string_view::npos ? path : path.substr(slash + 1));
  return named ? named.get() : nullptr;
}

// A part the card lacks is passed over, so a card with fewer lines still gets the rest.
void Write(Node& panel, std::string_view path, std::string_view text) {
  if (Node* part = Part(panel, path)) SetText(*part, "", text);
}

void Copy(const std::string& text) {
  Service<DeviceBridge>().CopyTextToClipboard(text);
  ShowNotify(Tr("key_copy_acc_code", text));
}

/// The picture at `link` in the part at `path`. Without a link, and until the picture of a newly shown player
/// arrives, the card's own picture stands there, so that one player's card never shows the last one's face.
void ShowPicture(Node& panel, std::string_view path, const std::string& link, const std::string& digest,
                 std::string_view standIn, bool newPlayer) {
  Node* part = Part(panel, path);
  if (!part) return;
  if (link.empty() || newPlayer) SetPicture(*part, "", standIn);
  // An empty link still forgets a download on its way for the player shown before.
  ShowWebPicture(*part, link, digest);
}

}  // namespace

void InfoUserProfileView::Show(Node& host) {
  // The taps are bound only when a panel is built, so showing the card again under the same host
  // does not bind them twice.
  if (manager_ && manager_->parent() == &host) return;
  if (manager_) manager_->Destroy();
  // A fresh panel holds nobody's pictures. -1 differs from 0, the id of a card still waiting for
  // its answer, so the first Fill counts as a new player even then.
  shownId_ = -1;
  Node& panel = Service<Resources>().Get<Prefab>("NewLb_Pre_PanelInfoUser_Global")->Instantiate(host);
  manager_ = panel;
  NotifyOnTap(panel, "_btnCopy", KeyAction::InfoUserProfile_TapCoppy);
  NotifyOnTap(panel, "_bg1/_Item/_imgBgName", KeyAction::InfoUserProfile_TapCoppyDisplayName);
  NotifyOnTap(panel, "_bg1/_Item/_imgMaskAvatar/_imgAvatar", KeyAction::InfoUserProfile_TapMyAvatar);
  NotifyOnTap(panel, "_g1/_btnCountry", KeyAction::InfoUserProfile_TapCountry);
  NotifyOnTap(panel, "_g1/_btnVip", KeyAction::InfoUserProfile_TapVip);
  NotifyOnTap(panel, "_btnInventory", KeyAction::InfoUserProfile_TapInventory);
  NotifyOnTap(panel, "_btnEdit", KeyAction::PopupUpdateUserProfile_Show);
  NotifyOnTap(panel, "_btnLinkAcc", KeyAction::PopupUpdateUserProfile_LinkAccount);
  NotifyOnTap(panel, "_btnFriend", KeyAction::InfoUserProfile_TapAddFriend);
  ServerConfig(panel);
}

// Clearing the reference makes IsShown false, and Redraw stops there when an answer arrives after
// the card was closed. The controller's other_ stays set until the next ShowOwn or ShowOther.
void InfoUserProfileView::Hide() {
  if (manager_) manager_->Destroy();
  manager_ = {};
}

void InfoUserProfileView::Fill(const ShownProfile& profile) {
  if (!manager_) return;
  Node& panel = *manager_;
  // A name wider than its plate slides back and forth inside it.
  if (panel.Find("_bg1/_Item/_imgBgName/_mask/_txtName"))
    SetScrollingText(panel, "_bg1/_Item/_imgBgName/_mask/_txtName", EscapeTags(profile.userName), false);
  // Id 0 stands for nobody yet, and leaves the line blank rather than showing an account number of
  // 0.
  Write(panel, "_txtID", profile.id ? Tr("key_userprofile_MA_TK", profile.id) : "");
  Write(panel, "_bg1/_Item/_imgLevel/_txtLevel", profile.level);
  Write(panel, "_txtCoin", GoldToStringWithComma(profile.gold));
  Write(panel, "_bg1/_groupInfo/_ten", EscapeTags(profile.userName));
  // GenderText has a word for either value of the flag, so an empty record would otherwise be
  // given a gender.
  Write(panel, "_bg1/_groupInfo/_gioitinh", profile.id ? profile.gender : "");
  Write(panel, "_bg1/_groupInfo/_tuoi", profile.age.empty() ? "-" : profile.age);
  const OneDataCountry country = CountryModel::Instance().GetDataByCode(profile.country);
  Write(panel, "_g1/_btnCountry/Text", country.NameShow);
  if (country.sprite) SetPicture(panel, "_g1/_btnCountry/_img", country.sprite);
  // The badge's own name goes first; without one, level 3 reads "VIP 3".
  Write(panel, "_g1/_btnVip/_txtMain",
        profile.nameVip.empty() ? fmt::format("VIP {}", profile.vipLevel) : profile.nameVip);
  // The exchange stores the new id and hands back the old one: going from -1 to 0 to 57 is a new
  // player each time, and a second Fill for 57 is not. It must run once, before the pictures that
  // share its result.
  const bool newPlayer = std::exchange(shownId_, profile.id) != profile.id;
  ShowPicture(panel, "_bg1/_Item/_imgMaskAvatar/_imgAvatar", profile.linkAvatar, MD5String(profile.linkAvatar),
              "avatar_default", newPlayer);
  ShowPicture(panel, "_g1/_btnVip/_imgIcon", profile.linkImgVip, profile.checksumVip, "crown", newPlayer);
  // Without a guild the whole group is hidden, so its name and icon need no clearing.
  if (Node* guild = Part(panel, "_bg1/_banghoi")) guild->SetActive(!profile.guildName.empty());
  if (!profile.guildName.empty()) {
    SetText(panel, "_bg1/_banghoi/_ten", EscapeTags(profile.guildName));
    ShowPicture(panel, "_bg1/_banghoi/_avatar", profile.guildIconLink, MD5String(profile.guildIconLink), "crown",
                newPlayer);
  }

  // The own card's actions, or the friend button of another player's. Another player's country and badge are
  // shown, but open nothing.
  for (const char* own : {"_btnInventory", "_bg1/_Item/_imgMaskAvatar/_camera"}) SetVisible(panel, own, profile.own);
  SetInteractable(panel, "_g1/_btnCountry", profile.own);
  SetInteractable(panel, "_g1/_btnVip", profile.own);
  // A store's review build edits no profile.
  SetVisible(panel, "_btnEdit", profile.own && GameConfig::Instance().CanShowBettingUI());
  SetVisible(panel, "_btnLinkAcc", profile.own && profile.canLinkAccount);
  const char* label = nullptr;
  // The number comes from the player's record. One that matches no case leaves the label null,
  // which hides the button below.
  switch (static_cast<FriendState>(profile.isFriend)) {
    case FriendState::None:
    case FriendState::AskedViewer: label = "key_TimBan"; break;
    case FriendState::Pending: label = "key_friendpending"; break;
    case FriendState::Friends: label = "key_removefriend"; break;
  }
  SetVisible(panel, "_btnFriend", !profile.own && label);
  if (!profile.own && label) SetTextKey(panel, "_btnFriend/Text", label);
}

InfoUserProfileController::InfoUserProfileController() {
  AddEvent(KeyAction::InfoUserProfile_ShowUI, &InfoUserProfileController::ShowOwn);
  AddEvent(KeyAction::InfoUserProfile_ShowUIOrther, &InfoUserProfileController::ShowOther);
  // The member is tested here instead of calling view(), which would create the view merely to
  // hide it.
  AddEvent(KeyAction::InfoUserProfile_HideUI, [this] {
    if (view_) view_->Hide();
  });
  AddEvent(KeyAction::InfoUserProfile_UpdateData, [this] {
    Redraw();
    Notify(KeyAction::PopupVip_UpdateData);
    Notify(KeyAction::InfoUserProfile_UpdateAchieFeature);
  });
  // The VIP popup is not asked here, since another player's badge comes with his record.
  AddEvent(KeyAction::InfoUserProfile_UpdateDataOtherUser, [this] {
    Redraw();
    Notify(KeyAction::InfoUserProfile_UpdateAchieFeatureOther);
  });
  AddEvent(KeyAction::InfoUserProfile_GetDataAchieFeature, &InfoUserProfileController::FetchOwnFeatured);
  AddEvent(KeyAction::InfoUserProfile_GetDataOrther, &InfoUserProfileController::FetchOther);
  // The VIP popup answers a refresh with the badge, so the badge alone is redrawn here.
  AddEvent(KeyAction::InfoUserProfile_MyViP,
           [this](int level, const std::string& name, const std::optional<std::string>& link) {
             vipLevel_ = level;
             vipName_ = name;
             // An absent link keeps the last image, while an empty one clears it. All three values
             // are stored even while another player's card is open, ready for the next own card.
             if (link) vipImage_ = *link;
             // This redraws directly because InfoUserProfile_UpdateData would ask the VIP popup
             // again, and its answer would lead back here.
             if (!other_) Redraw();
           });
  AddEvent(KeyAction::InfoUserProfile_TapCoppy, [this] { Copy(std::to_string(other_ ? other_->UserId : Own().id)); });
  AddEvent(KeyAction::InfoUserProfile_TapCoppyDisplayName,
           [this] { Copy(other_ ? other_->DisplayName : Own().userName); });
  AddEvent(KeyAction::InfoUserProfile_TapCountry, [] { Notify(KeyAction::PopupUpdateUserProfile_Show); });
  // Another player's badge and face are shown in full colour, but open nothing.
  AddEvent(KeyAction::InfoUserProfile_TapVip, [this] {
    if (!other_) Notify(KeyAction::PopupVip_Show);
  });
  AddEvent(KeyAction::InfoUserProfile_TapInventory, [] { Notify(KeyAction::Inventory_ShowUI); });
  AddEvent(KeyAction::InfoUserProfile_TapMyAvatar, [this] {
    if (!other_) PickAvatar();
  });
  AddEvent(KeyAction::InfoUserProfile_TapAddFriend, [this] {
    if (!other_) return;
    // None and AskedViewer share a label but act differently: the first sends a request, the
    // second accepts the one received. Removing goes by FriendID, the other two by UserId.
    switch (static_cast<FriendState>(other_->IsFriend)) {
      case FriendState::None: return Notify(KeyAction::FriendsPopupConnect_AddFriends, std::to_string(other_->UserId));
      case FriendState::Friends: return Notify(KeyAction::Friends_RemoveFriends, other_->FriendID);
      case FriendState::AskedViewer:
        return Notify(KeyAction::FriendsPopupRequested_AcceptFriends, other_->UserId, true);
      case FriendState::Pending: return;
    }
  });
  // After an added or removed friendship the card offers nothing more until it is opened again.
  AddEvent(KeyAction::InfoUserProfile_HideBtnAddFriend, [this] {
    if (view_ && view_->IsShown() && other_) {
      other_->IsFriend = 0;
      Redraw();
    }
  });
}

InfoUserProfileView& InfoUserProfileController::view() {
  if (!view_) view_ = &node().Add<InfoUserProfileView>();
  return *view_;
}

// A vipLevel_ of 0 counts as not yet reported by the VIP popup, and the level of UserModel stands
// in. The fields must be named in the order ShownProfile declares them, here and in Redraw.
ShownProfile InfoUserProfileController::Own() const {
  const UserModel* user = GetModule<UserModel>();
  if (!user) return {};
  return {.own = true,
          .id = user->UserId(),
          .userName = user->DisplayName(),
          .level = std::to_string(user->Level()),
          .linkAvatar = user->Avatar(),
          .guildName = user->GuildName(),
          .gender = user->Gender(),
          .age = user->Age(),
          .country = user->Country(),
          .nameVip = vipName_,
          .guildIconLink = user->GuildIconLink(),
          .linkImgVip = vipImage_,
          .checksumVip = MD5String(vipImage_),
          .gold = user->Coin(),
          .vipLevel = vipLevel_ ? vipLevel_ : user->LevelVip(),
          .canLinkAccount = user->CanLinkAccount()};
}

// The reset comes first because the events below draw whichever player other_ selects, and because
// it makes FetchOther drop a profile still on its way. The panel must exist before the update, or
// Redraw returns at once.
void InfoUserProfileController::ShowOwn(Node& host) {
  other_.reset();
  view().Show(host);
  Notify(KeyAction::InfoUserProfile_UpdateData);
  Notify(KeyAction::InfoUserProfile_GetDataAchieFeature);
}

void InfoUserProfileController::ShowOther(Node& host, int id) {
  // Until the answer comes, the card shows nobody rather than the player shown before.
  other_ = JSONGetUserInfoViaIdData{};
  // Must be set before the fetch, whose answers are compared with it.
  requested_ = id;
  view().Show(host);
  Redraw();
  Notify(KeyAction::InfoUserProfile_GetDataOrther, id);
}

void InfoUserProfileController::FetchOther(int id) {
  WebService& web = WebService::Instance();
  web.GetUserInfoViaId(id).Then<JSONGetUserInfoViaIdData>(this, [this, id](const auto& answer) {
    // With player 12 opened and then 15, a late answer for 12 fails the id test. The second test
    // covers the own card opened meanwhile, since ShowOwn leaves requested_ as it was.
    if (id != requested_ || !other_) return;
    // Only the coins are given up: the record is still taken, and Redraw shows 0 in their place.
    if (answer.Ok() && !CoinsWithinBound(answer.Data.Coin)) {
      Log::Warn("Showing player {} without his coins: {} is below zero or past {}", id, answer.Data.Coin, kMostCoins);
    }
    // After a failure other_ keeps what it held, which for a card just opened is the empty record.
    if (answer.Ok()) other_ = answer.Data;
    // The card is drawn in any case, with what it holds; a failure also says so.
    Notify(KeyAction::InfoUserProfile_UpdateDataOtherUser);
    if (!answer.Ok()) ShowNotify(answer.Message.empty() ? Tr("key_popup_err_network") : answer.Message);
  });
  // Emptied before the answer, so that a failed request does not leave the previous player's list
  // under this one.
  otherFeatured_.clear();
  web.EventAchievementFeaturedVia(id).WhenDone(this, [this, id](const WebCall& call) {
    if (id != requested_ || call.text().empty()) return;
    if (const auto answer = json::Parse<JsonDataLastAchieMents_Wraper>(call.text()); answer && answer->Result == 1)
      otherFeatured_ = BoundFeatured(answer->Data);
    Notify(KeyAction::InfoUserProfile_UpdateAchieFeatureOther);
  });
}

// The list is cleared first, so a failure leaves it empty rather than old. No id is compared, as
// the request names no player.
void InfoUserProfileController::FetchOwnFeatured() {
  featured_.clear();
  WebService::Instance().EventAchievementFeatured().WhenDone(this, [this](const WebCall& call) {
    if (!call.error().empty()) return;
    if (const auto answer = json::Parse<JsonDataLastAchieMents_Wraper>(call.text()); answer && answer->Result == 1)
      featured_ = BoundFeatured(answer->Data);
    Notify(KeyAction::InfoUserProfile_UpdateAchieFeature);
  });
}

// A hidden card is not drawn, but the data is kept for the next showing. Missing values become
// empty text that Fill understands: an age of 0 ends as "-", and no guild hides the guild group.
void InfoUserProfileController::Redraw() {
  if (!view_ || !view_->IsShown()) return;
  if (!other_) return view_->Fill(Own());
  const JSONGetUserInfoViaIdData& data = *other_;
  view_->Fill({.own = false,
               .id = data.UserId,
               .userName = data.DisplayName,
               .level = data.UserId ? std::to_string(data.Level) : "",
               .linkAvatar = data.Avatar,
               .guildName = data.Guild ? data.Guild->Name : "",
               .gender = GenderText(data.Gender),
               .age = data.Age >= 1 ? std::to_string(data.Age) : "",
               .country = data.UserId ? data.Country : "",
               .nameVip = data.Vip.Name,
               .guildIconLink = data.Guild ? data.Guild->LinkIcon : "",
               .linkImgVip = data.Vip.Image,
               .checksumVip = data.Vip.CheckSum,
               .gold = CoinsWithinBound(data.Coin).value_or(0),
               .vipLevel = data.Vip.Level,
               .isFriend = data.UserId ? data.IsFriend : 0,
               .friendId = data.FriendID});
}

// The picture is scaled on each axis by itself, without cropping: 1024 by 768 is halved in width
// and cut to two thirds in height. The upload starts only after the try block, with a complete
// PNG.
void InfoUserProfileController::PickAvatar() {
  if (!Service<DeviceBridge>().CanPickImage()) return ShowNotify(Tr("key_no_gallery"));
  Service<DeviceBridge>().PickImage(this, [this](const std::filesystem::path& picked) {
    if (picked.empty()) return;
    std::string png;
    try {
      // The whole picture, stretched to the square the portal keeps.
      png = Bitmap::Load(picked).Resized(kAvatarSide, kAvatarSide).EncodePng();
    } catch (const std::exception& failure) {
      Log::Warn("The picked picture could not be read: {}", failure.what());
      return ShowNotify(Tr("key_avatar_unreadable"));
    }
    UploadAvatar(png);
  });
}

void InfoUserProfileController::UploadAvatar(const std::string& png) {
  WebService::Instance()
      .UploadAvatarWebRequest(AsBytes(png))
      .Then<JSONUploadAvatarMobileData>(this, [](const auto& answer) {
        // A request that failed without a result gets a general notice; the technical error text
        // is not shown to the player.
        if (!answer.error.empty() && answer.Result == 0) return ShowNotify(Tr("key_error_open_game_slot"));
        UserModel* user = GetModule<UserModel>();
        if (answer.Ok() && user && !answer.Data.ImagePath.empty()) {
          // The model takes the new path before the notifications, because the own card is redrawn
          // from it. The player's id is unchanged, so the old face stays until the new one
          // arrives.
          user->AdoptAvatar(answer.Data.ImagePath);
          Notify(KeyAction::BotPanel_RenderAlreadyLogin);
          Notify(KeyAction::TopPanel_RenderAlreadyLogin);
          Notify(KeyAction::InfoUserProfile_UpdateData);
        }
        // The portal's word on it, whatever it decided; a refusal without one still says that it failed.
        if (!answer.Message.empty()) return ShowNotify(answer.Message);
        if (!answer.Ok()) ShowNotify(Tr("key_error_open_game_slot"));
      });
}

}  // namespace ZUVI
