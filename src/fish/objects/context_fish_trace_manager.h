// Fish-trace templates: the game server names a scripted list of fish groups and how far into it it is, and the
// client releases the rest of its fish itself, at their times and with the ids that the server expects.
#pragma once

#include <boost/describe.hpp>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/singleton.h"
#include "net/wire/records/fish.h"
#include "net/wire/records/fish_template.h"

namespace ZUVI {

/// One batch of a template: its traces and the seconds until they swim.
struct TemplateBatch {
  std::vector<CMD_S_FishTrace> traces;
  float delay = 0;
};
/// The batches still to come when the server is `currentTime` ms in and will use ids from `currentMaxFishID` down.
/// Entries are taken from the last; those at or before the current time only use up their ids.
std::vector<TemplateBatch> PlanTemplate(const ContextFishTrace& trace, int currentMaxFishID, int currentTime,
                                        bool withPoints);
/// The template of that name from the client's scrambled resources; empty when there is none.
ContextFishTrace ReadTemplateResource(std::string_view name);

class ContextFishTraceManager : public SingletonBehaviour<ContextFishTraceManager> {
 public:
  /// The manager of the world, made on first use.
  static ContextFishTraceManager& Instance();

  /// The server's comma-separated names.
  void HandleListContextTemplate(std::string_view names);
  void HandleCurrentContextTemplate(const CMD_S_CurrentContextTemplate& current);
  void ReadDataFromResource(std::string_view name);
  /// A stored template, `name`.json in `folder`.
  void ReadDataFromFile(const std::filesystem::path& folder, std::string_view name);
  void ReleaseAllFishInData();

  ContextFishTrace _dataFromFile;
  int currentMaxFishID = 0;
  int currentTime = 0;
  std::map<std::string, bool, std::less<>> _mapTemplateFile;
  /// Which templates come from a stored file instead of the client's resources; "1" to "10", none by default.
  static std::map<std::string, bool, std::less<>>& mapFileLocation();

 private:
  void OnInstanceCreated() override;
};

}  // namespace ZUVI
