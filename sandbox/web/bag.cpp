/*
 * Counts what each player holds and answers the portal calls that list a bag and activate an item
 * from it. Kinds come in through Add, and a player's bag is made from their start counts when Of
 * is first asked for it. Activation takes one item from the bag and notes when its effect ends,
 * which the listing turns into seconds left. The script commands change the same state, and those
 * that read or set a count act on the player whose list or activation call came last.
 */
#include "sandbox/web/bag.h"

#include <algorithm>

#include "base/digest.h"
#include "sandbox/core/web_server.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

// Highest byte first, as PNG stores its numbers: 258 goes out as 00 00 01 02. The cast keeps the
// low eight bits of each shifted value.
void BigEndian32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift);
}

/// The PNG with a private chunk of `size` bytes after its header, which readers pass over: the same picture, as
/// large as a portal's may be.
std::string PaddedPng(const std::string& png, std::size_t size) {
  // The header chunk's 25 bytes are 4 of length, 4 of type, 13 of data and 4 of checksum. PNG
  // wants it first, so nothing can be inserted earlier.
  constexpr std::size_t kAfterHeader = 8 + 25;  // the signature, and the header chunk
  if (size == 0 || png.size() < kAfterHeader) return png;
  // The case of each letter is a flag in PNG: the small z lets readers skip the chunk, the small p
  // makes it private, and the third letter has to be a capital.
  std::string chunk = "zpAd" + std::string(size, '\0');
  std::string padded = png.substr(0, kAfterHeader);
  // The length counts the data alone, while the checksum below covers type and data. With its 12
  // bytes of framing, a size of 1000 makes the picture 1012 bytes larger.
  BigEndian32(padded, static_cast<std::uint32_t>(size));
  padded += chunk;
  BigEndian32(padded, Crc32(chunk));
  return padded + png.substr(kAfterHeader);
}

}  // namespace

