#include "platform/device_bridge.h"

#include <SDL.h>
#include <sys/resource.h>

#include <random>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "platform/key_value_store.h"
#include "platform/settings.h"

namespace ZUVI {
namespace {

constexpr int kFirstLevelWithPlainTelLinks = 23;

const Settings& TheSettings() { return Service<Settings>(); }

}  // namespace

DeviceBridge::DeviceBridge() {
  World::Current().On(Phase::Network).Connect(this, [this] {
    for (const Action& answer : std::exchange(answers_, {})) Guard("a device service's answer", answer);
  });
}

std::string DeviceBridge::id() const {
  if (TheSettings().Has("device.id")) return TheSettings().Get("device.id");
  auto& store = Service<KeyValueStore>();
  if (!store.Has("device_id")) {
    // Quick play logs in by this id alone, so it must not follow from the game's seed.
    std::random_device entropy;
    store.SetString("device_id", fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
  }
  return store.GetString("device_id");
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
