/*
 * Keeps a signal's listeners in a heap block apart from the signal, so that a listener can change
 * or even destroy the signal while Call walks the list. Ending a connection only clears the slot's
 * owner; the slot itself is erased later, when no emission is running. The count of running
 * emissions, nested ones included, decides when slots may be erased and who deletes the block.
 */
#include "base/signal.h"

#include <algorithm>

namespace ZUVI {

/// Outlives its signal while an emission is still walking it.
struct SignalBase::Slots {
  void DropEnded() {
    if (emissions == 0) std::erase_if(list, [](const auto& slot) { return !slot->owner; });
  }

  std::vector<std::unique_ptr<Slot>> list;
  int emissions = 0;
  bool orphaned = false;
};

SignalBase::SignalBase(SignalBase&& other) noexcept : slots_(std::exchange(other.slots_, nullptr)) {}

SignalBase& SignalBase::operator=(SignalBase&& other) noexcept {
  // Taking the other list first lets a self-move keep its list. The old list ends with `replaced`,
  // whose destructor spares it during an emission.
  SignalBase replaced(std::move(other));
  std::swap(slots_, replaced.slots_);
  return *this;
}

SignalBase::~SignalBase() {
  if (!slots_) return;
  slots_->orphaned = true;
  if (slots_->emissions == 0) delete slots_;
}

void SignalBase::Disconnect(const Object* owner) {
  if (!slots_) return;
  for (const auto& slot : slots_->list) {
    if (slot->owner == owner) slot->owner = nullptr;
  }
  slots_->DropEnded();
}

void SignalBase::DisconnectAll() {
  if (!slots_) return;
  for (const auto& slot : slots_->list) slot->owner = nullptr;
  slots_->DropEnded();
}

bool SignalBase::IsConnected(const Object* owner) const {
  return slots_ && std::ranges::any_of(slots_->list, [&](const auto& slot) { return slot->owner == owner; });
}

bool SignalBase::HasListeners() const {
  return slots_ && std::ranges::any_of(slots_->list, [](const auto& slot) { return bool(slot->owner); });
}

void SignalBase::Add(const Object* owner, Slot* adopted) {
  // Owned before the check, so the throw below frees the slot.
  std::unique_ptr<Slot> slot(adopted);
  if (!owner) throw std::logic_error("a listener needs an owner");
  slot->owner = owner;
  if (!slots_) slots_ = new Slots;
  slots_->DropEnded();
  slots_->list.push_back(std::move(slot));
}

void SignalBase::Call(void (*invoke)(Slot&, void*), void* context) const {
  Slots* const slots = slots_;
  if (!slots) return;

  ++slots->emissions;
  // With `count` fixed at 3, a listener added at index 3 during the walk waits for the next
  // emission.
  for (std::size_t i = 0, count = slots->list.size(); i < count && !slots->orphaned; ++i) {
    Slot& slot = *slots->list[i];
    if (!slot.owner) continue;
    try {
      invoke(slot, context);
    } catch (...) {
      LogCaught("A listener", slot.owner.get());
    }
  }
  --slots->emissions;

  if (!slots->orphaned) {
    slots->DropEnded();
  } else if (slots->emissions == 0) {
    delete slots;
  }
}

}  // namespace ZUVI
