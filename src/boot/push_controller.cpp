/*
 * Turns reminders into the phone's local notifications and shows inside the game those that fall
 * due while it runs. Fetch hands the web service's answer to ConverData, which fills mapData, and
 * each message then comes back through an event to ScheduleOffline, which numbers it from a
 * counter in the key-value store. The client's own reminders skip that counter: ScheduleOwn gives
 * them fixed ids, so a new one can replace the old. StartPushService connects the other end, where
 * a shown reminder is held until the lobby is clear and an opened one passes its action to the
 * deep links.
 */
#include "boot/push_controller.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "boot/deep_link_controller.h"
#include "boot/tracking.h"
#include "engine/scene/world.h"
#include "framework/language/tr.h"
#include "framework/loading/loading_logic.h"
#include "framework/notices/notify_manager.h"
#include "net/web/web_service.h"
#include "platform/key_value_store.h"
#include "platform/local_notifications.h"
#include "platform/profile.h"
#include "platform/settings.h"

namespace ZUVI {
namespace {

// The highest id that ScheduleOffline has handed out. It is kept in the store so that ConverData
// can cancel those notifications even after a restart, and it goes back to 0 once they are
// cancelled.
constexpr char kMaxId[] = "max_id_push";
constexpr std::int64_t kMinute = 60'000;
/// A reminder this close is not worth a notification.
constexpr std::int64_t kSoonest = 5'000;
/// The lucky wheel's daily reminder, on the phone's clock.
constexpr int kWheelReminderHour = 8;

struct JSONPushParams {
  int Action = 0;
  std::vector<std::string> Param{};
};
BOOST_DESCRIBE_STRUCT(JSONPushParams, (), (Action, Param))

struct JSONLocalPush {
  // Both are flat lists of code, text, code, text, which ByLanguage pairs up.
  std::vector<std::string> Content{}, Title{};
  float DelayRepeat = 0;
  std::string TimeShow{};
  std::vector<JSONPushParams> Params{};
};
BOOST_DESCRIBE_STRUCT(JSONLocalPush, (), (Content, Title, DelayRepeat, TimeShow, Params))

struct JSONGetLocalPush {
  // ConverData takes the schedule only when this is 1.
  int Result = 0;
  std::vector<JSONLocalPush> Data{};
};
BOOST_DESCRIBE_STRUCT(JSONGetLocalPush, (), (Result, Data))

struct PushDataSave {
  // The MD5 keys that ConverData has recorded, each held once.
  std::vector<std::string> schedule{};
};
BOOST_DESCRIBE_STRUCT(PushDataSave, (), (schedule))

std::filesystem::path ScheduleFile() { return Service<Profile>().folder() / "push"; }

// In the same unit as timeShow, so that the two can be subtracted.
std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(World::Current().clock().wall_time().time_since_epoch())
      .count();
}

/// Alternating codes and texts; a pair counts only when both are there, and the first of a code wins.
std::map<std::string, std::string> ByLanguage(const std::vector<std::string>& pairs) {
  std::map<std::string, std::string> texts;
  // The bound leaves out a last code without a text: "en", "Hi", "vi" yields only en. Writing it
  // as i + 1 also keeps an empty list from wrapping the unsigned size, as size() - 1 would.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    if (!pairs[i].empty() && !pairs[i + 1].empty()) texts.emplace(pairs[i], pairs[i + 1]);
  }
  return texts;
}

LocalNotifications& Notifications() { return Service<LocalNotifications>(); }

}  // namespace

std::optional<std::int64_t> ParsePushTime(std::string_view text) {
  std::tm parts{};
  std::istringstream in{std::string(Trim(text))};
  in >> std::get_time(&parts, "%d/%m/%Y %H:%M:%S");
  // Only white space may follow the time, so "01/02/2024 08:00:00 x" is refused. The failure test
  // comes first because std::ws can itself set the fail bit when the text is already used up.
  if (in.fail() || (in >> std::ws, !in.eof())) return std::nullopt;
  // The portal writes the phone's own clock time; the daylight-saving rule of that date decides the offset.
  parts.tm_isdst = -1;
  const std::time_t at = std::mktime(&parts);
  if (at == static_cast<std::time_t>(-1)) return std::nullopt;
  // Widened before the multiplication, so that the milliseconds are counted in 64 bits whatever
  // the width of time_t.
  return static_cast<std::int64_t>(at) * 1000;
}

