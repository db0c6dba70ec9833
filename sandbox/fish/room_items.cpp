// The items that players use in a fish room: each player's bag, a use told to the desk, free shots while a free-fire
// item runs, throws at another seat, and items that a caught fish drops.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/log.h"
#include "net/wire/ids.h"
#include "net/wire/records/equipment.h"
#include "net/wire/records/kinds.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/game/game.h"
#include "sandbox/web/bag.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

using wire::game::kReceiveItem;
using wire::game::kUseItem;
using wire::game::kUseItemWithTarget;

// One catalogue entry. ReadCatalogue fills it once and nothing here changes it later; the bag's
// listing, the console commands and the messages to the desk all read from it.
struct Kind {
  int id;
  ITEM_TYPE type;
  int group;
  Texts groupName;
  Texts name;
  int level;
  // Milliseconds. The clients get the number as it is, while UseItem divides it by 1000 because it
  // adds it to the clock's seconds.
  int effectMs;
  int start;  ///< How many a new player's bag holds.
  Texts detail;
  // The bare picture name: the constructor turns "rose" into "commerce/rose.png".
  std::string picture;
};

/// Where the sandbox keeps the fish room's items, as the portal's shop lists them: id, type, group, level, the
/// effect's length, a new bag's count, the picture and the texts in each language.
constexpr char kCatalogue[] = "commerce/fish-items.json";

/// The skill that a skill item fires: the laser 1, the sound wave 2, the bomb 3, the torpedo 4; 0 for another item.
int SkillOf(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::Skill_Laze: return 1;
    case ITEM_TYPE::Skill_Electric: return 2;
    case ITEM_TYPE::Skill_Bom: return 3;
    case ITEM_TYPE::Torpedo: return 4;
    // The 0 reads as false in UseItem, so an item without a skill leaves skillItems_ untouched.
    default: return 0;
  }
}

// Joins the counts held in Bag to the rules of the fish room. UseItem records what an item allows
// in freeUntil_, chainUntil_ and skillItems_, and FishRoom asks about it through the hooks set in
// the constructor when a shot arrives.
class RoomItems : public Feature {
 public:
  // The handlers and hooks below capture this object, so it must live for as long as Game and
  // FishRoom can call them.
  explicit RoomItems(Sandbox& sandbox) : Feature(sandbox), game_(Use<Game>()), room_(Use<FishRoom>()) {
    // Must run before the loop, which offers the bag only the kinds that are in kinds_ by then.
    ReadCatalogue();
    for (const Kind& kind : kinds_) {
      Use<Bag>().Add({.id = kind.id,
                      .type = static_cast<int>(kind.type),
                      .group = kind.group,
                      .groupName = kind.groupName,
                      .name = kind.name,
                      .level = kind.level,
                      .picture = std::string("commerce/") + kind.picture + ".png",
                      .detail = kind.detail,
                      .start = kind.start});
    }
    game_.OnLogin([this](Peer& peer) { player_ = peer.user; });
    game_.On(kUseItem, [this](Peer& peer, const MessageBase& message) { UseItem(peer, message); });
    game_.On(kUseItemWithTarget, [this](Peer& peer, const MessageBase& message) { Throw(peer, message); });
    // Asking spends the grant. After a bomb item (3), a question about skill 1 answers false and
    // keeps the grant, the first about 3 answers true and erases it, and the next about 3 answers
    // false. SkillFire therefore asks only once it knows that the shot comes from the player's own
    // seat.
    room_.itemSkill = [this](UserId user, int kind) {
      const auto granted = skillItems_.find(user);
      if (granted == skillItems_.end() || granted->second != kind) return false;
      skillItems_.erase(granted);
      return true;
    };
    // Unlike itemSkill this spends nothing, so any number of chain shots may ask until the time is
    // up.
    room_.chainRuns = [this](UserId user) {
      const auto until = chainUntil_.find(user);
      return until != chainUntil_.end() && clock().Now() < until->second;
    };
    // Fire asks this before it debits the wallet. An entry that has run out stays in the map; the
    // comparison with the clock is what ends it, and a shot at the exact end is charged again.
    room_.freeShot = [this](UserId user) {
      const auto until = freeUntil_.find(user);
      return until != freeUntil_.end() && clock().Now() < until->second;
    };

    Command("fish items give ITEM COUNT", "sets how many of an item the last player's bag holds",
            [this](Arguments& words) {
              const Kind& kind = Known(words.Int());
              // Replaces the count and adds nothing to it. The item was read in the statement
              // before, so this takes the second word.
              BagOf(player_)[kind.id] = words.Int();
            });
    Command("fish items expect ITEM COUNT", "checks how many of an item the last player's bag holds",
            [this](Arguments& words) {
              const Kind& kind = Known(words.Int());
              const int count = words.Int();
              const int held = BagOf(player_)[kind.id];
              if (held != count) throw CommandError("the bag holds {} of item {}, not {}", held, kind.id, count);
            });
    Command("fish items throw ITEM", "has a bot at the last player's desk throw a tomato or brick at the player",
            [this](Arguments& words) {
              const Kind& kind = Known(words.Int());
              const std::array<UserId, 6> mates = room_.DeskMates(player_);
              for (const UserId mate : mates) {
                // Bots have negative user ids, so this passes over players and the 0 of an empty
                // seat.
                if (mate >= 0) continue;
                // The first bot found throws, and the command ends here. Nothing is taken from a
                // bag: the quantity sent is the player's own unchanged count.
                return TellThrow(mate, player_, kind, BagOf(player_)[kind.id]);
              }
              throw CommandError("no bot sits at the desk of user {}", player_);
            });
    // Catch calls this for players, not bots. The KindOf test comes first because the index
    // operator would otherwise create a bag entry for an id outside the catalogue.
    room_.onCarrierCaught = [this](UserId user, int item) {
      if (KindOf(item)) ++BagOf(user)[item];
    };
    Command("fish items carry ITEM [KIND]", "a fish swims in with an item on it, which its catcher wins",
            [this](Arguments& words) {
              const Kind& kind = Known(words.Int());
              const int fishKind = words.Empty() ? 12 : words.Int();
              // This only puts the fish in the water. The bag grows later, when Catch finds the
              // fish among the desk's carriers and calls onCarrierCaught.
              if (!room_.ReleaseCarrier(player_, fishKind, kind.id)) throw CommandError("the player sits at no desk");
            });
    Command("fish items drop ITEM", "has a caught fish drop an item for the last player", [this](Arguments& words) {
      const Kind& kind = Known(words.Int());
      // Counts up first, so the message carries the new total: a bag of 2 is announced as 3.
      const int held = ++BagOf(player_)[kind.id];
      CMD_S_ReceiveItem item{.UserID = player_,
                             .ItemID = kind.id,
                             .ItemType = static_cast<std::int32_t>(kind.type),
                             .EffectTime = kind.effectMs,
                             .Quantity = held};
      item.ItemName = NameFor(player_, kind);
      room_.TellDeskOf(player_, kReceiveItem, item);
    });
  }

