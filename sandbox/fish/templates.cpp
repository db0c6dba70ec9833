// Fish-trace templates: the desk names a scripted list of fish groups and the clients release its fish themselves,
// with the ids that the desk counts down from its highest.
#include <ranges>

#include "base/json.h"
#include "base/text.h"
#include "engine/content/format/archive.h"
#include "net/wire/ids.h"
#include "net/wire/keys.h"
#include "net/wire/records/fish.h"
#include "net/wire/scramble.h"
#include "sandbox/fish/fish_room.h"
#include "sandbox/fish/fish_rules.h"
#include "sandbox/game/game.h"

namespace ZUVI::sandbox {
namespace {

using wire::game::kContextTemplateList;
using wire::game::kCurrentContextTemplate;

/// The templates that the client carries, unscrambled from its built-in pack: the desk runs the same scripts.
std::map<std::string, ContextFishTrace> ReadTemplates(const std::filesystem::path& content) {
  // Every failure here leaves the map shorter instead of throwing: with no pack file it stays
  // empty, and StartTemplate then refuses each name.
  std::map<std::string, ContextFishTrace> templates;
  const std::filesystem::path pack = content / "built-in.pack";
  if (!std::filesystem::exists(pack)) return templates;
  const Archive archive("built-in", pack);
  const std::string key = wire::Keys().KeyEncryptMiniFile;
  for (const std::string& name : Split(std::string(FishRoom::kTemplateNames), ',')) {
    std::string bytes;
    try {
      // Read throws for an entry that it cannot deliver; that name is skipped and the others still
      // load.
      bytes = archive.Read("data/fish/Game/TemplateFishTrace/" + name);
    } catch (const std::exception&) {
      continue;
    }
    // The bytes are unscrambled in place, so this has to come before the parse, which expects
    // plain JSON. A script that does not parse is left out of the map.
    wire::DecryptBytesMiniFile(key, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
    if (auto parsed = json::Parse<ContextFishTrace>(bytes)) templates[name] = std::move(*parsed);
  }
  return templates;
}

}  // namespace

// Returns false for an unknown name before the desk is touched, so a running template survives a
// wrong name.
bool FishRoom::StartTemplate(Desk& desk, const std::string& name) {
  // The scripts are read on first use and kept, even when none were found, so a pack that appears
  // later is not picked up by this room.
  if (!templates_) templates_ = ReadTemplates(sandbox().options().content);
  const auto found = templates_->find(name);
  if (found == templates_->end()) return false;
  const ContextFishTrace& script = found->second;
  int total = 0;
  // A negative quantity counts as zero, in step with the loop below, which then adds no fish for
  // that entry.
  for (const ContextFishTraceInfo& entry : script.fishes) total += std::max(entry.quantity, 0);
  const double now = clock().Now();
  // The whole block of ids is reserved at once: with nextFishId 100 and five fish, the template
  // owns 100 to 104 and the next free id is 105.
  desk.running = Desk::Template{.name = name,
                                .firstFishId = desk.nextFishId,
                                .maxFishId = desk.nextFishId + total - 1,
                                .started = now,
                                .until = now + script.runningTime / 1000.0};
  desk.nextFishId += total;
  // The clients hand out ids from the last entry to the first, so the desk does the same.
  int id = desk.running->maxFishId;
  // With quantities 2 and 3 over the ids 100 to 104, the last entry takes 104, 103 and 102, and
  // the first takes 101 and 100.
  for (const ContextFishTraceInfo& entry : std::views::reverse(script.fishes)) {
    // Entry times are milliseconds from the start of the script: 1500 means 1.5 seconds after now.
    const double appears = now + entry.time / 1000.0;
    for (int j = 0; j < entry.quantity; ++j)
      desk.fish[id--] = {entry.fishType, appears + fish::SwimSeconds(entry.fishType) + 5};
  }
  for (Peer* peer : PeersAt(desk)) TellTemplate(desk, *peer);
  return true;
}

void FishRoom::TellTemplate(const Desk& desk, Peer& peer) {
  // A template that is over stays in running, so its end time has to be checked as well.
  if (!desk.running || clock().Now() >= desk.running->until) return;
  CMD_S_ListContextTemplate list;
  list.FileNames = std::string(kTemplateNames);
  peer.Send(kContextTemplateList, list);
  CMD_S_CurrentContextTemplate current;
  current.FileName = desk.running->name;
  current.MaxFishID = desk.running->maxFishId;
  // Milliseconds already played, so that a peer told late joins in the middle: 2.5 seconds after
  // the start it gets 2500.
  current.Time = static_cast<std::int32_t>((clock().Now() - desk.running->started) * 1000);
  peer.Send(kCurrentContextTemplate, current);
}

void FishRoom::TemplateCommands() {
  Command("fish template NAME", "runs a fish-trace template, 1 to 10, on every desk in place of traces",
          [this](Arguments& arguments) {
            const std::string name = arguments.Word();
            for (auto& [game, desk] : desks_)
              if (!StartTemplate(desk, name)) throw CommandError("no template {}", name);
          });
  Command("fish running-template", "the name of the template that runs on the current player's desk, or none",
          [this]() -> std::string {
            const Desk* desk = DeskOfUser(Use<Accounts>().Current());
            return desk && desk->running && clock().Now() < desk->running->until ? desk->running->name : "none";
          });
}

}  // namespace ZUVI::sandbox
