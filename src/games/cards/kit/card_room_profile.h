// What sets one card game's room apart from another's: numbers, texts and choices, not code.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "framework/xarn_game_type.h"
#include "games/common/chat_log.h"
#include "games/common/host_bridge.h"
#include "games/common/money_text.h"
#include "games/common/popup_layer.h"

namespace ZUVI::CARDS {

/// The language key of a text that the shell shows, by what the text is for; each game names its keys its own way.
struct RoleKey {
  std::string_view role;
  std::string_view key;
};

/// Who starts a match, and how the room answers the server's call to confirm a start ("resg").
struct StartPolicy {
  enum class Button {
    Owner,   ///< The table's owner has a start button while no match runs.
    Dealer,  ///< The user the server names as dealer ("du") has it, once enough users sit.
    None,    ///< The server starts by itself; the room only confirms.
  };
  Button button = Button::Owner;
  /// For `Dealer`: the users seated before the button shows.
  int dealerFrom = 2;
  /// A start that the server asks to confirm this soon after joining waits this long; 0 confirms at once.
  float confirmAfterJoin = 2.0f;
  /// How soon after joining a start is confirmed at once, when that differs from the wait; below 0 the same.
  float confirmLock = -1;
  /// The server's own start ("start") is confirmed too.
  bool confirmServerStart = false;
  /// The server's own start ("start") shows the start button instead, and sends nothing.
  bool serverStartShowsButton = false;
  /// The owner's start, once the server passes it on to be confirmed, hides the start button before the deal does.
  bool dealerStartHidesButton = false;
  /// Once a result has been shown the room tells the server that it is done with the match ("gecr").
  bool endMatchAfterResult = false;
  /// After a result the button is only for the user that the result names to start the next match (its `du`).
  bool resultNamesStarter = false;
  /// After a result the button shows this much later, so that the result is seen first.
  float buttonAfterResult = 0;
  /// The owner's tap hides the button at once; otherwise it stays until the server answers (the start passed on to
  /// be confirmed, the deal or a refusal), a second tap meanwhile sends nothing, and a resumed session may start again.
  bool hidesOnTap = false;
};

/// What a new table or an invitation to one carries.
struct TableTerms {
  std::span<const std::int64_t> bets{};
  /// The turn times that a new table may have.
  std::array<int, 3> turnSeconds{15, 20, 30};
  /// The rule text that each rule choice sends, choice 0 first; none hides the choice and sends "".
  std::span<const std::string_view> rules{};
  /// The choice selected when the popup first opens.
  int firstRule = 0;
  /// The popup offers the rule choices; without them a new table always takes `firstRule`.
  bool offersRules = true;
  /// The players a table takes at most ("cmp"), in a new table and an invitation alike.
  int maxPlayers = 4;
  /// The "cmp" of an invitation to the table the player sits at, where it differs; 0 for `maxPlayers`.
  int tableInviteMaxPlayers = 0;
  /// One against one can be chosen.
  bool solo = true;
  /// A house rule that the check beside the bet turns on, in place of one against one: a new table sends this text
  /// while it is checked and "" while not. Empty for none.
  std::string_view checkedRule{};
};

/// What happens to an invitation that the player does not accept.
struct InvitationPolicy {
  /// Closing it answers the inviter with a decline ("cfi" with `cft` false); otherwise nothing is sent.
  bool answerDecline = false;
  /// With `answerDecline`: an invitation left this long is declined and closed; 0 waits for ever.
  float declineAfter = 0;
  /// Whose avatar (`emn`) and level (`ln`) an invitation carries: nobody's (empty, level 1), the inviter's, the
  /// invited user's, or the invited user's level with his emoticon path ("ep") for the avatar.
  enum class Sender { Nobody, Inviter, Invitee, InviteeEmotion };
  Sender newTableCarries = Sender::Nobody;
  Sender tableCarries = Sender::Invitee;
  /// An invitation to this table names the free seat that was tapped (`pos`), else 0.
  bool tableNamesSeat = true;
  /// An invitation to this table carries the table's rules; otherwise its `rules` is null.
  bool tableSendsRules = true;
  /// An invitation carries no rule text; a new table's carries its rule as the one-against-one flag (`isolo`).
  bool ruleAsSolo = false;
  /// A received invitation says how many play at its table (`ttp`), under the role "room_players".
  bool showsPlayers = false;
  /// A received invitation's table reads as one line, its bet, " - " and its turn time, with no rule line.
  bool termsOnOneLine = false;
  /// A received invitation's rule line, shown only for a table with a rule: this key's text before the rule's (role
  /// "room_rule_1"); empty for the rule's text alone.
  std::string_view rulesLeadKey{};
  /// An invitation or an answer to one that goes out while the adapter is offline opens the disconnect popup (it is
  /// still handed to the adapter).
  bool offlineShowsDisconnect = false;
  /// A sent invitation says so in the message popup, with the invited user's name (role "invite_sent"); a declined
  /// one tells the inviter who declined it (role "invite_declined").
  bool tellsAnswers = false;
};

/// Where the room's chat stops a line repeated again and again.
enum class ChatGuard {
  OnReceipt,      ///< Every client turns the repeated line of any seat into a notice.
  SenderOnly,     ///< Every client drops the repeated line; only the sender's own shows the notice, as it alone shows
                  ///< the notice for a line sent without a seat.
  BeforeSending,  ///< The repeated line is not sent at all, and the sender sees the notice.
  LastReceived,   ///< A line equal to the last line received from anyone is not sent, and the sender sees the notice.
};

/// How the seats learn who sits where.
enum class SeatsFrom {
  RoomVariables,  ///< The room's user list, whenever its variables change.
  JoinEvents,     ///< A user's own join of the room, and the entry of the others.
};

/// What takes the player from the table back to the lobby.
struct LobbyReturn {
  /// The server's notice that the own user left the room.
  bool onOwnLeave = true;
  /// The join of the lobby, and the lobby's room list that follows it.
  bool onLobbyJoin = false;
  /// A resumed session whose room data has the own user without a place (`PlayerId` below 0), seat shown or not.
  bool onResumeUnseated = false;
};

/// How the info box of the table reads. By default each line is its role's text with the figures in it:
/// "room_name_room_id" with {0} the room and {1} the match, "time_out" with {0} the seconds. A game whose texts name
/// the parts alone has them joined: the table's text, `afterTable`, the room, `beforeMatch`, the match's text,
/// `afterMatch` and the match; the turn's text, `afterTurn`, the seconds and "s".
struct RoomCaption {
  std::string_view tableKey{};
  std::string_view afterTable{};
  std::string_view beforeMatch{};
  std::string_view matchKey{};
  std::string_view afterMatch{};
  std::string_view turnKey{};
  std::string_view afterTurn{};
  /// A table of the lobby's list is the table's text, this, and its number; with no `tableKey`, the role
  /// "table_name" with {0} the number.
  std::string_view lobbyAfterTable{};
};

/// What a seat shows of its player.
struct SeatLook {
  enum class Money {
    Balance,  ///< The player's coins, as the server's user variables change them.
    Table,    ///< The money the player brought to the table, which the game keeps.
  };
  Money money = Money::Balance;
  /// The picture at the player's avatar link, or the theme's face.
  bool avatarPicture = false;
  /// The table's owner is marked on his seat.
  bool ownerMark = true;
  /// The player's level on a badge whose colour goes with it, after this prefix ("lv.12"); empty shows none.
  std::string_view levelPrefix{};
  /// With `Money::Balance`: while a match runs the coins stay as they were, and the game counts them to the settled
  /// figure at its result (`CardSeat::CountCoins`).
  bool heldDuringMatch = false;
  /// The lobby's user rows and the chairs of its tables show each player's level too, as the seats do.
  bool lobbyLevels = false;
  /// The lobby's user rows and the own header read each level as a line of words under the name, in the text of the
  /// role "lobby_level" ("Level 12").
  bool lobbyLevelLine = false;
  /// The lobby's tables mark their owners' chairs.
  bool lobbyOwnerMark = true;
  /// The result's note stands beside the seat's name plate, toward the table's middle, in two lines, where a crowded
  /// table has no room for it above the seat.
  bool resultBesidePlate = false;
  /// A turn counted from its start lights a glow behind the player's avatar, until the count stops.
  bool turnGlow = false;
  /// Rays turn behind the lose mark while it shows.
  bool loseTurns = false;
  /// A coin change floats on the seat this long, then rises for `floatSeconds` and goes; `floatEasesOut` slows the
  /// rise sharply toward its end, where it otherwise eases gently.
  float floatDelay = 2;
  float floatSeconds = 2;
  bool floatEasesOut = false;
  /// A change of nothing floats "0" in the loss colour; otherwise it floats nothing.
  bool floatsZero = false;
  /// A win floats with its "+"; otherwise as the bare amount, in the win colour.
  bool winsSigned = true;
  /// Where a coin change rests at the top seat before it rises, from the seat's middle. Unset, it rests beside the
  /// seat toward the table's middle, as at the other seats, whose marks stand above the avatar.
  std::optional<std::array<float, 2>> topFloatRest{};
};

/// What a turn's countdown does besides counting.
struct TurnPolicy {
  /// This many seconds before the end the warning sound plays, once a countdown; 0 plays none.
  float warnAt = 0;
  std::string_view warnSound{};
  /// A turn joined part-way, as after a reconnect, warns too.
  bool warnsResumedTurn = true;
};

/// Where the room shows its waiting panel while the server answers.
struct WaitingPolicy {
  bool quickPlay = true;
  bool createTable = true;
  /// A free seat tapped at the table.
  bool sitDown = false;
  /// An invitation accepted.
  bool acceptInvitation = false;
};

/// Which result the room takes to end a match.
enum class ResultEvent {
  MatchResult,  ///< The adapter's common match result, handed to `CardGame::OnResult`.
  GameOwn,      ///< The game listens to its own result, and calls `CardRoom::ResultFinished` when it is shown.
};

/// What the player-information popup shows besides the name, the id, the level and the coins.
struct UserInfoLook {
  /// The buttons that ask for, accept, decline and end a friendship.
  bool friendship = true;
  /// A line of the VIP level under the level, beside its badge.
  bool vipLine = true;
  /// While the popup is open another opening is dropped, also one for another user; otherwise it shows that user.
  bool keepsFirstOpening = false;
};

struct CardRoomProfile {
  XarnGameType game = XarnGameType::TienLen;
  /// 4 or 5; the table has as many `Seats/SeatN` and `Places/PlaceN`, and the lobby as many chairs.
  int seats = 4;
  TableTerms table{};
  StartPolicy start{};
  InvitationPolicy invitations{};
  ChatGuard chatGuard = ChatGuard::OnReceipt;
  SeatsFrom seatsFrom = SeatsFrom::RoomVariables;
  LobbyReturn lobbyReturn{};
  SeatLook seatLook{};
  UserInfoLook userInfo{};
  RoomCaption caption{};
  ResultEvent result = ResultEvent::MatchResult;
  /// The server's level-up notice opens the room's message popup; otherwise only the game hears of it.
  bool levelUpPopup = true;
  /// The table's menu, chat and emoticon buttons show this long after the table is entered; 0 shows them at once.
  float controlsAfterJoin = 0;
  /// Between the result and the way back to the lobby, when the player asked to leave after the match.
  float leaveAfterResult = 2.0f;
  float emoticonSeconds = 3.0f;
  /// The table's menu (up) and its chat and emoticon picker (to the right) slide in and out from beside the screen
  /// this long; 0 fades the menu and shows the others at once.
  float panelSlideSeconds = 0;
  /// The room ping while at a table; 0 sends none.
  float roomPingSeconds = 0;
  /// The lowest user id that a profile's "Copy id" copies; a lower one copies nothing and says nothing.
  std::int64_t copiesIdsFrom = 0;
  /// The disconnect popup's text when the server refuses to resume the session; empty keeps the popup's own.
  std::string_view reconnectFailKey{};
  /// Once the server has refused to resume the session, a later loss of the link shows nothing more: the disconnect
  /// popup stays the player's way out.
  bool refusedResumeEndsWatch = false;
  /// The seats turn to put the own player at the bottom this long after the room's variables seat him, and after he
  /// sits down from watching; a later turn, or a reset of the seats, takes the place of one still waiting.
  float seatsTurnAfterVariables = 0;
  float seatsTurnAfterSitting = 0;
  /// A lobby/table change locks quick play and the chairs this long.
  float transitionLock = 1.5f;
  GAMES::MoneySign moneySign = GAMES::MoneySign::Kept;
  /// Who keeps the sound switch, and how a login elsewhere and leaving offline end the visit.
  GAMES::HostPolicy host{};
  /// The game's sound for a tap on the shell's buttons.
  std::string_view clickSound = "buttonClick";
  /// The sound of a turn's countdown that runs out; none when empty.
  std::string_view timeUpSound = "";
  TurnPolicy turn{};
  WaitingPolicy waiting{};
  /// Users coming to the table and leaving it are told in the chat.
  /// A line from a user without a seat (a watcher) is shown as it is; otherwise the notice of the role
  /// "chat_only_user_can_chat" stands in its place.
  bool watcherLinesShown = false;
  /// While the own user holds no seat, every player's line reaches him as the notice of the role
  /// "chat_only_user_can_chat", whoever sent it.
  bool watcherSeesNotice = false;
  bool chatJoinLines = true;
  /// Opening the emoticon picker closes the chat.
  bool emoticonsCloseChat = false;
  /// A chat line that the server refused shows its text as a system line and then as the sender's line all the same.
  bool refusedChatLineShown = false;
  GAMES::ChatRules chat{};
  /// One popup replaced or stacked, fading or sliding, its times, and when the waiting panel hides or gives up.
  GAMES::PopupLayerStyle popups{};
  /// How the table's own popups (the result, the dialogs and the offers) come and go, where they move as the message
  /// popups do; none keeps the layer's own fade.
  std::optional<GAMES::PopupLayerStyle> cardPopups{};
  /// The popups, of either layer, that a tap beside their box closes, as the back key does.
  std::span<const std::string_view> closedByTapBeside{};
  /// A message that shows ends the wait of the waiting panel, whatever told it.
  bool messageHidesWaiting = false;
  /// Every role that the shell asks for: "room_sit_down", "chat_system", "user_level" and the like.
  std::span<const RoleKey> keys{};
  /// For a game that names its keys by their roles: a role that `keys` does not list has this and the role for its
  /// key ("key_bigtwo_" makes "key_bigtwo_chat_joined"). Empty for a game that lists all its keys.
  std::string_view keyPrefix{};
};

/// What a shedding game's room has of its own; the rest its rooms share.
struct SheddingRoomTerms {
  XarnGameType game;
  std::span<const std::int64_t> bets;
  std::span<const std::string_view> rules;
  StartPolicy::Button start;
  ChatGuard chatGuard;
  GAMES::ElsewhereLogout elsewhere;
  std::span<const RoleKey> keys;
  std::string_view clickSound = "buttonClick";
  std::string_view keyPrefix{};
};

/// A shedding game's room: four seats on room variables, turns of 15, 20 or 30 s, the way back on the own leave, the
/// sound switch in the store, and the chat, popups and times that these games share, with the game's own terms.
inline CardRoomProfile SheddingRoomProfile(const SheddingRoomTerms& own) {
  return {.game = own.game,
          .seats = 4,
          .table = {.bets = own.bets, .turnSeconds = {15, 20, 30}, .rules = own.rules, .firstRule = 1, .maxPlayers = 4},
          .start = {.button = own.start, .confirmAfterJoin = 2.0f, .hidesOnTap = true},
          .chatGuard = own.chatGuard,
          .seatsFrom = SeatsFrom::RoomVariables,
          .lobbyReturn = {.onOwnLeave = true},
          .levelUpPopup = true,
          .leaveAfterResult = 2.0f,
          .emoticonSeconds = 3.0f,
          .roomPingSeconds = 1.0f,
          .transitionLock = 1.5f,
          .moneySign = GAMES::MoneySign::Kept,
          .host = {.sound = GAMES::SoundOwner::Store,
                   .elsewhere = own.elsewhere,
                   .offline = GAMES::OfflineLeave::Disconnect},
          .clickSound = own.clickSound,
          .chat = {.maxLines = 51, .badgeFrom = 6, .ownLinesUnread = true, .spamRepeat = 3},
          .popups = {.order = GAMES::PopupLayerStyle::Order::Replace,
                     .motion = GAMES::PopupLayerStyle::Motion::ScaleFade,
                     .showSeconds = 0.5f,
                     .hideSeconds = 0.5f,
                     .waitingLinger = 1.0f,
                     .waitingTimeout = 10.0f},
          .keys = own.keys,
          .keyPrefix = own.keyPrefix};
}

}  // namespace ZUVI::CARDS
