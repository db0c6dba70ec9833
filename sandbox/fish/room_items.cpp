// The items that players use in a fish room: each player's bag, a use told to the desk, free shots while a free-fire
// item runs, throws at another seat, and items that a caught fish drops.
#include <map>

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

struct Kind {
  int id;
  ITEM_TYPE type;
  int group;
  Texts groupName;
  Texts name;
  int level;
  int effectMs;
  int start;  ///< How many a new player's bag holds.
  Texts detail;
  const char* picture;
};

constexpr Texts kBullets{"Đạn", "Bullets", "子弹", "គ្រាប់កាំភ្លើង", "กระสุน"};
constexpr Texts kSkills{"Kỹ năng", "Skills", "技能", "ជំនាញ", "สกิล"};
constexpr Texts kThrows{"Đồ ném", "Throws", "投掷", "របស់គប់", "ของขว้าง"};

constexpr Kind kKinds[] = {
    {1,
     ITEM_TYPE::FreeBullet,
     1,
     kBullets,
     {"Đạn Miễn Phí", "Free Bullets", "免费子弹", "គ្រាប់ឥតគិតថ្លៃ", "กระสุนฟรี"},
     1,
     10'000,
     3,
     {"Bắn không tốn xu trong mười giây.", "Your shots cost nothing for ten seconds.", "十秒内射击不花钱。",
      "ការបាញ់របស់អ្នកមិនអស់ប្រាក់រយៈពេលដប់វិនាទី។", "ยิงฟรีไม่เสียเหรียญเป็นเวลาสิบวินาที"},
     "item_free"},
    {2,
     ITEM_TYPE::SpeedBullet,
     1,
     kBullets,
     {"Đạn Siêu Tốc", "Rapid Bullets", "急速子弹", "គ្រាប់រហ័ស", "กระสุนรัว"},
     1,
     15'000,
     3,
     {"Bắn nhanh hơn trong mười lăm giây.", "Fire faster for fifteen seconds.", "十五秒内射速加快。",
      "បាញ់លឿនជាងមុនរយៈពេលដប់ប្រាំវិនាទី។", "ยิงเร็วขึ้นเป็นเวลาสิบห้าวินาที"},
     "item_rapid"},
    {3,
     ITEM_TYPE::Stun,
     2,
     kSkills,
     {"Vỏ Sò Băng", "Ice Shell", "冰冻贝壳", "សំបកខ្យងទឹកកក", "เปลือกหอยน้ำแข็ง"},
     2,
     10'000,
     3,
     {"Mọi con cá trên biển đóng băng trong mười giây.", "Every fish in the sea freezes for ten seconds.",
      "海里所有的鱼冰冻十秒。", "ត្រីទាំងអស់ក្នុងសមុទ្រកកអស់ដប់វិនាទី។", "ปลาทุกตัวในทะเลถูกแช่แข็งเป็นเวลาสิบวินาที"},
     "item_ice"},
    {4,
     ITEM_TYPE::Tomato,
     3,
     kThrows,
     {"Cà Chua", "Tomato", "番茄", "ប៉េងប៉ោះ", "มะเขือเทศ"},
     0,
     0,
     5,
     {"Ném một quả cà chua chín vào người chơi khác.", "Throw a ripe tomato at another player.",
      "向其他玩家扔一个熟透的番茄。", "គប់ប៉េងប៉ោះទុំទៅអ្នកលេងម្នាក់ទៀត។", "ขว้างมะเขือเทศสุกใส่ผู้เล่นคนอื่น"},
     "item_tomato"},
    {5,
     ITEM_TYPE::Brick,
     3,
     kThrows,
     {"Cục Gạch", "Brick", "砖头", "ឥដ្ឋ", "ก้อนอิฐ"},
     0,
     0,
     3,
     {"Ném cục gạch vào màn hình của người chơi khác.", "Throw a brick at another player's screen.",
      "向其他玩家的屏幕扔一块砖头。", "គប់ឥដ្ឋទៅលើអេក្រង់របស់អ្នកលេងម្នាក់ទៀត។", "ขว้างก้อนอิฐใส่หน้าจอของผู้เล่นคนอื่น"},
     "item_brick"},
    {6,
     ITEM_TYPE::LightningChain,
     2,
     kSkills,
     {"Chuỗi Sét", "Lightning Chain", "闪电链", "ខ្សែរន្ទះ", "โซ่สายฟ้า"},
     2,
     15'000,
     2,
     {"Tia sét nhảy từ cá này sang cá khác trong mười lăm giây.",
      "Lightning leaps from fish to fish for fifteen seconds.", "十五秒内闪电在鱼与鱼之间跳跃。",
      "រន្ទះលោតពីត្រីមួយទៅត្រីមួយរយៈពេលដប់ប្រាំវិនាទី។", "สายฟ้ากระโดดจากปลาตัวหนึ่งไปอีกตัวเป็นเวลาสิบห้าวินาที"},
     "item_chain"},
    {7,
     ITEM_TYPE::Skill_Laze,
     2,
     kSkills,
     {"Tia Laser", "Laser", "激光", "ឡាស៊ែរ", "เลเซอร์"},
     1,
     12'000,
     1,
     {"Một tia laser quét sạch cá trước nòng súng của bạn.", "A laser beam sweeps the fish before your cannon.",
      "一道激光扫过你炮口前的鱼。", "កាំរស្មីឡាស៊ែរបោសត្រីនៅមុខកាំភ្លើងរបស់អ្នក។", "ลำแสงเลเซอร์กวาดปลาที่อยู่หน้าปืนใหญ่ของคุณ"},
     "item_laser"},
    {8,
     ITEM_TYPE::Skill_Electric,
     2,
     kSkills,
     {"Sóng Âm", "Sound Wave", "声波", "រលកសំឡេង", "คลื่นเสียง"},
     1,
     12'000,
     1,
     {"Những đợt sóng âm lan tỏa khắp mặt biển.", "Waves of sound roll out over the sea.", "一波波声浪滚过海面。",
      "រលកសំឡេងរាលដាលពាសពេញសមុទ្រ។", "คลื่นเสียงแผ่กระจายไปทั่วท้องทะเล"},
     "item_wave"},
    {9,
     ITEM_TYPE::Skill_Bom,
     2,
     kSkills,
     {"Bom", "Bomb", "炸弹", "គ្រាប់បែក", "ระเบิด"},
     1,
     12'000,
     1,
     {"Một quả bom nổ tung ở nơi bạn chạm vào mặt biển.", "A bomb bursts where you touch the sea.",
      "炸弹在你点击的海面炸开。", "គ្រាប់បែកផ្ទុះនៅកន្លែងដែលអ្នកប៉ះសមុទ្រ។", "ระเบิดแตกตรงจุดที่คุณแตะทะเล"},
     "item_bomb"},
    {10,
     ITEM_TYPE::Torpedo,
     2,
     kSkills,
     {"Ngư Lôi", "Torpedo", "鱼雷", "គ្រាប់ទ័រពីដូ", "ตอร์ปิโด"},
     2,
     12'000,
     1,
     {"Quả ngư lôi nảy qua lại giữa đàn cá.", "A torpedo bounces through the fish.", "鱼雷在鱼群中来回弹射。",
      "គ្រាប់ទ័រពីដូលោតឆ្លងកាត់ហ្វូងត្រី។", "ตอร์ปิโดเด้งไปมาผ่านฝูงปลา"},
     "item_torpedo"},
};

