/*
 * Turns requests for a scene into a change at the end of a frame. Load and LoadAsync only record a
 * pending state, which the handles they return share; Advance, connected to Phase::EndOfFrame,
 * builds the scene and hands it to the world. A new request first abandons the unfinished one, so
 * at most one load is pending.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "base/log.h"
#include "engine/render/decoding_thread.h"
#include "engine/scene/world.h"

namespace ZUVI {

float SceneLoad::progress() const { return IsDone() ? 1 : state_->built ? 0.9f : 0; }

bool SceneLoad::IsDone() const { return !state_ || state_->done; }

void SceneLoad::Hold(bool held) const {
  if (state_) state_->held = held;
}

Scenes::Scenes() { World::Current().On(Phase::EndOfFrame).Connect(this, &Scenes::Advance); }

Scenes::~Scenes() { Abandon(); }

SceneLoad Scenes::Load(std::string name) {
  // The returned handle is a copy, but it shares its state with pending_, so the flag reaches
  // Advance.
  LoadAsync(std::move(name)).state_->immediate = true;
  return pending_;
}

SceneLoad Scenes::Load(int index) { return Load(build_order_.at(index)); }

SceneLoad Scenes::LoadAsync(std::string name) {
  Abandon();
  pending_.state_ = std::make_shared<SceneLoad::State>(SceneLoad::State{.name = std::move(name)});
  return pending_;
}

const std::string& Scenes::current() const { return SceneRoot().name(); }

int Scenes::current_index() const {
  const auto place = std::ranges::find(build_order_, current());
  return place == build_order_.end() ? -1 : static_cast<int>(place - build_order_.begin());
}

void Scenes::Advance() {
  if (pending_.IsDone()) return;
  const std::shared_ptr<SceneLoad::State> load = pending_.state_;

  if (!load->built) {
    HoldDecodingAhead();
    try {
      load->built = source_(load->name);
      if (!load->built) throw std::runtime_error("there is no such scene");
    } catch (const std::exception& failure) {
      Log::Error("Scene \"{}\" did not load: {}", load->name, failure.what());
      return Abandon();
    }
    load->built->SetName(load->name);
    if (!load->immediate) return;
  }
  if (load->held) return;
  // Set before the replacement, whose callbacks may ask for another scene: Abandon then leaves
  // this load alone instead of marking it failed.
  load->done = true;
  HoldDecodingAhead();
  World::Current().ReplaceScene(std::move(load->built));
}

void Scenes::Abandon() {
  if (pending_.IsDone()) return;
  pending_.state_->done = pending_.state_->failed = true;
  pending_.state_->built.reset();
}

}  // namespace ZUVI
