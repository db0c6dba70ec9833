// The lobby's game lists: one icon record per card, table or slot game, and which list the middle area shows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/picture.h"
#include "framework/notify/notify.h"

namespace ZUVI {

enum class CenterSlotStateShow : std::int32_t { Slot = 0, DuvEzChoose = 1, Card = 2 };

struct OneSlotIconData {
  bool IsLight = false;
  bool IsCardGame = false;
  std::string Name{};
  std::string ID{};
  std::int64_t Grand = 0;
  Picture HorizontalSprite{};
  Picture VerticalSprite{};
  std::string HorizontalSprite_url{};
  std::string VerticalSprite_url{};
  std::string HorizontalSprite_Checksum{};
  std::string VerticalSprite_Checksum{};
  int SortOrder = 0;

  int CompareTo(const OneSlotIconData& other) const {
    return SortOrder < other.SortOrder ? -1 : SortOrder == other.SortOrder ? 0 : 1;
  }
};

class CenterSlotModel : public IModel {
 public:
  bool isLoadProgress = false;
  CenterSlotStateShow StateViewShow = CenterSlotStateShow::Slot;
  /// Slot and table games; card games. By game id, in the order in which they were added.
  std::optional<std::vector<OneSlotIconData>> listSlotIcon;
  std::optional<std::vector<OneSlotIconData>> listCardIcon;
  int CurrentIndexHotGameShowing = -1;
  std::optional<std::vector<std::string>> ListSlotSorted;
  std::optional<std::vector<std::string>> ListCardSorted;

  OneSlotIconData* getOneData(std::string_view id);
  OneSlotIconData* getOneData(int id) { return getOneData(std::to_string(id)); }
  /// Adds the record under its id, or replaces the one there.
  static void Put(std::vector<OneSlotIconData>& list, OneSlotIconData data);
  static OneSlotIconData* Find(std::optional<std::vector<OneSlotIconData>>& list, std::string_view id);
  /// The ids ordered by `SortOrder`; equal orders keep the order of the list.
  static std::vector<std::string> Sorted(const std::vector<OneSlotIconData>& list);
  void ResetAll();
};

}  // namespace ZUVI
