// Friends on the portal: requests, their answers, the lists and the search, between the sandbox's accounts.
#include <fmt/format.h>

#include <set>

#include "base/digest.h"
#include "sandbox/core/wallet.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/social/guilds.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

using Pair = std::pair<UserId, UserId>;

// Both the portal's calls and the console commands work on the same two sets of pairs, so a
// request made by a command can be answered through the portal and the other way round.
class Friends : public Feature {
 public:
  explicit Friends(Sandbox& sandbox) : Feature(sandbox) {
    auto& portal = Use<Portal>();
    portal.Api("GetUserInfoViaId", [this](const ApiCall& call) {
      const auto viewed = static_cast<UserId>(call.Number("ViewedUserId"));
      const auto account = Use<Accounts>().Find(viewed);
      if (account) return Card(call.user, *account);
      // The bots of the viewer's fish room stand for other players, and have a card too.
      const std::array<UserId, 6> mates = Use<FishRoom>().DeskMates(call.user);
      const auto seat = std::ranges::find(mates, viewed);
      // Bots have negative ids, so an id of 0 or more that no account has is refused even if a
      // desk mate carries it. The check comes before SeatOfDesk because the end iterator would
      // give a seat past the last one.
      if (viewed >= 0 || seat == mates.end()) throw ApiRefusal{"No such player"};
      const auto [name, coins] = Use<FishRoom>().SeatOfDesk(call.user, static_cast<int>(seat - mates.begin()));
      // A bot has no account, so a temporary one with a fixed level and VIP fills the card. Card
      // sets Coin from the wallet, and the next line replaces it with the coins at the bot's seat.
      json::Object card = Card(call.user, Account{.id = viewed, .name = name, .level = 12, .vip = 2});
      card["Coin"] = coins;
      return card;
    });
    portal.Api("GetUserInfoViaName", [this](const ApiCall& call) {
      const std::string keyword = Lower(call.Text("keyword"));
      json::Array found;
      for (const Account& account : Use<Accounts>().All()) {
        // Part of the shown name is enough, but the account name must match whole: for the account
        // "tuan" shown as "Tuấn Cá Mập", the keyword "tuan" finds it and "tua" does not. An empty
        // keyword finds everyone.
        if (Lower(Shown(account)).find(keyword) != std::string::npos || Lower(account.name) == keyword)
          found.push_back(Entry(account));
      }
      return found;
    });
    portal.Api("GetListMyFriends", [this](const ApiCall& call) {
      // Friends are asked for from page 1 and requests from page 0. Another page is only reported,
      // as Page does not read the index.
      if (call.Number("pageIndex") != 1) Complain("web: GetListMyFriends asks for page {}", call.Number("pageIndex"));
      return Page(call, friends_, false);
    });
    portal.Api("GetInviteFriendsOrAss", [this](const ApiCall& call) {
      if (call.Number("pageIndex") != 0)
        Complain("web: GetInviteFriendsOrAss asks for page {}", call.Number("pageIndex"));
      return Page(call, asked_, true);
    });
    portal.Api("SendRequestFriend", [this](const ApiCall& call) {
      const auto other = static_cast<UserId>(call.Number("UserSendID"));
      if (!Use<Accounts>().Find(other) || other == call.user) throw ApiRefusal{"No such player"};
      if (friends_.contains({call.user, other})) throw ApiRefusal{"You are friends already."};
      // The asker comes first in the pair. Asking twice changes nothing, since the set keeps one
      // copy.
      asked_.insert({call.user, other});
      call.successMessage = "Your friend request has been sent.";
      return json::Object{{"UserIDTarget", other}};
    });
    portal.Api("AcceptFriends", [this](const ApiCall& call) {
      const auto other = static_cast<UserId>(call.Number("UserSendId"));
      const std::string accept = call.Text("StatusAccept");
      if (accept != "True" && accept != "False") Complain("web: AcceptFriends has StatusAccept \"{}\"", accept);
      // The pair is turned round here: the other player asked and the caller answers. The request
      // is gone after either answer, and only "True" makes a friendship, so an unknown value
      // counts as a no once it is reported.
      if (!asked_.erase({other, call.user})) throw ApiRefusal{"No request from that player"};
      if (accept == "True") Befriend(call.user, other);
      return json::Object{{"UserIDTarget", other}};
    });
    portal.Api("DeleteFriend", [this](const ApiCall& call) {
      const auto other = static_cast<UserId>(call.Number("FriendID"));
      // The exchange empties the message as it is thrown, so just one removal is refused, and it
      // is refused before either set changes.
      if (refuseDelete_) throw ApiRefusal{std::exchange(refuseDelete_, std::nullopt).value()};
      // Friendships are stored in both directions, so finding this one is test enough, and the
      // next line removes its mirror.
      if (!friends_.erase({call.user, other})) throw ApiRefusal{"Not a friend"};
      friends_.erase({other, call.user});
      call.successMessage = "The friend has been removed.";
      return json::Object{{"UserIDTarget", other}};
    });
    Command("friends ask NAME", "has the account NAME ask the current account to be friends",
            [this](Arguments& words) { asked_.insert({Named(words.Word()), Use<Accounts>().Current()}); });
    Command("friends add NAME", "makes NAME a friend of the current account",
            [this](Arguments& words) { Befriend(Named(words.Word()), Use<Accounts>().Current()); });
    Command("friends accept NAME", "has NAME accept the current account's request", [this](Arguments& words) {
      const UserId other = Named(words.Word());
      // Here the current account is the asker and NAME the one who answers, the reverse of
      // "friends ask".
      if (!asked_.erase({Use<Accounts>().Current(), other})) throw CommandError("no such request");
      Befriend(other, Use<Accounts>().Current());
    });
    Command("friends count", "how many friends the current account has", [this] {
      const UserId user = Use<Accounts>().Current();
      // Counts only the pairs that start with this user; counting those that end with him too
      // would give each friend twice.
      return static_cast<int>(std::ranges::count_if(friends_, [user](const Pair& pair) { return pair.first == user; }));
    });
    Command("friends refuse-delete MESSAGE", "refuses the next removal of a friend with MESSAGE",
            [this](Arguments& words) { refuseDelete_ = words.Word(); });
    Command("social seed", "makes the players Mai (VIP 3, of the guild Sea Dragons), Bao and Linh", [this] { Seed(); });
    Command("social nickname NAME TEXT", "gives the player NAME, made if there is none, the nickname TEXT",
            [this](Arguments& words) {
              auto& accounts = Use<Accounts>();
              const std::string name = words.Word();
              auto account = accounts.FindByName(name);
              if (!account) account = accounts.Create({.name = name});
              account->nickname = words.Word();
              accounts.Update(*account);
            });
  }

