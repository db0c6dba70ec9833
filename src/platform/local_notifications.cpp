#include "platform/local_notifications.h"

#include <chrono>

#include "base/files.h"
#include "base/guard.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "platform/profile.h"

namespace ZUVI {
namespace {

std::filesystem::path File() { return Service<Profile>().folder() / "notifications.json"; }

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(World::Current().clock().wall_time().time_since_epoch())
      .count();
}

}  // namespace

LocalNotifications::LocalNotifications() {
  if (const auto text = ReadWholeFile(File())) {
    scheduled_ = json::Parse<std::vector<LocalNotification>>(*text).value_or(std::vector<LocalNotification>{});
  }
  // What fell due while the game was closed is not shown late: a phone showed it then, and a desktop cannot.
  const std::int64_t now = Now();
  std::erase_if(scheduled_, [now](const LocalNotification& held) { return held.repeat <= 0 && held.fireAt <= now; });
  for (LocalNotification& held : scheduled_) {
    while (held.fireAt <= now) held.fireAt += held.repeat;
  }
  World::Current().On(Phase::Update).Connect(this, [this] { Check(); });
}

void LocalNotifications::Schedule(LocalNotification notification) {
  std::erase_if(scheduled_, [&](const LocalNotification& held) { return held.id == notification.id; });
  scheduled_.push_back(std::move(notification));
  Save();
}

void LocalNotifications::Cancel(int id) { Cancel(id, id + 1); }

void LocalNotifications::Cancel(int first, int end) {
  std::erase_if(scheduled_, [&](const LocalNotification& held) { return held.id >= first && held.id < end; });
  Save();
}

void LocalNotifications::CancelAll() {
  scheduled_.clear();
  Save();
}

void LocalNotifications::Open(const std::string& action) { opened_.push_back(action); }

void LocalNotifications::Check() {
  for (const std::string& action : std::exchange(opened_, {})) {
    if (onOpened) Guard("opening a notification", [&] { onOpened(action); });
  }
  const std::int64_t now = Now();
  std::vector<LocalNotification> due;
  for (auto held = scheduled_.begin(); held != scheduled_.end();) {
    if (held->fireAt > now) {
      ++held;
      continue;
    }
    due.push_back(*held);
    if (held->repeat > 0) {
      // One showing for a stretch of time however long it lasted, as a phone shows only the latest.
      while (held->fireAt <= now) held->fireAt += held->repeat;
      ++held;
    } else {
      held = scheduled_.erase(held);
    }
  }
  // Nothing is written: the next start passes over what fell due in the same way, so the file needs no new times.
  for (const LocalNotification& notification : due) {
    if (onShown) Guard("showing a notification", [&] { onShown(notification); });
  }
}

void LocalNotifications::Save() const {
  if (!WriteWholeFile(File(), json::Serialize(scheduled_))) Log::Warn("The notifications could not be kept");
}

}  // namespace ZUVI