// Builds today's time at that hour first and moves on a day only if it is not after now. With hour
// 8, a call at 07:59:30 gives 08:00 today, and a call at 08:00:00 exactly gives 08:00 tomorrow.
std::int64_t NextLocalTime(std::int64_t nowMs, int hour) {
  const std::time_t now = static_cast<std::time_t>(nowMs / 1000);
  std::tm parts{};
  localtime_r(&now, &parts);
  parts.tm_hour = hour;
  parts.tm_min = 0;
  parts.tm_sec = 0;
  // localtime_r filled in the daylight-saving flag of this moment, which may not hold at the
  // target hour; -1 lets mktime work it out.
  parts.tm_isdst = -1;
  std::time_t at = std::mktime(&parts);
  if (static_cast<std::int64_t>(at) * 1000 <= nowMs) {
    // Tomorrow's, counted on the calendar so that a change of daylight saving keeps the hour.
    localtime_r(&now, &parts);
    // mktime carries a day past the end of the month, so 31 January becomes day 32 and then 1
    // February.
    parts.tm_mday += 1;
    parts.tm_hour = hour;
    parts.tm_min = 0;
    parts.tm_sec = 0;
    parts.tm_isdst = -1;
    at = std::mktime(&parts);
  }
  return static_cast<std::int64_t>(at) * 1000;
}

// The map is emptied before the answer is parsed, so a refused answer leaves no messages to
// schedule. The notifications already set are cancelled only after the answer has been accepted,
// so a bad one leaves them standing.
void PushModel::ConverData(const std::string& answer) {
  mapData.clear();
  const auto parsed = json::Parse<JSONGetLocalPush>(answer);
  if (!parsed || parsed->Result != 1) return;
  KeyValueStore& store = Service<KeyValueStore>();
  if (const int handedOut = store.GetInt(kMaxId); handedOut > 0) {
    // Ids were handed out from 1 up to the counter; a counter of 5 gives Cancel(1, 6). The counter
    // must restart together with this, as the new messages take the same ids again.
    Notifications().Cancel(1, handedOut + 1);
    store.SetInt(kMaxId, 0);
  }
  // A file that is absent or does not parse counts as an empty schedule.
  PushDataSave saved = json::Parse<PushDataSave>(ReadWholeFile(ScheduleFile()).value_or("")).value_or(PushDataSave());
  for (const JSONLocalPush& entry : parsed->Data) {
    std::string all;
    for (const std::string& text : entry.Content) all += text;
    const std::optional<std::int64_t> at = ParsePushTime(entry.TimeShow);
    if (all.empty() || !at) continue;
    // The key covers the codes and texts of the content and the time as it was written, but not
    // the title. Two entries that agree in these share one place in mapData, and the later one
    // replaces the earlier.
    const std::string key = MD5String(all + entry.TimeShow);
    OneDataPush message{.content = ByLanguage(entry.Content),
                        .timeShow = *at,
                        .title = ByLanguage(entry.Title),
                        .timeRepeat = entry.DelayRepeat};
    // Action 0 is none; its parameters go up to the first empty one.
    if (!entry.Params.empty() && entry.Params.front().Action != 0) {
      message.param["action"] = std::to_string(entry.Params.front().Action);
      for (std::size_t i = 0; i < entry.Params.front().Param.size(); ++i) {
        // Numbering starts at 1 and stops at the gap: "A", "B", "", "C" gives param_1 = A and
        // param_2 = B, and C is dropped.
        if (entry.Params.front().Param[i].empty()) break;
        message.param[fmt::format("param_{}", i + 1)] = entry.Params.front().Param[i];
      }
    }
    mapData[key] = std::move(message);
    if (std::ranges::find(saved.schedule, key) == saved.schedule.end()) saved.schedule.push_back(key);
  }
  // A failed write costs only the record; mapData is already filled, and Fetch goes on to schedule
  // from it.
  if (!WriteWholeFile(ScheduleFile(), json::Serialize(saved))) Log::Warn("The push schedule could not be kept");
}