 private:
  static std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // the bytes of accented letters can be. It works byte by byte, so it does not fold letters of
    // several bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }
  static std::string Shown(const Account& account) {
    return account.nickname.empty() ? account.name : account.nickname;
  }

  UserId Named(const std::string& name) const {
    const auto account = Use<Accounts>().FindByName(name);
    if (!account) throw CommandError("no account named {}", name);
    return account->id;
  }

  // Writes both directions, which the lists, the count, the cards and the removal all rely on. It
  // leaves any pending request alone, so callers that answer one erase it first.
  void Befriend(UserId a, UserId b) {
    friends_.insert({a, b});
    friends_.insert({b, a});
  }

  // Can be run again: level, VIP, avatar and guild are set each time, but the nickname only when
  // the account is made, so one given by "social nickname" stays. The empty guild name takes a
  // player out of his guild.
  void Seed() {
    auto& accounts = Use<Accounts>();
    const struct {
      const char* name;
      const char* nickname;
      int level;
      int vip;
      const char* guild;
    } kPlayers[] = {
        {"mai", "Mai", 24, 3, "Sea Dragons"}, {"bao", "Bao the Bold", 12, 1, ""}, {"linh", "Linh", 7, 0, ""}};
    for (const auto& player : kPlayers) {
      auto account = accounts.FindByName(player.name);
      if (!account) account = accounts.Create({.name = player.name, .nickname = player.nickname});
      account->level = player.level;
      account->vip = player.vip;
      account->avatar = Use<WebServer>().FileUrl(fmt::format("social/{}.png", player.name));
      accounts.Update(*account);
      Use<Guilds>().Join(account->id, player.guild);
    }
  }

