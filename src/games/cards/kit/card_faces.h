// How a table draws a card: the prefab each card is made from, and the picture of each face and of the back.
#pragma once

#include <string>
#include <string_view>

#include "cardrules/card.h"

namespace ZUVI::CARDS {

struct CardFaces {
  /// The picture of `card`; the back for anything that is not a card.
  std::string Picture(int card) const {
    return CARD::IsCard(card) ? std::string(faces) + std::to_string(card) : std::string(back);
  }

  std::string_view cardPrefab = "PlayingCard";
  /// A card's picture is `faces` and its index: the same index is another face in a game whose ranks start elsewhere.
  std::string_view faces = "card_";
  std::string_view back = "card_back";
};

}  // namespace ZUVI::CARDS