Bag::Bag(Sandbox& sandbox) : Feature(sandbox) {
  Use<Portal>().Api("ItemUserGetInfo", [this](const ApiCall& call) {
    last_ = call.user;
    auto& web = Use<WebServer>();
    json::Array items;
    for (const BagItem& kind : kinds_) {
      // A kind added after this player's bag was made has no entry yet; the lookup creates one
      // with 0.
      const int held = Of(call.user)[kind.id];
      double left = 0;
      // An end at 130 seen at 100 leaves 30 seconds. Entries stay after they run out, so a past
      // end is held at 0.
      if (const auto until = activeUntil_.find({call.user, kind.id}); until != activeUntil_.end())
        left = std::max(0.0, until->second - clock().Now());
      // Goods of the shop show while the player has some, or one is working.
      if (held < 1 && kind.start < 1 && left <= 0) continue;
      // A name set by script wins and goes without a digest; a kind with neither that nor a
      // readable picture sends both texts empty.
      std::string image, sum;
      if (const auto named = named_.find(kind.id); named != named_.end()) {
        image = named->second;
      } else if (const auto bytes = kind.picture.empty() ? std::nullopt : web.ReadFile(kind.picture)) {
        image = web.FileUrl(kind.picture);
        sum = MD5String(*bytes);
        // A portal whose links change: the same picture under a link never given before, with no digest, and as
        // large as asked.
        if (newLinks_) {
          // One padded copy of each picture, under a new query each time.
          const std::string padded = "bag/padded/" + std::to_string(newLinkBytes_) + "/" + kind.picture;
          // The size is part of the path, so each size is padded and published once and later
          // answers reuse the file.
          if (!web.ReadFile(padded)) web.Publish(padded, PaddedPng(*bytes, newLinkBytes_));
          // The counter runs across items and calls: two items in the first answer get v=1 and
          // v=2.
          image = web.FileUrl(padded) + "?v=" + std::to_string(++linksGiven_);
          sum.clear();
        }
      }
      // ExpiredDate carries the seconds left, not a date.
      items.push_back(json::Object{{"ID", kind.id},
                                   {"Type", kind.type},
                                   {"Name", call.In(kind.name)},
                                   {"Quantity", held},
                                   {"IsActiveItem", kind.activeSeconds > 0},
                                   {"ItemLevel", kind.level},
                                   {"GroupID", kind.group},
                                   {"GroupName", call.In(kind.groupName)},
                                   {"Image", image},
                                   {"CheckSum", sum},
                                   {"ExpiredDate", left},
                                   {"ItemInfo", json::Object{{"ItemID", kind.id},
                                                             {"EffectTime", kind.activeSeconds},
                                                             {"DetailInfo", call.In(kind.detail)},
                                                             {"Image", image},
                                                             {"CheckSum", sum}}}});
    }
    return items;
  });
  Use<Portal>().Api("ItemUserActiveItem", [this](const ApiCall& call) {
    last_ = call.user;
    if (call.Text("DisplayName").empty()) Complain("web: ItemUserActiveItem names no player");
    const BagItem* kind = Kind(static_cast<int>(call.Number("ItemID")));
    if (!kind || kind->activeSeconds <= 0) throw ApiRefusal{"This item cannot be activated."};
    // The exchange empties the message as it is thrown, so it refuses one activation. An item that
    // cannot be activated is turned away earlier and leaves the message waiting.
    if (!refusal_.empty()) throw ApiRefusal{std::exchange(refusal_, {})};
    int& held = Of(call.user)[kind->id];
    // A first activation creates the entry as 0, which reads as long over. Both references stay
    // valid because inserting into a std::map moves no other entry.
    double& until = activeUntil_[{call.user, kind->id}];
    // Tested before the count, so a player who has just used the last one hears that it is
    // working, not that none is left.
    if (until > clock().Now()) throw ApiRefusal{"This item is already working."};
    if (held < 1) throw ApiRefusal{"You have none of this item left."};
    --held;
    until = clock().Now() + kind->activeSeconds;
    return json::Object{{"ExpiredTime", static_cast<double>(kind->activeSeconds)}};
  });
  Command("bag refuse MESSAGE", "refuses the next activation of an item with MESSAGE",
          [this](Arguments& words) { refusal_ = words.Word(); });
  Command("bag image ITEM TEXT",
          "names the picture of an item as TEXT, as it stands and with no digest: one of the client's own pictures "
          "by its bare name, a link, or anything else; \"-\" names the served picture again",
          [this](Arguments& words) {
            const int id = words.Int();
            if (!Kind(id)) throw CommandError("no item {}", id);
            if (std::string text = words.Word(); text == "-") {
              named_.erase(id);
            } else {
              named_[id] = std::move(text);
            }
          });
  Command("bag new-links FLAG [BYTES]",
          "while on, each answer links every served picture anew, with no digest, padded to be BYTES larger",
          [this](Arguments& words) {
            newLinks_ = words.Flag();
            // Without BYTES the pictures keep their size and only the links change.
            newLinkBytes_ = words.Empty() ? 0 : static_cast<std::size_t>(words.Int());
          });
  Command("bag give ITEM COUNT", "sets how many of an item the last player's bag holds", [this](Arguments& words) {
    const int id = words.Int();
    if (!Kind(id)) throw CommandError("no item {}", id);
    // Replaces the count rather than adding to it.
    Of(last_)[id] = words.Int();
  });
  Command("bag expect ITEM COUNT", "checks how many of an item the last player's bag holds", [this](Arguments& words) {
    const int id = words.Int();
    const int count = words.Int();
    const int held = Of(last_)[id];
    if (held != count) throw CommandError("the bag holds {} of item {}, not {}", held, id, count);
  });
}

// The first kind with an id stays; a later one with the same id is dropped.
void Bag::Add(BagItem kind) {
  if (!Kind(kind.id)) kinds_.push_back(std::move(kind));
}

// The pointer leads into kinds_, so a later Add may move the items and leave it dangling. Use it
// at once and do not keep it.
const BagItem* Bag::Kind(int id) const {
  const auto found = std::ranges::find(kinds_, id, &BagItem::id);
  return found == kinds_.end() ? nullptr : &*found;
}

// Start counts are copied only when the bag is made, so kinds should be added before a player's
// first use; later ones begin at 0 in that bag.
std::map<int, int>& Bag::Of(UserId user) {
  auto [bag, made] = bags_.try_emplace(user);
  if (made)
    for (const BagItem& kind : kinds_) bag->second[kind.id] = kind.start;
  return bag->second;
}

}  // namespace ZUVI::sandbox
