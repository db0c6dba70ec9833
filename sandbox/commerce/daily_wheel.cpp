// The portal's daily bonus: seven login days, sixteen wheel slots and a VIP bonus, spun once a day.
#include <algorithm>
#include <charconv>
#include <map>

#include "sandbox/core/wallet.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

constexpr double kSecondsADay = 86'400;
constexpr int kDays = 7;
constexpr int kSlots = 16;
// Slots are numbered from 1 for the client, so slot 1 is element 0.
constexpr double kSlotCoins[kSlots] = {5'000,  20'000,  8'000, 50'000, 10'000, 100'000, 6'000, 30'000,
                                       12'000, 250'000, 7'000, 40'000, 15'000, 80'000,  9'000, 500'000};
// Added to the slot's coins: nothing on the first day, as much again on the seventh.
constexpr int kDayPercent[kDays] = {0, 10, 20, 30, 50, 70, 100};
// Indexed by VIP level, 0 to 5; VipOf caps higher levels at the last entry.
constexpr double kVipBonus[] = {0, 2'000, 5'000, 10'000, 20'000, 50'000};

class DailyWheel : public Feature {
 public:
  explicit DailyWheel(Sandbox& sandbox) : Feature(sandbox), random_(sandbox.MakeRandom("daily-wheel")) {
    auto& portal = Use<Portal>();
    portal.Api("GetInfoOfUserBonusDailyDay", [this](const ApiCall& call) { return Info(call); });
    portal.Api("BonusDailyDay", [this](const ApiCall& call) { return Spin(call.user); });
    Command("wheel next SLOT", "makes the next spin stop on SLOT (1 to 16; others are sent as they stand)",
            [this](Arguments& words) { next_ = words.Int(); });
    Command("wheel day DAY", "puts every player on DAY of the login track, whatever their streak",
            [this](Arguments& words) { day_ = words.Int(); });
    Command("wheel refuse", "refuses the next spin", [this](Arguments&) { refuse_ = true; });
    // Closed unless asked for, so that a journey meets the wheel only where it plays it.
    Command("wheel open FLAG", "whether players who have not spun today meet the wheel at their next login",
            [this](Arguments& words) { open_ = words.Flag(); });
    Command("wheel reset", "lets every player spin again today", [this](Arguments&) {
      for (const Account& account : Use<Accounts>().All()) Use<Accounts>().Store(account.id, kReceivedKey, "");
    });
  }

  // The number of the day of the last spin. Spin writes it together with the streak below, and
  // DayOf needs both to place a player on the track.
  static constexpr char kReceivedKey[] = "daily_bonus_day";
  static constexpr char kStreakKey[] = "daily_bonus_streak";

 private:
  // Whole days on the sandbox's clock, the rest cut off: at 200,000 seconds it is day 2. The day
  // turns at multiples of 86,400, whatever the player's time zone.
  std::int64_t DayNumber() const { return static_cast<std::int64_t>(clock().Now() / kSecondsADay); }
  std::string Today() const { return std::to_string(DayNumber()); }

  /// The player's day on the login track: one more than yesterday's, the same as today's once received, and the
  /// first for a new player or after a day missed.
  int DayOf(UserId user) const {
    // A day set by command wins over stored streaks; one above 7 counts as 7.
    if (day_ > 0) return std::min(day_, kDays);
    const auto& accounts = Use<Accounts>();
    const std::string last = accounts.Load(user, kReceivedKey).value_or("");
    int streak = 0;
    const std::string kept = accounts.Load(user, kStreakKey).value_or("");
    // A missing or unreadable streak leaves 0, which the clamps below turn into a day from 1 up.
    std::from_chars(kept.data(), kept.data() + kept.size(), streak);
    if (last == Today()) return std::clamp(streak, 1, kDays);
    // After the seventh day the streak stays at 7 for as long as no day is missed.
    if (last == std::to_string(DayNumber() - 1)) return std::clamp(streak + 1, 1, kDays);
    return 1;
  }

  int VipOf(UserId user) const { return std::min(Use<Accounts>().Get(user).vip, 5); }

  json::Object Info(const ApiCall& call) const {
    const UserId user = call.user;
    // Only this call looks at the flag, so a closed wheel is one that the client gets no
    // information about.
    if (!open_) throw ApiRefusal{"No daily bonus today."};
    json::Array days, slots, vips;
    for (int i = 0; i < kDays; ++i) {
      days.push_back(json::Object{
          {"Name", call.Say("Day {0}", {std::to_string(i + 1)})}, {"Number", kDayPercent[i]}, {"Index", i}});
    }
    for (int i = 0; i < kSlots; ++i)
      slots.push_back(json::Object{{"ID", i + 1}, {"Number", kSlotCoins[i]}, {"Index", i}});
    // Six levels, one for each entry of kVipBonus.
    for (int level = 0; level < 6; ++level) {
      vips.push_back(
          json::Object{{"Name", "VIP " + std::to_string(level)}, {"Number", kVipBonus[level]}, {"VipLevel", level}});
    }
    return json::Object{
        {"Bonus",
         json::Object{{"LoginBonus", days}, {"RotateRingBonus", slots}, {"VipBonus", vips}, {"Number", kSlots}}},
        {"UserBonus", json::Object{{"DayLogin", DayOf(user)}, {"VipLevel", VipOf(user)}}}};
  }

  json::Object Spin(UserId user) {
    // Tested first, so a queued refusal is used up even by a player who has already spun today.
    if (std::exchange(refuse_, false)) throw ApiRefusal{"The wheel is resting."};
    if (Use<Accounts>().Load(user, kReceivedKey).value_or("") == Today()) {
      throw ApiRefusal{"Today's bonus has been received."};
    }
    // 0 means that no slot is queued. A queued slot is used once and sent as it is; outside 1 to
    // 16 it wins no slot coins, though the VIP bonus is still paid.
    const int slot = next_ ? std::exchange(next_, 0) : random_.Int(1, kSlots + 1);
    const double basic = slot >= 1 && slot <= kSlots ? kSlotCoins[slot - 1] : 0;
    // Must be read before today is stored: afterwards DayOf would take the spin as already
    // received and return the old streak without adding a day.
    const int day = DayOf(user);
    // Slot 4 on day 3 at VIP 2: 50,000 basic, 20 percent or 10,000 for the day and 5,000 for VIP,
    // 65,000 in all.
    const double combo = basic * kDayPercent[day - 1] / 100;
    const double vip = kVipBonus[VipOf(user)];
    const double total = basic + combo + vip;
    Use<Accounts>().Store(user, kReceivedKey, Today());
    // Also keeps a day set by command, so the player's own streak goes on from it once the command
    // is undone.
    Use<Accounts>().Store(user, kStreakKey, std::to_string(day));
    Use<Wallet>().Credit(user, static_cast<std::int64_t>(total), "daily wheel");
    // The balance is read after the credit and includes this win.
    return json::Object{{"RotationID", slot},  {"Total", total},  {"TotalBasicAward", basic},
                        {"TotalCombo", combo}, {"TotalVip", vip}, {"Coin", Use<Wallet>().Balance(user)}};
  }

  Random random_;
  int next_ = 0;
  int day_ = 0;  ///< 0: each player's own streak.
  bool refuse_ = false;
  bool open_ = false;
};

}  // namespace

ZUVI_SANDBOX_FEATURE(DailyWheel);

}  // namespace ZUVI::sandbox
