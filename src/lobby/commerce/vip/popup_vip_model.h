// The VIP table: the bonuses of each level side by side, and the player's standing.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lobby/top/vip_records.h"

namespace ZUVI {

class PopupVipModel {
 public:
  static constexpr int MAX_LENGHT = 6;
  using Values = std::array<std::string, MAX_LENGHT>;

  /// False for a failed answer, which leaves the model as it was. Levels beyond the table's six are left out.
  bool ConvertData(const JSONVipInfoUser& answer);
  std::string GetNameVip(int level) const;
  void ResetDataServer();

  std::vector<std::pair<std::string, Values>> data;  ///< Bonus name to its value at each level, in first-seen order.
  std::map<int, std::string> imglink;
  std::map<int, std::string> nameVip;
  float VipPoint = 0;
  float VippointNext = 0;
  int VipLevel = 0;
  bool isShowing = false;
};

}  // namespace ZUVI
