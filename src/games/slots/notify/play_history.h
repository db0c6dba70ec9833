// The client's history of a notify-slot machine's last spins, newest first: the match, the lines played, the stake,
// the winning lines and the coins won. The oldest row goes once the list holds its most.
//
// Its node holds the list `list`, whose hidden first child "_row" is the template with the texts "Phien", "DongCuoc",
// "DatCuoc", "LineTrung" and "Nhan".
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ZUVI::SLOTS {

struct HistoryRow {
  std::string match, lines, stake, winningLines, won;
};

class PlayHistory : public Component {
 public:
  void Setup(int rows, std::string list) {
    rows_ = rows;
    list_ = std::move(list);
  }
  void Add(const HistoryRow& row);
  int Count() const;

 private:
  int rows_ = 15;
  std::string list_ = "History/Box/Rows";
};

}  // namespace ZUVI::SLOTS
