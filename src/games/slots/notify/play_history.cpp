/*
 * Adds a filled copy of the template row for each spin, first dooming the front row when the list
 * is full.
 */
#include "games/slots/notify/play_history.h"

#include <vector>

#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/ui/ui.h"

namespace ZUVI::SLOTS {

int PlayHistory::Count() const {
  int count = 0;
  for (const Ref<Node>& child : node().At(list_).ChildList()) count += child->name() != "_row" && !child->IsDoomed();
  return count;
}

void PlayHistory::Add(const HistoryRow& values) {
  Node& content = node().At(list_);
  std::vector<Ref<Node>> rows;
  for (const Ref<Node>& child : content.ChildList()) {
    if (child->name() != "_row" && !child->IsDoomed()) rows.push_back(child);
  }
  // With 15 rows allowed, a sixteenth row finds 15 live ones, dooms the front and leaves 15.
  if (static_cast<int>(rows.size()) >= rows_) rows.front()->Destroy();
  Node& row = content.At("_row").Clone(content);
  // Under the name "_row" the copy would be passed over by Count and later Adds.
  row.SetName("Row");
  row.SetActive(true);
  SetText(row, "Phien", values.match);
  SetText(row, "DongCuoc", values.lines);
  SetText(row, "DatCuoc", values.stake);
  SetText(row, "LineTrung", values.winningLines);
  SetText(row, "Nhan", values.won);
}

ZUVI_SCRIPT(PlayHistory)

}  // namespace ZUVI::SLOTS