  // The checksum is taken over the avatar's address, not over the picture's bytes, and is empty
  // when there is no avatar.
  json::Object Entry(const Account& account) const {
    return {{"FriendId", account.id},
            {"IDUser", account.id},
            {"NameDisplay", Shown(account)},
            {"Avatar", account.avatar},
            {"CheckSumAvata", account.avatar.empty() ? "" : MD5Hex(account.avatar)},
            {"GuildName", Use<Guilds>().Of(account.id)},
            {"Level", account.level},
            {"VIPLevel", account.vip},
            {"VIPname", account.vip}};
  }

  /// The pairs whose second (or, for requests, first) member is the caller's partner.
  json::Object Page(const ApiCall& call, const std::set<Pair>& pairs, bool requests) const {
    json::Array list;
    for (const auto& [a, b] : pairs) {
      // 0 marks a pair that does not concern the caller. For caller 1, the friend pairs (1,2) and
      // (2,1) give 2 and 0, so the friend is listed once; the request (3,1) gives 3, and (1,3),
      // his own request, gives 0.
      const UserId other = requests ? (b == call.user ? a : 0) : (a == call.user ? b : 0);
      if (other == 0 || list.size() >= static_cast<std::size_t>(call.Number("pageSize"))) continue;
      // A partner whose account is not found is left out and takes no place on the page.
      if (const auto account = Use<Accounts>().Find(other)) list.push_back(Entry(*account));
    }
    // Counts the entries listed here, so it does not exceed pageSize.
    const auto total = static_cast<std::int64_t>(list.size());
    return {{"ListFriends", list}, {"TotalRow", total}};
  }

  /// The VIP block of a card, with the badge that the lobby's VIP table shows for that level.
  json::Object Vip(int level) const {
    // Level 3 takes lobby/vip_badge_3.png; the picture and its checksum come from the web server
    // together.
    const auto [image, sum] = Use<WebServer>().Picture(fmt::format("lobby/vip_badge_{}.png", level));
    return {{"Level", level}, {"Name", fmt::format("VIP {}", level)}, {"Image", image}, {"CheckSum", sum}};
  }

  // The card depends on who looks: the same player can show a different button to each viewer.
  // Friendship is tested before requests, so a request still pending between friends does not
  // show.
  json::Object Card(UserId viewer, const Account& account) const {
    const bool friends = friends_.contains({viewer, account.id});
    // The card's friend button: 1 not friends, 2 asked by the viewer, 3 friends, 4 asked by the player shown.
    const int state = friends                                 ? 3
                      : asked_.contains({viewer, account.id}) ? 2
                      : asked_.contains({account.id, viewer}) ? 4
                                                              : 1;
    json::Object card{{"UserId", account.id},
                      {"DisplayName", Shown(account)},
                      {"Avatar", account.avatar},
                      {"Level", account.level},
                      {"Coin", Use<Wallet>().Balance(account.id)},
                      {"Gender", false},
                      {"Age", 0},
                      {"IsFriend", state},
                      {"FriendID", friends ? account.id : 0},
                      {"Country", "VN"},
                      {"Vip", Vip(account.vip)}};
    // The Guild key is left out altogether for a player without a guild.
    if (const std::string guild = Use<Guilds>().Of(account.id); !guild.empty())
      card["Guild"] = json::Object{{"Faction", 1}, {"FactionName", ""}, {"Name", guild}, {"LinkIcon", ""}};
    return card;
  }

  // Pending requests as (asker, asked), in one direction only; the order tells who may accept.
  std::set<Pair> asked_;
  // Each friendship is here twice, as (a,b) and (b,a); change both together.
  std::set<Pair> friends_;
  // Set by "friends refuse-delete" and used up by the next DeleteFriend call.
  std::optional<std::string> refuseDelete_;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(Friends);

}  // namespace ZUVI::sandbox