 private:
  /// The kind's name in the language that the receiving player's game reported.
  std::string NameFor(UserId user, const Kind& kind) {
    // A bot, or a player who has gone, has no connection to ask for a language, so the pointer may
    // be null.
    const Peer* peer = game_.Find(user);
    return InLanguage(peer ? peer->language : "", kind.name);
  }

  void ReadCatalogue() {
    const std::optional<json::Value> items = json::ParseValue(Use<WebServer>().ReadFile(kCatalogue).value_or(""));
    // Without the packed content (as in the unit tests) the room simply has no items.
    if (!items || !items->is_array()) return Log::Warn("sandbox: no fish items, {} is not served", kCatalogue);
    // The bag keeps the texts as pointers, so they stay here for the sandbox's life.
    const auto text = [this](const json::Value& item, std::string_view field) { return TextsOf(item, field, words_); };
    for (const json::Value& item : items->as_array()) {
      const ITEM_TYPE type = TypeItemSuport(json::Get<int>(item, "type").value_or(0));
      const int id = json::Get<int>(item, "id").value_or(0);
      // An entry without an id reads as 0 and is refused here. One bad entry is skipped with a
      // complaint, and the rest still load.
      if (type == ITEM_TYPE::UnSuport || id <= 0) {
        Complain("fish items: item {} of {} has no known type", id, kCatalogue);
        continue;
      }
      // Only the type and id are required. A missing effectMs becomes 0, and a free-bullet item
      // then ends at the moment it is used.
      kinds_.push_back({.id = id,
                        .type = type,
                        .group = json::Get<int>(item, "group").value_or(0),
                        .groupName = text(item, "groupName"),
                        .name = text(item, "name"),
                        .level = json::Get<int>(item, "level").value_or(0),
                        .effectMs = json::Get<int>(item, "effectMs").value_or(0),
                        .start = json::Get<int>(item, "start").value_or(0),
                        .detail = text(item, "detail"),
                        .picture = json::Get<std::string>(item, "picture").value_or("")});
    }
  }

  // Returns null for an unknown id; if the catalogue lists an id twice, the first entry wins.
  const Kind* KindOf(int id) const {
    for (const Kind& kind : kinds_)
      if (kind.id == id) return &kind;
    return nullptr;
  }

  // For console commands, where an unknown id should stop the command with an error. The message
  // handlers use KindOf and test for null.
  const Kind& Known(int id) const {
    const Kind* kind = KindOf(id);
    if (!kind) throw CommandError("no item {}", id);
    return *kind;
  }

  // KindOf, Known and Take hand out pointers and references into this vector, so it must not grow
  // after the constructor has filled it.
  std::vector<Kind> kinds_;
  // A deque, because adding at its end leaves the strings already in it where they are; a growing
  // vector would move them and break pointers to their text.
  std::deque<std::string> words_;

