// Reminders: the web service's schedule and the client's own, turned into the phone's local notifications.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "framework/notify/controller.h"

namespace ZUVI {

struct OneDataPush {
  std::map<std::string, std::string> content;  ///< By language code.
  std::int64_t timeShow = 0;                   ///< Unix milliseconds.
  std::map<std::string, std::string> param;    ///< "action", "param_1", ...
  std::map<std::string, std::string> title;
  float timeRepeat = 0;  ///< Minutes; 0 shows it once.
};

class PushModel {
 public:
  static constexpr int ID_PUSH_GETREWARD = 1000;
  static constexpr int ID_PUSH_OFF_3_DAY = 1001;
  static constexpr int ID_PUSH_OFF_7_DAY = 1002;
  static constexpr int ID_PUSH_VQNT = 1003;
  static inline bool isDonePush3Day = false;
  static inline bool isDonePush7Day = false;

  /// By message key; rebuilt from each schedule.
  std::map<std::string, OneDataPush> mapData;

  /// Reads the web service's schedule; the messages that were taken before are left out.
  void ConverData(const std::string& answer);
};

/// "dd/MM/yyyy HH:mm:ss" on the phone's clock as Unix milliseconds; nothing when it is not that.
std::optional<std::int64_t> ParsePushTime(std::string_view text);
/// The next `hour` o'clock on the phone's clock after `nowMs`, as Unix milliseconds: today's, or tomorrow's once it
/// has passed.
std::int64_t NextLocalTime(std::int64_t nowMs, int hour);

class PushController : public Controller {
 public:
  PushController();

 private:
  void Fetch();
  void ScheduleOffline(const OneDataPush& message);
  /// The client's own reminder with a fixed id, from two language keys.
  void ScheduleOwn(int id, std::int64_t at, std::string_view contentKey, std::string_view titleKey);

  PushModel model_;
};

/// Shows the notifications that fall due while the game runs, and hands an opened one's action on.
void StartPushService();

}  // namespace ZUVI
