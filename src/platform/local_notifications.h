// The phone's local notifications, on a desktop: a schedule kept in the profile, shown as notices in the window
// when they fall due while the game runs, and never while it is closed. `Service<LocalNotifications>()`.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/object.h"

namespace ZUVI {

struct LocalNotification {
  int id = 0;
  std::int64_t fireAt = 0;  ///< Unix milliseconds.
  std::int64_t repeat = 0;  ///< Milliseconds; 0 shows it once.
  std::string title, text;
  std::string action;  ///< What an opening of it carries; empty for none.
};
BOOST_DESCRIBE_STRUCT(LocalNotification, (), (id, fireAt, repeat, title, text, action))

class LocalNotifications : public Object {
 public:
  LocalNotifications();

  /// Replaces one of the same id.
  void Schedule(LocalNotification notification);
  void Cancel(int id);
  /// From `first` up to `end`, not including it.
  void Cancel(int first, int end);
  void CancelAll();
  const std::vector<LocalNotification>& scheduled() const { return scheduled_; }

  /// Called with each notification as it falls due; the app shows it.
  std::function<void(const LocalNotification&)> onShown;
  /// Opens a notification as a tap on it would, in a later frame.
  void Open(const std::string& action);
  std::function<void(const std::string&)> onOpened;

 private:
  void Check();
  void Save() const;

  std::vector<LocalNotification> scheduled_;
  std::vector<std::string> opened_;
};

}  // namespace ZUVI
