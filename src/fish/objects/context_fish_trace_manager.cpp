/*
 * Turns a server message naming a template into timed releases of fish. The handler stores the
 * highest id and the elapsed time, loads and unscrambles the named list, stops the releases still
 * waiting, and has the list planned into batches. The planner works without the manager's state,
 * and each batch it returns becomes a task that sleeps for its delay and then hands its traces to
 * the spawner. Ids are given out by counting down through the list from its last entry, so
 * quantity and order must match the server's for both sides to mean the same fish.
 */
#include "fish/objects/context_fish_trace_manager.h"

#include <algorithm>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "fish/objects/spawn_manager.h"
#include "fish/room/game_table_ui.h"
#include "net/config/game_config.h"
#include "net/wire/scramble.h"

namespace ZUVI {
namespace {

ContextFishTrace Unscrambled(std::string bytes) {
  // Decryption works in place on the by-value parameter, so the caller's bytes, such as those of a
  // loaded resource, stay scrambled and can be read again.
  wire::DecryptBytesMiniFile(GameConfig::Instance().keys.KeyEncryptMiniFile,
                             {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
  if (bytes.empty()) return {};
  auto parsed = json::Parse<ContextFishTrace>(bytes);
  // Text that does not parse gives an empty trace, the same result as a template that was not
  // found.
  return parsed ? std::move(*parsed) : ContextFishTrace{};
}

}  // namespace

// With highest id 100, time 2000 and the entries {time 5000, quantity 2}, {time 1000, quantity 3},
// the last entry is past and lowers the id to 97; the first becomes a batch with delay 3 and the
// ids 97 and 96.
std::vector<TemplateBatch> PlanTemplate(const ContextFishTrace& trace, int currentMaxFishID, int currentTime,
                                        bool withPoints) {
  std::vector<TemplateBatch> batches;
  for (auto entry = trace.fishes.rbegin(); entry != trace.fishes.rend(); ++entry) {
    // A negative quantity counts as zero here and in the sum of `ReleaseAllFishInData`; both must
    // clamp alike or the ids drift apart.
    const int quantity = std::max(entry->quantity, 0);
    if (entry->time <= currentTime) {
      currentMaxFishID -= quantity;
      continue;
    }
    TemplateBatch& batch = batches.emplace_back();
    batch.delay = static_cast<float>(entry->time - currentTime) / 1000;
    for (int j = 0; j < quantity; ++j) {
      CMD_S_FishTrace& made = batch.traces.emplace_back();
      made.fish_kind = static_cast<FishKind>(entry->fishType);
      made.fish_id = currentMaxFishID--;
      if (!withPoints) continue;
      // Points beyond what the trace record can hold are dropped.
      const int count = std::min(static_cast<int>(entry->path.size()), static_cast<int>(made.init_pos.size()));
      for (int p = 0; p < count; ++p)
        made.init_pos[p] = {static_cast<float>(entry->path[p].x), static_cast<float>(entry->path[p].y)};
      made.init_count = count;
    }
  }
  return batches;
}

ContextFishTrace ReadTemplateResource(std::string_view name) {
  if (!World::Exists()) return {};
  const auto raw = World::Current().Service<Resources>().FindIn<RawData>(
      Resources::kBuiltIn, "fish/Game/TemplateFishTrace/" + std::string(name));
  return raw ? Unscrambled(raw->bytes) : ContextFishTrace{};
}

// Built once and shared by the whole process, so a changed flag outlives the manager and its
// world.
std::map<std::string, bool, std::less<>>& ContextFishTraceManager::mapFileLocation() {
  static std::map<std::string, bool, std::less<>> locations = [] {
    std::map<std::string, bool, std::less<>> made;
    for (int i = 1; i <= 10; ++i) made[std::to_string(i)] = false;
    return made;
  }();
  return locations;
}

ContextFishTraceManager& ContextFishTraceManager::Instance() {
  if (ContextFishTraceManager* found = instance()) return *found;
  return World::Current().scene().AddChild("(singleton) ZUVI.ContextFishTraceManager").Add<ContextFishTraceManager>();
}

void ContextFishTraceManager::OnInstanceCreated() { mapFileLocation(); }

void ContextFishTraceManager::HandleListContextTemplate(std::string_view names) {
  std::size_t start = 0;
  // Empty names are skipped: "1,,3" marks "1" and "3". Spaces are kept as part of a name, and
  // names from earlier calls stay marked.
  while (start <= names.size()) {
    const std::size_t comma = std::min(names.find(',', start), names.size());
    if (comma > start) _mapTemplateFile[std::string(names.substr(start, comma - start))] = true;
    start = comma + 1;
  }
}

void ContextFishTraceManager::HandleCurrentContextTemplate(const CMD_S_CurrentContextTemplate& current) {
  _dataFromFile = {};
  currentMaxFishID = current.MaxFishID;
  currentTime = current.Time;
  std::string name(current.FileName.raw());
  // The name's field may carry zero characters, which would keep it from matching a key or a
  // resource name.
  std::erase(name, '\0');
  const auto stored = mapFileLocation().find(name);
  if (stored != mapFileLocation().end() && stored->second) {
    ReadDataFromFile({}, name);
  } else {
    ReadDataFromResource(name);
  }
  // Batches of the previous template that still wait must stop before the new ones start, or both
  // would release fish.
  StopAllTasks();
  ReleaseAllFishInData();
}

void ContextFishTraceManager::ReadDataFromResource(std::string_view name) {
  _dataFromFile = ReadTemplateResource(name);
}

void ContextFishTraceManager::ReadDataFromFile(const std::filesystem::path& folder, std::string_view name) {
  if (folder.empty()) return;
  const auto bytes = ReadWholeFile(folder / (std::string(name) + ".json"));
  if (bytes) _dataFromFile = Unscrambled(*bytes);
}

void ContextFishTraceManager::ReleaseAllFishInData() {
  if (_dataFromFile.fishes.empty()) return;
  const GameTableUI* table = GameTableUI::Instance();
  // Without a table the view counts as CC2D. The choice is captured by the tasks, because the
  // traces carry their points only if they were planned for that view.
  const bool cc = !table || table->viewMode == EnumViewMode::ViewCC2D;
  std::vector<TemplateBatch> batches = PlanTemplate(_dataFromFile, currentMaxFishID, currentTime, cc);
  // Every entry's quantity is taken off, past ones included, so the field ends just below the last
  // id the plan used: 95 after 100 with five fish. This must come after planning, which starts
  // from the old value.
  currentMaxFishID -= [&] {
    int used = 0;
    for (const auto& entry : _dataFromFile.fishes) used += std::max(entry.quantity, 0);
    return used;
  }();
  for (TemplateBatch& batch : batches) {
    // Each batch has its own task, and all delays count from now, so the order in which the
    // batches start does not matter.
    Start([batch = std::move(batch), cc]() -> Task {
      co_await Seconds(batch.delay);
      SpawnManager* spawner = SpawnManager::current();
      // A batch that comes due during a tide is dropped.
      if (!spawner || !GameTableUI::Instance() || spawner->isPlayCaTran) co_return;
      if (cc) {
        spawner->ReleaseFishCC2D(batch.traces, false, -1);
      } else {
        spawner->ReleaseFish(batch.traces, false, -1);
      }
    });
  }
}

ZUVI_SCRIPT(ContextFishTraceManager)

}  // namespace ZUVI
