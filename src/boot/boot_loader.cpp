#include "boot/boot_loader.h"

#include "base/json.h"
#include "base/log.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "framework/do_main_thread.h"
#include "net/config/game_config.h"

namespace ZUVI {

const char* BootLoader::TableFor(int deviceQuality) {
  return deviceQuality >= static_cast<int>(EnumDeviceQuality::Medium) ? "JsonCCViewSpine" : "JsonCCView";
}

void BootLoader::Read() {
  read_ = true;
  const std::string table = table_.empty() ? TableFor(static_cast<int>(GameConfig::Instance().DeviceQuality)) : table_;
  const std::shared_ptr<const RawData> raw = Service<Resources>().Find<RawData>(table);
  if (!raw || !ReadText(raw->bytes)) {
    Log::Warn("The resource table {} could not be read; resources are found by their names", table);
  }
}

bool BootLoader::ReadText(std::string_view text) {
  read_ = true;
  const std::optional<JSONDataLoader> parsed = json::Parse<JSONDataLoader>(text);
  if (!parsed) return false;
  dataJson.clear();
  for (const JSONDataLoaderDetail& row : parsed->Data) dataJson[row.IDName] = row;
  return true;
}

const JSONDataLoaderDetail* BootLoader::Row(const std::string& id) {
  if (!read_) Read();
  const auto found = dataJson.find(id);
  return found == dataJson.end() ? nullptr : &found->second;
}

void BootLoader::Fetch(std::type_index type, const std::string& id, Timing timing, Answer answer) {
  const JSONDataLoaderDetail* row = Row(id);
  // An id that the table leaves out is still the name of a resource of the open content.
  if (!row) return Loader::Fetch(type, id, timing, std::move(answer));
  switch (static_cast<TypeStore>(row->typeStore)) {
    case TypeStore::BuiltIn: return Loader::Fetch(type, row->fullPath, timing, std::move(answer));
    case TypeStore::InBundle:
      // A bundle's asset always comes from the queue; a bundle that is not open gives nothing, and is not opened.
      Service<DoMainThread>().Post([type, bundle = row->fullPath, name = row->IDName, answer = std::move(answer)] {
        Resources& resources = Service<Resources>();
        answer(resources.IsOpen(bundle) ? resources.FindIn(type, bundle, name) : nullptr);
      });
      return;
    default: return answer(nullptr);
  }
}

}  // namespace ZUVI
