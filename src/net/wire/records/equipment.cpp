/*
 * Turns three item records into one line of text each, as pairs of name and value. The two records
 * with a sender and a receiver share one formatter, so their lines have the same form.
 */
#include "net/wire/records/equipment.h"

#include <fmt/format.h>

namespace ZUVI {
namespace {

// A template, because the two record types are unrelated. It may read only fields that both have,
// which rules out BulletMultiple.
std::string GiftToString(const auto& item) {
  return fmt::format("UserIDSend = {0} UserIDReceive = {1} ItemID = {2} ItemType = {3} Quantity = {4} ItemName = {5}",
                     item.UserIDSend, item.UserIDReceive, item.ItemID, item.ItemType, item.Quantity,
                     item.ItemName.str());
}

}  // namespace

std::string ToString(const CMD_S_ReceiveItem& item) {
  return fmt::format("UserID = {0} FishID = {1} ItemID = {2} ItemType = {3} Quantity = {4} ItemName = {5}", item.UserID,
                     item.FishID, item.ItemID, item.ItemType, item.Quantity, item.ItemName.str());
}

std::string ToString(const CMD_S_ReceiveItemWithTarget& item) { return GiftToString(item); }

std::string ToString(const CMD_S_UserUseItemWithTarget& item) { return GiftToString(item); }

}  // namespace ZUVI
