/*
 * Looks an id up among the scene's own templates first, then passes it to the virtual Fetch, which
 * searches Resources at once or from the main-thread queue; web requests go to DownloadFromWeb.
 */
#include "framework/loading/loader.h"

#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "framework/do_main_thread.h"
#include "framework/loading/object_container.h"
#include "framework/loading/web_download.h"

namespace ZUVI {

Loader& Loader::Instance() { return Service<Loader>(); }

void Loader::Fetch(std::type_index type, const std::string& id, Timing timing, Answer answer) {
  Action load = [type, id, answer = std::move(answer)] {
    std::shared_ptr<const void> loaded;
    // `loaded` stays null when the lookup throws, so the caller is still answered.
    Guard("Loading a resource", [&] { loaded = Service<Resources>().Find(type, id, {}); });
    answer(std::move(loaded));
  };
  if (timing == Timing::AtOnce) return load();
  Service<DoMainThread>().Post(std::move(load));
}

void Loader::Download(std::type_index type, const std::string& link, const std::string& digest, Answer answer) {
  DownloadFromWeb(type, link, digest, std::move(answer));
}

Loader::Answer Loader::Guarded(const Object* owner, Answer answer) {
  return Owned(owner, [answer = std::move(answer)](std::shared_ptr<const void> loaded) {
    Guard("A load's callback", [&] { answer(std::move(loaded)); });
  });
}

void Loader::Request(std::type_index type, const std::string& id, Timing timing, Answer answer) {
  if (id.empty()) return answer(nullptr);
  if (auto saved = ObjectContainer::GetObjectSave(id))
    return answer(type == typeid(Prefab) ? std::move(saved) : nullptr);
  Fetch(type, id, timing, std::move(answer));
}

}  // namespace ZUVI
