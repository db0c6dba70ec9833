#include "app/services.h"

#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/install.h"

namespace ZUVI {

void StartServices(World& world) { InstallFramework(); }
#include "platform/desktop/beast_websockets.h"
#include "platform/desktop/curl_http.h"

namespace ZUVI {

void StartServices(World& world) {
  world.Provide<Http>(MakeCurlHttp());
  world.Provide<WebSockets>(MakeBeastWebSockets());
}

}  // namespace ZUVI
