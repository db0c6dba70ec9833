/*
 * Keeps handlers by main id and sub id, and passes a message to those of its pair.
 * `TriggerMessage` does so at once, while `QueueMessage` stores a copy that `OnUpdate` triggers
 * later, at most one a frame. A listener tied to an object is skipped once that object is gone.
 */
#include "framework/stores/messaging_system.h"

#include <ranges>

namespace ZUVI {

bool MessagingSystem::Attach(std::int32_t mainId, std::int32_t subId, Key key, Object* target, Handler handler) {
  std::vector<Listener>& listeners = _listenerDict[mainId][subId];
  // Dead listeners go first: a new object at a freed address would otherwise match the old key and
  // be refused.
  std::erase_if(listeners, [](const Listener& listener) { return listener.owned && !listener.target; });
  if (std::ranges::any_of(listeners, [&](const Listener& listener) { return listener.key == key; })) return false;
  listeners.push_back({std::move(key), target, target != nullptr, std::move(handler)});
  return true;
}

bool MessagingSystem::QueueMessage(const MessageBase& message) {
  const auto main = _listenerDict.find(message.Header.MainID);
  if (main == _listenerDict.end() || !main->second.contains(message.Header.AssistantID)) return false;
  queue_.push_back({message.Header, wire::Bytes(message.Data.begin(), message.Data.end())});
  return true;
}

bool MessagingSystem::TriggerMessage(const MessageBase& message) {
  const auto main = _listenerDict.find(message.Header.MainID);
  if (main == _listenerDict.end()) return false;
  const auto sub = main->second.find(message.Header.AssistantID);
  if (sub == main->second.end()) return false;
  // A handler may attach more listeners, so it runs on a copy of the list.
  const std::vector<Listener> listeners = sub->second;
  for (const Listener& listener : std::views::reverse(listeners)) {
    // Checked right before each call, since an earlier handler may have destroyed this target.
    if (listener.handler && (!listener.owned || listener.target)) listener.handler(message);
  }
  return true;
}

void MessagingSystem::OnUpdate() {
  _currentQueueProcessingTime += DeltaTime();
  if (queue_.empty() || _currentQueueProcessingTime <= MaxQueueProcessingTime) return;
  // The remainder carries over: two frames of 0.1 s make 0.2, which sends one message and leaves
  // about 0.033.
  _currentQueueProcessingTime -= MaxQueueProcessingTime;
  const Held held = std::move(queue_.front());
  queue_.pop_front();
  TriggerMessage({held.header, held.body});
}

}  // namespace ZUVI