  // Returns a reference, so a caller that changes a count changes the bag itself.
  std::map<int, int>& BagOf(UserId user) { return Use<Bag>().Of(user); }

  /// Takes one of the item from the user's bag; nothing when the user holds none.
  const Kind* Take(UserId user, int id) {
    // Looked up before the bag is touched, so an unknown id never creates an entry there.
    const Kind* kind = KindOf(id);
    if (!kind) {
      Complain("game: user {} uses item {}, which does not exist", user, id);
      return nullptr;
    }
    // An item the user never had gets an entry of 0 here and is refused just below.
    int& held = BagOf(user)[id];
    if (held < 1) {
      Complain("game: user {} uses item {} without holding one", user, id);
      return nullptr;
    }
    --held;
    return kind;
  }

  // Makes its checks before Take, so a refused use costs no item.
  void UseItem(Peer& peer, const MessageBase& message) {
    const auto use = game_.Read<CMD_C_UserUseItem>(message);
    if (!use) return;
    if (!room_.SeatOf(peer.user)) return Complain("game: user {} uses an item without a seat", peer.user);
    const Kind* kind = KindOf(use->ItemID);
    // Tomatoes and bricks need a target and belong to Throw. An unknown id passes this test with a
    // null kind, and Take then reports it.
    if (kind && (kind->type == ITEM_TYPE::Tomato || kind->type == ITEM_TYPE::Brick))
      return Complain("game: user {} throws item {} at nobody", peer.user, use->ItemID);
    kind = Take(peer.user, use->ItemID);
    if (!kind) return;
    // Counts from now and overwrites an earlier end, so two items of 10000 ms used 4 seconds apart
    // give 14 free seconds in all, not 20.
    if (kind->type == ITEM_TYPE::FreeBullet) freeUntil_[peer.user] = clock().Now() + kind->effectMs / 1000.0;
    // Ends one second after the effect length: 10000 ms gives 11 seconds.
    if (kind->type == ITEM_TYPE::LightningChain) chainUntil_[peer.user] = clock().Now() + kind->effectMs / 1000.0 + 1;
    // There is one grant per user, so a second skill item used before the first has fired replaces
    // it.
    if (const int skill = SkillOf(kind->type)) skillItems_[peer.user] = skill;
    // Built after Take, so Quantity is what remains in the bag.
    CMD_S_UserUseItem used{.UserID = peer.user,
                           .ItemID = kind->id,
                           .ItemType = static_cast<std::int32_t>(kind->type),
                           .EffectTime = kind->effectMs,
                           .Quantity = BagOf(peer.user)[kind->id]};
    used.ItemName = NameFor(peer.user, *kind);
    room_.TellDeskOf(peer.user, kUseItem, used);
  }

  void Throw(Peer& peer, const MessageBase& message) {
    const auto use = game_.Read<CMD_C_UserUseItemWithTarget>(message);
    if (!use) return;
    const std::array<UserId, 6> mates = room_.DeskMates(peer.user);
    if (!room_.SeatOf(peer.user)) return Complain("game: user {} throws an item without a seat", peer.user);
    // A seat without a user holds 0, so target 0 is refused before the search could match an empty
    // place.
    if (use->UserID == 0 || std::ranges::find(mates, use->UserID) == mates.end())
      return Complain("game: user {} throws at user {}, who is not at the desk", peer.user, use->UserID);
    const Kind* thrown = KindOf(use->ItemID);
    if (!thrown || (thrown->type != ITEM_TYPE::Tomato && thrown->type != ITEM_TYPE::Brick))
      return Complain("game: user {} throws item {}, which cannot be thrown", peer.user, use->ItemID);
    // Comes last, so a throw at a wrong target or with a wrong item leaves the bag as it was.
    if (!Take(peer.user, use->ItemID)) return;
    TellThrow(peer.user, use->UserID, *thrown, BagOf(peer.user)[thrown->id]);
  }

  // Shared by Throw and the bot command. The desk is found through the receiver, and everyone
  // there gets the item's name in the receiver's language.
  void TellThrow(UserId from, UserId to, const Kind& kind, int quantity) {
    CMD_S_UserUseItemWithTarget thrown{.UserIDSend = from,
                                       .UserIDReceive = to,
                                       .ItemID = kind.id,
                                       .ItemType = static_cast<std::int32_t>(kind.type),
                                       .EffectTime = kind.effectMs,
                                       .Quantity = quantity};
    thrown.ItemName = NameFor(to, kind);
    room_.TellDeskOf(to, kUseItemWithTarget, thrown);
  }

  Game& game_;
  FishRoom& room_;
  // The player who logged in last, on whom the console commands act; 0 until the first login.
  UserId player_ = 0;
  // The clock time in seconds at which each user's free shots end; chainUntil_ has the same form.
  std::map<UserId, double> freeUntil_;
  /// The skill that a used skill item lets a user fire once.
  std::map<UserId, int> skillItems_;
  std::map<UserId, double> chainUntil_;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(RoomItems);

}  // namespace ZUVI::sandbox
