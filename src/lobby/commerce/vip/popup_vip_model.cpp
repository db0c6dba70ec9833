/*
 * Turns the server's list of levels, each with its bonuses, into rows of one bonus across the
 * levels. ConvertData first collects the distinct levels and bonus names, then cuts the levels to
 * the table's width, and last fills the rows. A column is a level's position in the answer, not
 * its Vip number.
 */
#include "lobby/commerce/vip/popup_vip_model.h"

#include <algorithm>

namespace ZUVI {

bool PopupVipModel::ConvertData(const JSONVipInfoUser& answer) {
  if (answer.Result != 1) return false;
  data.clear();
  imglink.clear();
  nameVip.clear();
  VipPoint = answer.Data.UserVipInfo.VipPoint;
  VipLevel = answer.Data.UserVipInfo.VipLevel;
  VippointNext = 0;
  std::vector<std::pair<int, JSONVipLevel>> levels;
  std::vector<std::string> names;
  for (const JSONVipLevel& level : answer.Data.VipInfo) {
    auto known = std::ranges::find(levels, level.Vip, &std::pair<int, JSONVipLevel>::first);
    if (known != levels.end()) {
      // A repeated level replaces the earlier record but keeps its column; its picture link and
      // name stay those seen first, through try_emplace.
      known->second = level;
    } else {
      levels.emplace_back(level.Vip, level);
    }
    imglink.try_emplace(level.Vip, level.VipImage);
    for (const JSONVipBonus& bonus : level.Bonus) {
      // Inside the bonus loop, so a level without bonuses gets no name.
      nameVip.try_emplace(level.Vip, level.VipName);
      if (std::ranges::find(names, bonus.Name) == names.end()) names.push_back(bonus.Name);
    }
    // The last match wins, which relies on ascending levels. At level 2, with 100 points listed
    // for 2 and 300 for 3, the result is 300; at the top level no next one follows and its own
    // points stay.
    if (level.Vip == VipLevel || level.Vip == VipLevel + 1) VippointNext = level.VipPoint;
  }
  // The table has six columns: a seventh level is dropped, not left to stop the table half-way.
  if (levels.size() > MAX_LENGHT) {
    // The names must go before the resize, which discards the level numbers needed to find them.
    for (std::size_t i = MAX_LENGHT; i < levels.size(); ++i) nameVip.erase(levels[i].first);
    levels.resize(MAX_LENGHT);
  }
  for (const std::string& name : names) {
    Values values{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const auto& bonuses = levels[i].second.Bonus;
      const auto bonus = std::ranges::find(bonuses, name, &JSONVipBonus::Name);
      // A level without this bonus keeps an empty string in its column.
      if (bonus != bonuses.end()) values[i] = bonus->Value;
    }
    data.emplace_back(name, values);
  }
  return true;
}

std::string PopupVipModel::GetNameVip(int level) const {
  const auto found = nameVip.find(level);
  return found != nameVip.end() ? found->second : std::string();
}

void PopupVipModel::ResetDataServer() {
  VipPoint = VippointNext = 0;
  VipLevel = 0;
  data.clear();
  imglink.clear();
}

}  // namespace ZUVI
