// Hands server messages to the listeners of their id: at once, or queued and paced at one every sixth of a second.
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "framework/singleton.h"
#include "net/wire/frame.h"

namespace ZUVI {

class MessagingSystem : public Singleton<MessagingSystem> {
 public:
  using Handler = std::function<void(const MessageBase&)>;
  /// The pace of the queue: a message leaves once this much time has been saved up.
  static constexpr float MaxQueueProcessingTime = 0.16667f;

  /// False when `method` of `target` already listens to that id. The listener ends with its target.
  template <class T>
  bool AttachListener(std::int32_t mainId, std::int32_t subId, T& target, void (T::*method)(const MessageBase&)) {
    return Attach(mainId, subId, Identity(&target, method), &target,
                  [&target, method](const MessageBase& message) { (target.*method)(message); });
  }
  bool AttachListener(std::int32_t mainId, std::int32_t subId, void (*function)(const MessageBase&)) {
    return Attach(mainId, subId, Identity(nullptr, function), nullptr, function);
  }

  /// Keeps a copy of the message, body and all, for a later frame. False when nobody listens to its id.
  bool QueueMessage(const MessageBase& message);
  /// Calls the listeners of its id, the newest first. False when nobody listens to it.
  bool TriggerMessage(const MessageBase& message);

  std::size_t Queued() const { return queue_.size(); }

 protected:
  void OnUpdate() override;

 private:
  using Key = std::vector<std::uint8_t>;
  struct Listener {
    Key key;
    Ref<Object> target;
    bool owned = false;
    Handler handler;
  };
  struct Held {
    MessageHeader header;
    wire::Bytes body;
  };

  template <class... Parts>
  static Key Identity(const Parts&... parts) {
    Key key;
    (..., [&] {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(&parts);
      key.insert(key.end(), bytes, bytes + sizeof(parts));
    }());
    return key;
  }
  bool Attach(std::int32_t mainId, std::int32_t subId, Key key, Object* target, Handler handler);

  std::map<std::int32_t, std::map<std::int32_t, std::vector<Listener>>> _listenerDict;
  std::deque<Held> queue_;
  float _currentQueueProcessingTime = 0;
};

}  // namespace ZUVI