/// The skill that a skill item fires: the laser 1, the sound wave 2, the bomb 3, the torpedo 4; 0 for another item.
int SkillOf(ITEM_TYPE type) {
  switch (type) {
    case ITEM_TYPE::Skill_Laze: return 1;
    case ITEM_TYPE::Skill_Electric: return 2;
    case ITEM_TYPE::Skill_Bom: return 3;
    case ITEM_TYPE::Torpedo: return 4;
    default: return 0;
  }
}

const Kind* KindOf(int id) {
  for (const Kind& kind : kKinds)
    if (kind.id == id) return &kind;
  return nullptr;
}

class RoomItems : public Feature {
 public:
  explicit RoomItems(Sandbox& sandbox) : Feature(sandbox), game_(Use<Game>()), room_(Use<FishRoom>()) {
    for (const Kind& kind : kKinds) {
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
    room_.itemSkill = [this](UserId user, int kind) {
      const auto granted = skillItems_.find(user);
      if (granted == skillItems_.end() || granted->second != kind) return false;
      skillItems_.erase(granted);
      return true;
    };
    room_.chainRuns = [this](UserId user) {
      const auto until = chainUntil_.find(user);
      return until != chainUntil_.end() && clock().Now() < until->second;
    };
    room_.freeShot = [this](UserId user) {
      const auto until = freeUntil_.find(user);
      return until != freeUntil_.end() && clock().Now() < until->second;
    };

    Command("fish items give ITEM COUNT", "sets how many of an item the last player's bag holds",
            [this](Arguments& words) {
              const Kind& kind = Known(words.Int());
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
                if (mate >= 0) continue;
                return TellThrow(mate, player_, kind, BagOf(player_)[kind.id]);
              }
              throw CommandError("no bot sits at the desk of user {}", player_);
            });
    room_.onCarrierCaught = [this](UserId user, int item) {
      if (KindOf(item)) ++BagOf(user)[item];
    };
    Command("fish items carry ITEM [KIND]", "a fish swims in with an item on it, which its catcher wins",
            [this](Arguments& words) {
              const Kind& kind = Known(words.Int());
              const int fishKind = words.Empty() ? 12 : words.Int();
              if (!room_.ReleaseCarrier(player_, fishKind, kind.id)) throw CommandError("the player sits at no desk");
            });
    Command("fish items drop ITEM", "has a caught fish drop an item for the last player", [this](Arguments& words) {
      const Kind& kind = Known(words.Int());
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
    const Peer* peer = game_.Find(user);
    return InLanguage(peer ? peer->language : "", kind.name);
  }

  static const Kind& Known(int id) {
    const Kind* kind = KindOf(id);
    if (!kind) throw CommandError("no item {}", id);
    return *kind;
  }

  std::map<int, int>& BagOf(UserId user) { return Use<Bag>().Of(user); }

  /// Takes one of the item from the user's bag; nothing when the user holds none.
  const Kind* Take(UserId user, int id) {
    const Kind* kind = KindOf(id);
    if (!kind) {
      Complain("game: user {} uses item {}, which does not exist", user, id);
      return nullptr;
    }
    int& held = BagOf(user)[id];
    if (held < 1) {
      Complain("game: user {} uses item {} without holding one", user, id);
      return nullptr;
    }
    --held;
    return kind;
  }

  void UseItem(Peer& peer, const MessageBase& message) {
    const auto use = game_.Read<CMD_C_UserUseItem>(message);
    if (!use) return;
    if (!room_.SeatOf(peer.user)) return Complain("game: user {} uses an item without a seat", peer.user);
    const Kind* kind = KindOf(use->ItemID);
    if (kind && (kind->type == ITEM_TYPE::Tomato || kind->type == ITEM_TYPE::Brick))
      return Complain("game: user {} throws item {} at nobody", peer.user, use->ItemID);
    kind = Take(peer.user, use->ItemID);
    if (!kind) return;
    if (kind->type == ITEM_TYPE::FreeBullet) freeUntil_[peer.user] = clock().Now() + kind->effectMs / 1000.0;
    if (kind->type == ITEM_TYPE::LightningChain) chainUntil_[peer.user] = clock().Now() + kind->effectMs / 1000.0 + 1;
    if (const int skill = SkillOf(kind->type)) skillItems_[peer.user] = skill;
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
    if (use->UserID == 0 || std::ranges::find(mates, use->UserID) == mates.end())
      return Complain("game: user {} throws at user {}, who is not at the desk", peer.user, use->UserID);
    const Kind* thrown = KindOf(use->ItemID);
    if (!thrown || (thrown->type != ITEM_TYPE::Tomato && thrown->type != ITEM_TYPE::Brick))
      return Complain("game: user {} throws item {}, which cannot be thrown", peer.user, use->ItemID);
    if (!Take(peer.user, use->ItemID)) return;
    TellThrow(peer.user, use->UserID, *thrown, BagOf(peer.user)[thrown->id]);
  }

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
  UserId player_ = 0;
  std::map<UserId, double> freeUntil_;
  /// The skill that a used skill item lets a user fire once.
  std::map<UserId, int> skillItems_;
  std::map<UserId, double> chainUntil_;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(RoomItems);

}  // namespace ZUVI::sandbox