PushController::PushController() {
  AddEvent(KeyAction::Push_CallAPIGetLocalMessage, &PushController::Fetch);
  AddEvent(KeyAction::Push_ScheduleOneMessageOffline, &PushController::ScheduleOffline);
  // The desktop has no push service of its own, so a remote delivery is the same notification, kept here.
  AddEvent(KeyAction::Push_ScheduleOneMessage, &PushController::ScheduleOffline);
  AddEvent(KeyAction::Push_TestPushLocal, [] {
    Notifications().Schedule({.id = 1,
                              .fireAt = Now() + 30'000,
                              .title = "Test",
                              .text = "Test Message",
                              .action = R"({"action":"3401","param_1":"TESTCODE"})"});
  });
  AddEvent(KeyAction::Push_TestPushLocalOffline, [] {
    Notifications().Schedule({.id = 1,
                              .fireAt = Now() + 5'000,
                              .title = "testActionlocal",
                              .text = "contentActionlocal",
                              .action = "dataActionLocal"});
  });
  AddEvent(KeyAction::Push_PushGetReward, [this](double unixSeconds) {
    // Cut to whole milliseconds after the multiplication, so that 1.5 seconds gives 1500 and not
    // 1000.
    const auto at = static_cast<std::int64_t>(unixSeconds * 1000);
    KeyValueStore& store = Service<KeyValueStore>();
    // The stored time makes a repeated event for the same moment do nothing, across restarts too.
    // Another time cancels the old notification and takes over its id.
    if (store.GetString("ID_PUSH_GETREWARD") == std::to_string(at)) return;
    Notifications().Cancel(PushModel::ID_PUSH_GETREWARD);
    store.SetString("ID_PUSH_GETREWARD", std::to_string(at));
    ScheduleOwn(PushModel::ID_PUSH_GETREWARD, at, "key_push_get_reward_content", "key_push_get_reward_title");
  });
  AddEvent(KeyAction::Push_PushOff3Day, [this](double unixSeconds) {
    // The exchange returns the old flag, so the first event passes and later ones in the same
    // process stop here. The flag is not stored, so a restart lets one through again.
    if (std::exchange(PushModel::isDonePush3Day, true)) return;
    Notifications().Cancel(PushModel::ID_PUSH_OFF_3_DAY);
    ScheduleOwn(PushModel::ID_PUSH_OFF_3_DAY, static_cast<std::int64_t>(unixSeconds * 1000),
                "key_push_off_3day_content", "key_push_off_3day_title");
  });
  AddEvent(KeyAction::Push_PushOff7Day, [this](double unixSeconds) {
    if (std::exchange(PushModel::isDonePush7Day, true)) return;
    Notifications().Cancel(PushModel::ID_PUSH_OFF_7_DAY);
    ScheduleOwn(PushModel::ID_PUSH_OFF_7_DAY, static_cast<std::int64_t>(unixSeconds * 1000),
                "key_push_off_7day_content", "key_push_off_7day_title");
  });
  AddEvent(KeyAction::Push_PushVQNT, [this] {
    // Until the hour has passed, each event works out the same moment and stops at the comparison
    // with the stored one.
    const std::int64_t at = NextLocalTime(Now(), kWheelReminderHour);
    KeyValueStore& store = Service<KeyValueStore>();
    if (store.GetString("ID_PUSH_VQNT") == std::to_string(at)) return;
    Notifications().Cancel(PushModel::ID_PUSH_VQNT);
    store.SetString("ID_PUSH_VQNT", std::to_string(at));
    ScheduleOwn(PushModel::ID_PUSH_VQNT, at, "key_push_VQNT_content", "key_push_VQNT_title");
  });
}

void PushController::Fetch() {
  WebService::Instance().GetLocalPush().WhenDone(this, [this](const WebCall& call) {
    // A failed call leaves mapData and the notifications already set as they were.
    if (!call.error().empty()) return;
    model_.ConverData(call.text());
    for (const auto& [key, message] : model_.mapData) Notify(KeyAction::Push_ScheduleOneMessageOffline, message);
  });
}

