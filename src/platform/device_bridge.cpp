#include "platform/device_bridge.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <random>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "platform/key_value_store.h"
#include "platform/profile.h"
#include "platform/settings.h"

namespace ZUVI {
namespace {

constexpr int kFirstLevelWithPlainTelLinks = 23;

/// An id that this client made: letters and digits, and not too long.
bool IsDeviceId(std::string_view id) {
  return !id.empty() && id.size() <= 64 &&
         std::ranges::all_of(id, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

/// The hexadecimal digits of an id that this client makes.
constexpr std::size_t kMadeIdLength = 32;

/// An id in the file as the client wrote it: as long as the ids it makes, or the store's own copy. A file that a full
/// disk or a kill cut short would otherwise sign in a new guest, and lose the old one's coins.
bool IsWholeFileId(std::string_view id, std::string_view kept) {
  return IsDeviceId(id) && (id == kept || (id.size() == kMadeIdLength && std::ranges::all_of(id, [](char c) {
                                             return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                                           })));
}

const Settings& TheSettings() { return Service<Settings>(); }

}  // namespace

DeviceBridge::DeviceBridge() {
  World::Current().On(Phase::Network).Connect(this, [this] {
    for (const Action& answer : std::exchange(answers_, {})) Guard("a device service's answer", answer);
  });
}

std::string DeviceBridge::id() const {
  if (TheSettings().Has("device.id")) return TheSettings().Get("device.id");
  if (!id_.empty()) return id_;
  // Quick play logs in by this id alone: it lives in a file of its own beside the store, so that a damaged store
  // cannot take the guest's account with it, and in the store, as earlier versions kept it.
  auto& store = Service<KeyValueStore>();
  const std::filesystem::path file = Service<Profile>().folder() / "device-id";
  // A folder where the file belongs is set aside as a damaged store is, so that the id can be kept again.
  if (IsNotAFile(file)) {
    Log::Warn("{} is not a file; it is set aside", file.string());
    setAside_ = SetAside(file).has_value();
  }
  const std::string kept = store.GetString(KeyValueStore::kDeviceIdKey);
  std::string id = std::string(Trim(ReadWholeFile(file).value_or("")));
  if (!IsWholeFileId(id, kept)) id = kept;
  if (!IsDeviceId(id)) {
    // Not from the game's seed, which another player could repeat.
    std::random_device entropy;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
  }
  if (kept != id) store.SetString(KeyValueStore::kDeviceIdKey, id);
  if (ReadWholeFile(file) != id && !WriteWholeFile(file, id)) Log::Warn("The device id could not be kept in its file");
  id_ = id;
  return id_;
}

std::string DeviceBridge::model() const { return TheSettings().Get("device.model", "Desktop"); }

void DeviceBridge::KeepScreenOn() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
  Record("keep screen on");
}

std::string DeviceBridge::operatingSystem() const { return TheSettings().Get("device.system", SDL_GetPlatform()); }

int DeviceBridge::GetSDKLevel() const { return TheSettings().GetInt("device.api-level", 30); }

bool DeviceBridge::isEmulator() const { return TheSettings().GetBool("device.emulator", false); }

std::string DeviceBridge::GetSimCountry() const { return TheSettings().Get("device.sim-country"); }

bool DeviceBridge::IsPhoneInCountry(std::string_view code) const {
  return !code.empty() && EqualsIgnoreCase(GetSimCountry(), code);
}

bool DeviceBridge::IsHaveWriteExternalStorage() const { return TheSettings().GetBool("device.storage", true); }

void DeviceBridge::CopyTextToClipboard(std::string text) {
  clipboard_ = std::move(text);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(clipboard_.c_str());
}

bool DeviceBridge::OpenURL(std::string_view link) {
  const bool web = IsHttpLink(link);
  if (!web && (HasControlCharacters(link) || !(link.starts_with("market://") || link.starts_with("mailto:")))) {
    Log::Warn("A link of an unknown kind was not opened");
    return false;
  }
  Record("open " + std::string(link));
  if (web && TheSettings().GetBool("device.browser", false)) SDL_OpenURL(std::string(link).c_str());
  return true;
}

void DeviceBridge::Phone(std::string_view number) {
  Record((GetSDKLevel() < kFirstLevelWithPlainTelLinks ? "open tel://" : "open tel:") + PercentEncode(number));
}

void DeviceBridge::SendSMS(std::string_view number, std::string_view message) {
  Record(fmt::format("open sms:{0}?body={1}", PercentEncode(number), PercentEncode(message)));
}

void DeviceBridge::PrintDebugMemoryInfo() const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Log::Info("Memory: at most {} of {} MB", usage.ru_maxrss / 1024, SDL_GetSystemRAM());
}

bool DeviceBridge::CanPickImage() const { return !TheSettings().Get("device.picture").empty(); }

void DeviceBridge::PickImage(const Object* owner, std::function<void(const std::filesystem::path&)> picked) {
  answers_.emplace_back(Owned(owner, [picked = std::move(picked)] { picked(TheSettings().Get("device.picture")); }));
}

void DeviceBridge::FetchDeepLinkNative() {
  if (!TheSettings().Has("device.deep-link")) return;
  answers_.emplace_back([this] { deep_link.Emit(TheSettings().Get("device.deep-link")); });
}

// Not logged, because links may carry tokens. Only the latest are kept, so a long session does not grow them.
void DeviceBridge::Record(std::string action) {
  constexpr std::size_t kKept = 64;
  if (actions_.size() == kKept) actions_.erase(actions_.begin());
  actions_.push_back(std::move(action));
}

}  // namespace ZUVI
