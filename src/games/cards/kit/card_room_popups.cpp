/*
 * Runs the card popups over a table's terms and its players: creating a table, inviting users,
 * answering an invitation and viewing a user's profile. Bind stores the room and the popup layer
 * and wires the widgets, so it has to come before the other methods. The widgets write plain
 * indices and flags, which become a bet, a rule text and a turn time when a request is built.
 * Requests go out through the user and room managers, while profile and friendship data arrive
 * later through callbacks that check whether their popup still shows the same user.
 */
#include "games/cards/kit/card_room_popups.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "base/text.h"
#include "engine/content/resources.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "framework/widgets/scroll_text_view.h"
#include "games/cards/kit/card_room.h"
#include "games/common/money_text.h"
#include "games/common/profile_request.h"
#include "xarn/xarn.h"

namespace ZUVI::CARDS {

using namespace XARN;
using namespace GAMES;

namespace {

// One name for the countdown lets ShowInvitation restart it and both answers cancel it, so at most
// one invitation is counting down.
constexpr char kDeclineTask[] = "decline-invitation";

/// A label with its figure: a game's text holds the figure's place ("Level {0}"), or is the label alone ("Level"),
/// which the figure follows.
std::string Labelled(std::string_view key, std::string_view figure) {
  // With the figure "7", both "Level {0}" and "Level" come out as "Level 7"; the search decides
  // whether the figure is placed or appended.
  const std::string text = Tr(key);
  if (text.find("{0}") != std::string::npos) return Format(text, figure);
  return text + " " + std::string(figure);
}

}  // namespace

// A profile with a checkedRule has one rule that is on or off, and the solo toggle is its switch:
// ticked gives that text, unticked gives an empty one, and rule_ plays no part. Without a
// checkedRule the policy turns the index in rule_ into the text.
std::string CardRoomPopups::RuleText() const {
  const std::string_view checked = room_->game().Profile().table.checkedRule;
  if (!checked.empty()) return solo_ ? std::string(checked) : "";
  return room_->policy().RuleText(rule_);
}

// bet_ is the position picked in the dropdown, not an amount; the policy turns it into coins.
std::int64_t CardRoomPopups::Bet() const { return room_->policy().Bet(bet_); }

// The other methods dereference room_ and layer_ without a check, so nothing here may be called
// before this. The handlers capture this, so the object must stay at its address while they are
// connected.
void CardRoomPopups::Bind(CardRoom& room, GAMES::GamePopupLayer& layer) {
  room_ = &room;
  layer_ = &layer;
  const CardRoomProfile& profile = room.game().Profile();
  const TableTerms& terms = profile.table;
  rule_ = terms.firstRule;
  Node& create = layer.node().At("CreateTable/_box");
  std::vector<std::string> bets;
  // The labels follow the order of terms.bets, and bet_ later holds the picked index, so index 2
  // is the third bet of the profile.
  for (const std::int64_t bet : terms.bets) bets.push_back(GAMES::FormatMoney(bet, profile.moneySign));
  Dropdown& dropdown = create.At<Dropdown>("_bet");
  dropdown.SetOptions(bets);
  dropdown.SetValueSilently(0);
  dropdown.onValueChanged.Connect(&room, [this](int index) { bet_ = index; });
  // The markup's toggles are found by index: three durations use Time0, Time1 and Time2, with the
  // first one on. time_ later indexes the same turnSeconds, so the two orders must agree.
  for (int i = 0; i < static_cast<int>(terms.turnSeconds.size()); ++i) {
    Toggle& toggle = create.At<Toggle>("_times/Time" + std::to_string(i));
    SetText(toggle.node(), "", Tr(room.Key("time_seconds"), terms.turnSeconds[i]));
    toggle.SetOnSilently(i == 0);
    toggle.onValueChanged.Connect(&room, [this, i](bool on) {
      // Only the toggle that goes on writes its index. The one that goes off is ignored, so the
      // result does not depend on which of the two reports first.
      if (on) time_ = i;
    });
  }
  // Hiding the choices does not clear rule_: it keeps the profile's firstRule, which still goes
  // into the requests where no checkedRule applies.
  SetVisible(create, "_rules", !terms.rules.empty() && terms.offersRules);
  for (int i = 0; i < 2; ++i) {
    Toggle& toggle = create.At<Toggle>("_rules/_choices/Rule" + std::to_string(i));
    toggle.SetOnSilently(i == rule_);
    toggle.onValueChanged.Connect(&room, [this, i](bool on) {
      if (on) rule_ = i;
    });
  }
  // The toggle also appears for a game without solo play if it has a checkedRule, because RuleText
  // then reads solo_ as that rule's switch.
  SetVisible(create, "_solo", terms.solo || !terms.checkedRule.empty());
  create.At<Toggle>("_solo").onValueChanged.Connect(&room, [this](bool on) { solo_ = on; });
  OnTap(create, "_btnCreate", &room, [this] { CreateTable(); });
  OnTap(create, "_btnInvite", &room, [this] { InviteToNewTable(); });
  for (const char* popup : {"CreateTable", "RoomInvite", "UserInfo"}) {
    OnTap(layer.node(), std::string(popup) + "/_box/_btnClose", &room, [this] {
      room_->Click();
      userIdToInvite_ = -1;
      layer_->Close();
    });
  }
  // Closing an invitation counts as refusing it, so this button goes through Decline instead of
  // only closing the layer.
  OnTap(layer.node(), "ConfirmInvite/_box/_btnClose", &room, [this] {
    room_->Click();
    Decline();
  });
  OnTap(layer.node(), "ConfirmInvite/_box/_btnAccept", &room, [this] { Accept(); });
  Node& info = layer.node().At("UserInfo/_box/_actions");
  OnTap(info, "_btnCopy", &room, [this] {
    // Ids below the profile's limit are ignored without even a click sound: with a limit of 1000,
    // 999 does nothing and 1000 is copied.
    if (shownUser_ < room_->game().Profile().copiesIdsFrom) return;
    room_->Click();
    DuvEz::Instance().CopyToTextToClipboard(std::to_string(shownUser_));
    room_->ShowPopupError(Tr(room_->Key("copied_id"), shownUser_));
  });
  OnTap(info, "_btnInvite", &room, [this] {
    // The create popup takes the profile's place on the layer, which stays open.
    ShowCreateTable(shownUser_);
  });
  OnTap(info, "_btnAddFriend", &room, [this] {
    room_->Click();
    RequestAddFriend(room_, shownUser_);
    // The buttons change at once, without waiting for the portal. The next LoadProfile sets them
    // again from the real state.
    SetVisible(layer_->node(), "UserInfo/_box/_actions/_btnAddFriend", false);
    SetVisible(layer_->node(), "UserInfo/_box/_actions/_requestSent", true);
  });
  // Both buttons go before the request is sent, so the same request cannot be answered twice from
  // this popup. The uid is captured because another user may be on show when the answer comes; in
  // that case nothing is reloaded.
  const auto answer = [this](bool accept) {
    room_->Click();
    SetVisible(layer_->node(), "UserInfo/_box/_actions/_btnAccept", false);
    SetVisible(layer_->node(), "UserInfo/_box/_actions/_btnDecline", false);
    // The portal's answer then names the friendship, whose id a removal needs.
    RequestAnswerFriend(room_, shownUser_, accept, [this, uid = shownUser_] {
      if (shownUser_ == uid && layer_->IsShown("UserInfo")) LoadProfile(uid);
    });
  };
  OnTap(info, "_btnAccept", &room, [answer] { answer(true); });
  OnTap(info, "_btnDecline", &room, [answer] { answer(false); });
  OnTap(info, "_btnRemove", &room, [this] {
    room_->Click();
    // The friendship's own id, from the profile's answer; the user's id would remove someone else.
    if (friendId_ > 0) RequestRemoveFriend(friendId_);
    SetVisible(layer_->node(), "UserInfo/_box/_actions/_btnRemove", false);
    SetVisible(layer_->node(), "UserInfo/_box/_actions/_btnAddFriend", true);
  });
}

// Without a uid the popup creates a table; with one it invites that user to a new table, and -1
// stands for nobody. The bet, time and rule picked earlier are not reset here.
void CardRoomPopups::ShowCreateTable(std::optional<std::int64_t> uid) {
  userIdToInvite_ = uid.value_or(-1);
  Node& popup = *layer_->Show("CreateTable");
  SetVisible(popup, "_box/_btnCreate", !uid);
  SetVisible(popup, "_box/_btnInvite", uid.has_value());
}

void CardRoomPopups::CreateTable() {
  room_->Click();
  const TableTerms& terms = room_->game().Profile().table;
  XarnRoomManager::Instance().RequestCreateRoom(static_cast<int>(Bet()), RuleText(), terms.turnSeconds[time_],
                                                terms.maxPlayers, room_->policy().Solo(solo_));
  layer_->Close();
  if (room_->game().Profile().waiting.createTable) room_->popups().ShowWaiting();
}

namespace {

/// The avatar and level that an invitation carries, by whose the profile says.
std::pair<std::string, int> SenderOf(InvitationPolicy::Sender sender, std::string inviteeAvatar, int inviteeLevel) {
  // The two Invitee cases share a branch because the caller has already chosen between the avatar
  // and the emotion path. A level that is not a number becomes 1.
  switch (sender) {
    case InvitationPolicy::Sender::Nobody: return {"", 1};
    case InvitationPolicy::Sender::Inviter: {
      const XarnUserInfo& me = XarnUserManager::Instance().Me();
      return {me.Avatar(), ParseNumber<int>(me.Level()).value_or(1)};
    }
    case InvitationPolicy::Sender::Invitee:
    case InvitationPolicy::Sender::InviteeEmotion: return {std::move(inviteeAvatar), inviteeLevel};
  }
  // Reached only by a value outside the enumerators; it gives the same neutral pair as Nobody.
  return {"", 1};
}

}  // namespace

void CardRoomPopups::InviteToNewTable() {
  // The id is reset to -1 once the invitation is sent, so a second tap sends nothing.
  if (userIdToInvite_ == -1) return;
  const CardRoomProfile& profile = room_->game().Profile();
  const TableTerms& terms = profile.table;
  const XarnUserInfo* invitee = XarnUserManager::Instance().GetUser(userIdToInvite_);
  const InvitationPolicy& policy = profile.invitations;
  const bool emotion = policy.newTableCarries == InvitationPolicy::Sender::InviteeEmotion;
  // An invitee the user manager does not know is still invited, with an empty avatar and level 1
  // where the policy carries the invitee's data. Under ruleAsSolo the rule travels in the solo
  // flag: a ticked checkedRule gives a non-empty RuleText, so rules is sent empty and isolo is
  // true.
  const auto [avatar, level] = SenderOf(policy.newTableCarries,
                                        !invitee  ? ""
                                        : emotion ? invitee->EmotionPath()
                                                  : invitee->Avatar(),
                                        invitee ? ParseNumber<int>(invitee->Level()).value_or(1) : 1);
  // No waiting panel: the invited user may take his time, and his answer is no answer to this client.
  XarnUserManager::Instance().RequestSendInvitation(
      {.rules = policy.ruleAsSolo ? "" : RuleText(),
       .bc = static_cast<int>(Bet()),
       .to = terms.turnSeconds[time_],
       .isolo = policy.ruleAsSolo ? !RuleText().empty() : room_->policy().Solo(solo_),
       .cmp = terms.maxPlayers,
       .uid = userIdToInvite_,
       .emn = avatar,
       .ln = level});
  SentOffline();
  TellSent(userIdToInvite_);
  userIdToInvite_ = -1;
  // The create popup stays as it is on the layer: only this popup closes.
  layer_->Close();
}

// The message goes through the room's error popup, which serves for plain notices too. An unknown
// user leaves the name blank.
void CardRoomPopups::TellSent(std::int64_t uid) {
  if (!room_->game().Profile().invitations.tellsAnswers) return;
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(uid);
  room_->ShowPopupError(Tr(room_->Key("invite_sent"), EscapeTags(user ? user->NickName() : "")));
}

void CardRoomPopups::ShowRoomInvite(const XarnGetAllUserLobbyContent& content) {
  Node& popup = *layer_->Show("RoomInvite");
  const auto users = content.ListUsers();
  SetVisible(popup, "_box/_nobody", users.empty());
  // The room is remembered by id and looked up again at the tap, since it may have gone while the
  // list was open.
  const int roomId = room_->roomId();
  FillList(popup.At<ScrollView>("_box/_users").Content(), users.size(), [&](Node& row, std::size_t i) {
    // The tap handler keeps its own copy of the user, because the list is a local that no longer
    // exists when the tap comes.
    const XarnLobbyUser user = users[i];
    SetScrollingText(row, "_mask/_txtName", EscapeTags(user.NICK_NAME));
    SetText(row, "_txtCoin", GAMES::FormatMoney(user.COIN, room_->game().Profile().moneySign));
    OnTap(row, "_btnInvite", room_, [this, user, roomId] {
      const XarnRoomInfo* room = XarnRoomManager::Instance().GetRoom(roomId);
      const auto level = ParseNumber<int>(user.LEVEL);
      if (!room || !level) return;
      room_->Click();
      const InvitationPolicy& policy = room_->game().Profile().invitations;
      const TableTerms& terms = room_->game().Profile().table;
      const auto [avatar, carried] = SenderOf(policy.tableCarries, user.AVATAR_PATH, *level);
      // The rules field has three states: an empty text under ruleAsSolo, the room's own rules if
      // the policy sends them, otherwise no value at all. A positive tableInviteMaxPlayers
      // overrides the usual maximum: 4 over a usual 6 sends 4, while 0 sends 6. The seat is 0
      // unless the policy names one.
      XarnUserManager::Instance().RequestSendInvitation(
          {.rules = policy.ruleAsSolo        ? std::optional<std::string>("")
                    : policy.tableSendsRules ? std::optional<std::string>(room->Rules())
                                             : std::nullopt,
           .bc = static_cast<int>(room->BetCoin()),
           .to = room->TimeOut(),
           .isolo = room->IsSolo(),
           .cmp = terms.tableInviteMaxPlayers > 0 ? terms.tableInviteMaxPlayers : terms.maxPlayers,
           .pos = policy.tableNamesSeat ? invitePos_ : 0,
           .uid = user.USER_ID,
           .emn = avatar,
           .ln = carried});
      layer_->Close();
      SentOffline();
      TellSent(user.USER_ID);
    });
  });
}

void CardRoomPopups::ShowInvitation(const XarnInviteContent& invitation) {
  // An invitation that one replaces while it is open is left unanswered, as the player never saw it whole.
  invitation_ = invitation;
  const InvitationPolicy& policy = room_->game().Profile().invitations;
  // The countdown of an earlier invitation must end here, or it would decline the newer one before
  // its own time was up.
  room_->Stop(kDeclineTask);
  // Both conditions are needed: without them the invitation has no time limit and waits for the
  // player.
  if (policy.answerDecline && policy.declineAfter > 0) {
    room_->After(
        policy.declineAfter,
        [this] {
          // The popup can close without passing through Decline or Accept, for instance by a tap
          // beside the box, and this task then still runs. The check keeps it from refusing an
          // invitation no longer on show.
          if (layer_->IsShown("ConfirmInvite")) Decline();
        },
        kDeclineTask);
  }
  Node& popup = *layer_->Show("ConfirmInvite");
  Node& box = popup.At("_box");
  const std::string bet = Tr(room_->Key("room_coin"), GAMES::FormatMoney(invitation.bc));
  const std::string time = Tr(room_->Key("room_time_out"), invitation.to);
  SetText(box, "_terms/_txtBet", policy.termsOnOneLine ? bet + " - " + time : bet);
  SetVisible(box, "_terms/_txtTime", !policy.termsOnOneLine);
  SetText(box, "_terms/_txtTime", time);
  SetVisible(box, "_terms/_txtRule", !invitation.rules.empty() && !policy.termsOnOneLine);
  // The text of rule choice 1 ("1,0" for TienLen) is the first rule; any other text the second.
  const bool firstRule = room_->policy().RuleText(1) == invitation.rules && !invitation.rules.empty();
  const std::string rule = invitation.rules.empty() ? "" : Tr(room_->Key(firstRule ? "room_rule_1" : "room_rule_2"));
  SetText(box, "_terms/_txtRule", policy.rulesLeadKey.empty() ? rule : Tr(policy.rulesLeadKey) + rule);
  SetVisible(box, "_terms/_solo", invitation.isolo);
  SetVisible(box, "_terms/_txtPlayers", policy.showsPlayers);
  if (policy.showsPlayers) SetText(box, "_terms/_txtPlayers", Tr(room_->Key("room_players"), invitation.ttp));
  // The local record of the inviter is preferred for the name and coins; the figures carried by
  // the invitation stand in when the user is unknown here.
  const XarnUserInfo* inviter = XarnUserManager::Instance().GetUser(invitation.uid);
  SetScrollingText(box, "_mask/_txtName", inviter ? EscapeTags(inviter->NickName()) : EscapeTags(invitation.nn));
  SetText(box, "_txtCoin", GAMES::FormatMoney(inviter ? inviter->Coin() : invitation.c));
}

// The answer repeats the terms of the stored invitation, so invitation_ must still be the one on
// show when this runs.
void CardRoomPopups::Answer(bool accept) {
  XarnUserManager::Instance().RequestConfirmInvitation({.uid = invitation_.uid,
                                                        .pos = invitation_.pos,
                                                        .bc = invitation_.bc,
                                                        .to = invitation_.to,
                                                        .cft = accept,
                                                        .rules = invitation_.rules,
                                                        .isolo = invitation_.isolo});
  SentOffline();
}

// Called after a request has been issued: it only shows the disconnect notice, and neither holds
// the request back nor sends it again.
void CardRoomPopups::SentOffline() const {
  if (room_->game().Profile().invitations.offlineShowsDisconnect && !XarnBaseServer::Instance().IsConnect()) {
    room_->ShowPopupDisconnect();
  }
}

void CardRoomPopups::Decline() {
  room_->Stop(kDeclineTask);
  // Where the policy does not answer refusals, the popup closes and the inviter is sent nothing.
  if (room_->game().Profile().invitations.answerDecline) Answer(false);
  layer_->Close();
}

void CardRoomPopups::Accept() {
  // Stopping the countdown first keeps a refusal from following the acceptance.
  room_->Stop(kDeclineTask);
  room_->Click();
  Answer(true);
  layer_->Close();
  if (room_->game().Profile().waiting.acceptInvitation) room_->popups().ShowWaiting();
}

void CardRoomPopups::ShowUserInfo(std::int64_t uid, bool fromLobbyList) {
  const XarnUserInfo* user = XarnUserManager::Instance().GetUser(uid);
  if (!user) return;
  // With keepsFirstOpening, a tap on a second user while the popup is open leaves the first one in
  // place.
  if (room_->game().Profile().userInfo.keepsFirstOpening && layer_->IsShown("UserInfo")) return;
  shownUser_ = uid;
  // Zero means that no friendship is known yet. It keeps the remove button from acting on the
  // previous user's friendship before the new profile arrives.
  friendId_ = 0;
  Node& popup = *layer_->Show("UserInfo");
  Node& box = popup.At("_box");
  SetScrollingText(box, "_mask/_txtName", EscapeTags(user->NickName()));
  SetText(box, "_details/_txtId", Tr(room_->Key("user_id"), uid));
  SetText(box, "_coins/_txtCoin", GAMES::FormatMoney(user->Coin(), room_->game().Profile().moneySign));
  SetText(box, "_details/_txtLevel", Labelled(room_->Key("user_level"), user->Level().empty() ? "1" : user->Level()));
  SetVisible(box, "_details/_txtVip", room_->game().Profile().userInfo.vipLine);
  SetText(box, "_details/_txtVip", "");
  const bool own = uid == XarnUserManager::Instance().Me().UserID();
  // The invite button needs an entry from the lobby list that is not the player's own; a profile
  // opened from a chair does not offer it.
  SetVisible(box, "_actions/_btnInvite", fromLobbyList && !own);
  // What depends on the portal's answer is hidden first, so that the previous user's buttons, flag
  // and badge do not show while the profile loads.
  SetVisible(box, "_actions/_btnAddFriend", false);
  SetVisible(box, "_actions/_btnRemove", false);
  SetVisible(box, "_actions/_requestSent", false);
  SetVisible(box, "_actions/_btnAccept", false);
  SetVisible(box, "_actions/_btnDecline", false);
  SetVisible(box, "_flag", false);
  SetVisible(box, "_vip", false);
  LoadProfile(uid);
}

void CardRoomPopups::LoadProfile(std::int64_t uid) {
  const bool own = uid == XarnUserManager::Instance().Me().UserID();
  RequestProfile(room_, uid, [this, uid, own](const PlayerProfile& profile) {
    // Answers may come late or out of order. If user 5 is opened and then user 8, the answer for 5
    // finds shownUser_ at 8 and is dropped.
    if (shownUser_ != uid || !layer_->IsShown("UserInfo")) return;
    Node& shown = layer_->node().At("UserInfo/_box");
    friendId_ = profile.friendId;
    const UserInfoLook& look = room_->game().Profile().userInfo;
    const bool other = !own && look.friendship;
    const bool asked = profile.requestSent || profile.requestReceived;
    // A received request, for example, makes asked true: the add button stays hidden while accept
    // and decline appear. For the own profile, or a game without friendship, other is false and
    // all five controls are hidden.
    SetVisible(shown, "_actions/_btnAddFriend", other && !profile.isFriend && !asked);
    SetVisible(shown, "_actions/_btnRemove", other && profile.isFriend);
    SetVisible(shown, "_actions/_requestSent", other && profile.requestSent);
    SetVisible(shown, "_actions/_btnAccept", other && profile.requestReceived);
    SetVisible(shown, "_actions/_btnDecline", other && profile.requestReceived);
    // A country without a picture in the host's data leaves the flag hidden.
    const Picture flag = DuvEz::Instance().GetData<Picture>("flag_" + profile.country);
    SetVisible(shown, "_flag", static_cast<bool>(flag));
    if (flag) SetPicture(shown, "_flag", flag);
    if (look.vipLine)
      SetText(shown, "_details/_txtVip", Labelled(room_->Key("user_vip"), std::to_string(profile.vipLevel)));
    // The host's own badge for the level, else the one that the built-in art draws; none for a level beyond it.
    const std::string badge = "vip_" + std::to_string(profile.vipLevel);
    // Level 3 looks for "vip_3", first in the host's data and then in the resources. If neither
    // has it, the badge keeps the hidden state that ShowUserInfo gave it.
    if (const Picture vip = DuvEz::Instance().GetData<Picture>(badge)) {
      SetPicture(shown, "_vip", vip);
      SetVisible(shown, "_vip", true);
    } else if (Service<Resources>().Find<Picture>(badge)) {
      SetPicture(shown, "_vip", badge);
      SetVisible(shown, "_vip", true);
    }
  });
}

}  // namespace ZUVI::CARDS