// Uses only the texts under "en"; a message without English content is dropped. These checks come
// before the counter is raised, so a dropped message uses up no id.
void PushController::ScheduleOffline(const OneDataPush& message) {
  const auto text = message.content.find("en");
  if (text == message.content.end() || text->second.empty()) return;
  const std::int64_t delay = message.timeShow - Now();
  if (delay <= 0) return;
  const auto title = message.title.find("en");
  KeyValueStore& store = Service<KeyValueStore>();
  const int id = store.GetInt(kMaxId) + 1;
  store.SetInt(kMaxId, id);
  json::Object action;
  for (const auto& [name, value] : message.param) action[name] = value;
  // A repeat shorter than a minute is a minute, as a phone's schedule counts them.
  const std::int64_t repeat = static_cast<std::int64_t>(message.timeRepeat) * kMinute;
  // A message without an English title goes out under "ZUVI", and one without parameters carries
  // an empty action instead of an empty JSON object.
  Notifications().Schedule({.id = id,
                            .fireAt = message.timeShow,
                            .repeat = repeat,
                            .title = title != message.title.end() ? title->second : "ZUVI",
                            .text = text->second,
                            .action = action.empty() ? "" : json::SerializeValue(action)});
}

void PushController::ScheduleOwn(int id, std::int64_t at, std::string_view contentKey, std::string_view titleKey) {
  // The moment must lie more than five seconds ahead; exactly five is refused.
  if (at <= Now() + kSoonest) return;
  Notifications().Schedule({.id = id, .fireAt = at, .title = Tr(titleKey), .text = Tr(contentKey)});
}

namespace {

// A reminder that falls due while a game is played waits for the lobby: its toast over a table, a board or the reels
// would lie over their play.
constexpr std::array<std::string_view, 2> kLobbyScenes{"NewLobby", "Scenes/LobbyScene"};

bool IsLobby(std::string_view scene) { return std::ranges::find(kLobbyScenes, scene) != kLobbyScenes.end(); }

// An Object so that its address can stand as the receiver in scene_loaded's connections.
struct HeldReminders : Object {
  std::vector<std::string> texts;
};

HeldReminders& Held() {
  static HeldReminders held;
  return held;
}

constexpr double kLoadingLook = 0.5;  ///< How often the held reminders look whether the lobby's loading has gone.

// While the loading overlay is up, this puts itself off by half a second at a time and leaves the
// list untouched.
void ShowHeld() {
  // The lobby comes in under its loading overlay: the reminders wait for it to go, not to lie over the bar.
  const Loading_Logic* loading = Loading_Logic::Find();
  if (loading && (loading->isLoadding() || loading->ui())) {
    NotifyManager::Instance().After(kLoadingLook, ShowHeld);
    return;
  }
  // The list is emptied before the first text is shown, so the loop runs over its own copy and a
  // reminder arriving meanwhile starts a new list.
  for (const std::string& waiting : std::exchange(Held().texts, {})) ShowNotify(waiting);
}

// Shows at once only in the lobby with nothing held. If others are still waiting there, the new
// text joins them, which keeps the order of arrival.
void ShowReminder(const std::string& text) {
  World& world = World::Current();
  if (IsLobby(world.scene().name()) && Held().texts.empty()) return ShowNotify(text);
  Held().texts.push_back(text);
  // One connection serves all held reminders. It stays after they are shown, and a later lobby
  // with none held just runs an empty loop.
  if (IsLobby(world.scene().name()) || world.scene_loaded.IsConnected(&Held())) return;
  world.scene_loaded.Connect(&Held(), [](const std::string& name) {
    if (IsLobby(name)) ShowHeld();
  });
}

}  // namespace

void StartPushService() {
  LocalNotifications& notifications = Notifications();
  notifications.onShown = [](const LocalNotification& shown) { ShowReminder(shown.title + ": " + shown.text); };
  notifications.onOpened = [](const std::string& action) {
    Tracking::LogEvent("QELO_OPEN_PUSH", std::nullopt, "Action", action);
    DeepLinkModel::Instance().AddAcctionFromPush(action);
  };
  // A game opened from a notification is told so once, as a phone tells it.
  static bool opened = false;
  const std::string injected = Service<Settings>().Get("device.notification");
  // Both callbacks are set above before this opens the injected action. An empty setting does not
  // use up the single opening, as the flag is exchanged only when there is an action.
  if (!injected.empty() && !std::exchange(opened, true)) notifications.Open(injected);
}

}  // namespace ZUVI
