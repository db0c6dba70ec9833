/*
 * Turns a component's switches and its node's state into callbacks, and hands timed work to the
 * world's scheduler with the component as owner. The node drives creation and the end; in between,
 * each change of switch or activity leads to `Refresh`, which calls back only when liveness flips.
 * Two flags remember whether tasks or calls were ever started, so that stopping can skip the
 * scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tasks/scheduler.h"

namespace ZUVI {
namespace {

// `body` lives in this coroutine's frame, so a lambda's captures last until the inner task ends.
Task RunBody(std::function<Task()> body) { co_await body(); }

Task CallAfter(double seconds, Action call) {
  co_await Seconds(seconds);
  if (call) call();
}

Task CallEvery(double first, double interval, Action call) {
  // Counts from the due time: with interval 2, a call due at 3 but run at 3.1 is next due at 5.
  // After a stall until 8 it is due at 8, so missed calls do not pile up.
  for (double due = GameTime() + first;; due = std::max(due + interval, GameTime())) {
    co_await Seconds(due - GameTime());
    Guard("A repeating call", call);
  }
}

Scheduler& TheScheduler() { return World::Current().scheduler(); }

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Remove() { World::Current().removed_components_.emplace_back(this); }

TaskHandle Component::Start(Task task, std::string_view name) {
  if (finished_ || !node_ || !node_->IsActive()) return {};
  // Set before the task runs to its first wait, or a `StopAllTasks` made in there would do
  // nothing.
  has_tasks_ = true;
  return TheScheduler().Start(*this, std::move(task), Fiber::Kind::Task, name);
}

TaskHandle Component::Start(std::function<Task()> body, std::string_view name) {
  return Start(RunBody(std::move(body)), name);
}

TaskHandle Component::After(double seconds, Action call, std::string_view name) {
  has_calls_ = true;
  return TheScheduler().Start(*this, CallAfter(seconds, std::move(call)), Fiber::Kind::Call, name);
}

TaskHandle Component::Every(double first, double interval, Action call, std::string_view name) {
  has_calls_ = true;
  return TheScheduler().Start(*this, CallEvery(first, interval, std::move(call)), Fiber::Kind::Call, name);
}

void Component::Stop(std::string_view name) {
  if (has_tasks_ || has_calls_) TheScheduler().Stop(*this, name);
}

bool Component::IsRunning(std::string_view name) const { return TheScheduler().IsRunning(*this, name); }

void Component::StopAllTasks() {
  if (std::exchange(has_tasks_, false)) TheScheduler().Stop(*this, Fiber::Kind::Task);
}

void Component::CancelAllCalls() {
  if (std::exchange(has_calls_, false)) TheScheduler().Stop(*this, Fiber::Kind::Call);
}

void Component::Create() {
  if (!std::exchange(created_, true)) Run("OnCreated", &Component::OnCreated);
}

void Component::Refresh() {
  // `created_` comes first: in the constructor `node_` is still null.
  const bool live = created_ && !finished_ && enabled_ && node_->IsActive();
  if (live == live_) return;
  live_ = live;
  if (live) {
    World::Current().Enlist(*this);
    Run("OnEnabled", &Component::OnEnabled);
  } else {
    Run("OnDisabled", &Component::OnDisabled);
  }
}

void Component::Finish() {
  // Being finished makes `Refresh` turn a live component off, so `OnDisabled` precedes
  // `OnDestroyed`. The sweeps come last to catch delayed calls made in those callbacks.
  if (std::exchange(finished_, true)) return;
  Refresh();
  if (created_) Run("OnDestroyed", &Component::OnDestroyed);
  StopAllTasks();
  CancelAllCalls();
}

}  // namespace ZUVI
