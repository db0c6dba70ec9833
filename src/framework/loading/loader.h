// Where templates, sounds and web pictures come from.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "base/object.h"
#include "framework/loading/key_loader.h"
#include "framework/loading/key_res_duv_ez.h"
#include "framework/loading/key_res_lobby.h"

namespace ZUVI {

/// A service. Each request answers `done(std::shared_ptr<const T>)`, with null on failure, unless `owner` is gone by
/// then. The scene's `ObjectContainer` is asked first and answers at once.
///
/// This class serves what is in the open content, and downloads pictures and data by address. Start-up replaces it,
/// through `World::Provide<Loader>`, by one that also knows the resource table and the bundles.
class Loader : public Object {
 public:
  static Loader& Instance();

  /// Answers inside the call where it can.
  template <class T, class Done>
  void Load(std::string_view id, const Object* owner, Done done) {
    Request(typeid(T), std::string(id), Timing::AtOnce, Erase<T>(owner, std::move(done)));
  }
  /// Answers from a queue, after the call has returned.
  template <class T, class Done>
  void LoadAsync(std::string_view id, const Object* owner, Done done) {
    Request(typeid(T), std::string(id), Timing::Queued, Erase<T>(owner, std::move(done)));
  }
  /// A `Picture` or `RawData` from the web, kept under `digest`. An empty link or digest is never answered.
  template <class T, class Done>
  void DownloadRuntime(const std::string& link, const std::string& digest, const Object* owner, Done done) {
    if (!link.empty() && !digest.empty()) Download(typeid(T), link, digest, Erase<T>(owner, std::move(done)));
  }

 protected:
  enum class Timing { AtOnce, Queued };
  /// Takes an object of the type that was asked for, or null. It checks its owner, and logs what it throws.
  using Answer = std::function<void(std::shared_ptr<const void>)>;

  virtual void Fetch(std::type_index type, const std::string& id, Timing timing, Answer answer);
  virtual void Download(std::type_index type, const std::string& link, const std::string& digest, Answer answer);

 private:
  template <class T, class Done>
  static Answer Erase(const Object* owner, Done done) {
    return Guarded(owner, [done = std::move(done)](std::shared_ptr<const void> loaded) mutable {
      done(std::static_pointer_cast<const T>(std::move(loaded)));
    });
  }
  static Answer Guarded(const Object* owner, Answer answer);
  void Request(std::type_index type, const std::string& id, Timing timing, Answer answer);
};

}  // namespace ZUVI
