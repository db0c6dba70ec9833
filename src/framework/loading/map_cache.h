// Loads resources of one type, and keeps those that were asked for ahead of their use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/world.h"
#include "framework/loading/loader.h"

namespace ZUVI {

/// A service for each `T`.
template <class T>
class MapCache : public Object {
 public:
  /// Asks the loader; it neither reads nor fills the cache.
  template <class Done>
  static void Get(std::string_view key, const Object* owner, Done onCompleted) {
    Loader::Instance().LoadAsync<T>(key, owner, std::move(onCompleted));
  }

  /// Preloads `key`. Keys load one at a time, the most recently added first.
  void Add(const std::string& key) {
    if (state_ == LoadState::Stop) return;
    if (!key.empty() && key != loading_) {
      std::erase(waiting_, key);
      waiting_.push_back(key);
    }
    if (state_ == LoadState::CanLoad) Load();
  }

  /// Drops everything, a load under way too, and takes no keys until `StartCache`.
  void ReleaseCache() {
    loaded_.clear();
    waiting_.clear();
    loading_.clear();
    run_ = std::make_unique<Object>();
    state_ = LoadState::Stop;
  }
  void StartCache() {
    ReleaseCache();
    state_ = LoadState::CanLoad;
  }

  std::size_t CountNeedToLoad() const { return waiting_.size(); }
  /// A key that could not be loaded counts too.
  std::size_t CountLoaded() const { return loaded_.size(); }

 private:
  enum class LoadState { CanLoad, InLoad, Stop };

  void Load() {
    const auto is_cached = [this](const std::string& key) { return loaded_.contains(key) && loaded_[key]; };
    while (!waiting_.empty() && is_cached(waiting_.back())) waiting_.pop_back();
    if (waiting_.empty()) return;
    loading_ = waiting_.back();
    state_ = LoadState::InLoad;
    Get(loading_, run_.get(), [this](std::shared_ptr<const T> data) {
      std::erase(waiting_, loading_);
      loaded_[std::exchange(loading_, {})] = std::move(data);
      state_ = LoadState::CanLoad;
      Load();
    });
  }

  std::map<std::string, std::shared_ptr<const T>> loaded_;
  std::vector<std::string> waiting_;
  std::string loading_;
  std::unique_ptr<Object> run_ = std::make_unique<Object>();  ///< Owns the load under way.
  LoadState state_ = LoadState::CanLoad;
};

}  // namespace ZUVI
