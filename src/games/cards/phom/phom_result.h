// A Phom match's result as the server writes it: one record for each player, joined by "|", fields by ",". Field 0
// is the user id, 1 the U state (above 0 U, below 0 den), 2 the points, 3..7 and 9..15 what the notes tell, 8 the
// mom mark, 16 the rank, 17 the coins won or lost and 21 the name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI::XARN::Phom {

struct PhomResultEntry {
  int number = 0;  ///< The record's place in the text, from 1; empty pieces count too.
  std::int64_t uid = 0;
  int uState = 0;
  std::string points;  ///< As written.
  bool mom = false;
  int rank = 0;
  std::int64_t coins = 0;
  std::string name;
  std::vector<std::string> fields;
};

/// The records that hold every field the table reads, with numbers where numbers belong and a rank from 1 to 4;
/// any other record is logged and left out. Empty pieces are no records.
std::vector<PhomResultEntry> ReadPhomResult(std::string_view rmi);

/// The notes of a result row: what the record says of the player, each a language text, and then the points.
std::string ResultNotes(const PhomResultEntry& entry, const std::function<std::string(std::string_view)>& text);

}  // namespace ZUVI::XARN::Phom
