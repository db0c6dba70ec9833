// Turns a capture of a slot server's answers into data for the offline mode.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ZUVI {
class Markup;
struct RawData;
}  // namespace ZUVI

namespace ZUVI::tools {

/// The lines of `capture` that are spin results with reels, each ended by a line feed. The others are logged.
std::string FilterOfflineData(std::string_view capture);

/// Filters its capture, a data file of the content, into "Filtered.txt" in the profile folder:
///   <node script="FilterOfflineData" data="xarn/F2656AE245535F19E1D5981883229112"/>
class FilterOfflineDataTool : public Component {
 public:
  void Read(const Markup& markup);

  /// The number of spin results kept; nothing is written without a capture.
  std::size_t FilterData();

 private:
  std::shared_ptr<const RawData> fileData;
};

}  // namespace ZUVI::tools
