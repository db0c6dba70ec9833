// Cards written the way a player reads them, "3s Th", with the ranks in each game's order.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "cardrules/card.h"

namespace ZUVI::CARD {

inline Cards Read(std::string_view ranks, const std::string& text) {
  Cards cards;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    cards.push_back(static_cast<int>(ranks.find(word[0]) * 4 + std::string_view("scdh").find(word[1])));
  }
  return cards;
}
inline Cards Shed(const std::string& text) { return Read("3456789TJQKA2", text); }
inline Cards Row(const std::string& text) { return Read("23456789TJQKA", text); }
inline Cards Meld(const std::string& text) { return Read("A23456789TJQK", text); }

}  // namespace ZUVI::CARD
