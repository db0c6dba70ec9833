// The games that the sandbox's portal lists, by the ids with which the client knows them.
#pragma once

#include <span>
#include <string_view>

namespace ZUVI::sandbox {

struct CatalogueGame {
  int id;
  std::string_view name;
  bool card;  ///< In the card list, which holds the card and the table games, rather than the slot list.
};

/// In the lists' order. A game's content download is offered where the packer wrote a bundle of its id.
std::span<const CatalogueGame> GameCatalogue();

}  // namespace ZUVI::sandbox
