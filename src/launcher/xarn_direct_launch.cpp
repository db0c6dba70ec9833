// Opens a card, table or slot game without the host's lobby: it signs in to the portal's web API with an account's
// name and password and hands the admission to the launcher, as a tile of the lobby does with the host's session.
// Offline, a slot game plays without any server: the adapter answers its login and spins from recorded results.
//   <node script="XarnDirectLaunch" user="lan" password="secret" game="40"/>
//   <node script="XarnDirectLaunch" offline="true" game="411"/>
#include "base/log.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "launcher/xarn_app_manager.h"
#include "net/author_manager.h"
#include "xarn/offline/offline_socket.h"
#include "xarn/xarn.h"

namespace ZUVI {

class XarnDirectLaunch : public Component {
 public:
  void Read(const Markup& markup) {
    user_ = markup.String("user");
    password_ = markup.String("password");
    game_ = markup.Int("game", static_cast<int>(XarnGameType::TienLen));
    offline_ = markup.Bool("offline", false);
  }

 private:
  void OnStarted() override {
    XarnAppManager& launcher = XarnAppManager::Instance();
    launcher.Prepare(static_cast<XarnGameType>(game_));
    AuthorManager::Instance().Username = user_;
    if (offline_) {
      const XARN::XarnJSONGetFlashVarGameViaGameIdData admission{.ws = {.IP = "offline", .Port = "0"},
                                                                 .userid = XARN::XarnOfflineUserManager::kUserId};
      if (!launcher.Enter(admission, XARN::XarnSocketType::Offline)) Log::Error("The offline launch could not start");
      return;
    }
    XARN::XarnWebService::Instance().LoginApi(
        *this,
        [](const std::optional<XARN::XarnJSONLoginApi>& answer) {
          if (!answer || answer->Result != 1 || !answer->Data) return Log::Error("The direct launch could not sign in");
          if (!XarnAppManager::Instance().Enter(*answer->Data))
            Log::Error("The direct launch got no address to connect to");
        },
        user_, password_);
  }

  std::string user_;
  std::string password_;
  int game_ = 0;
  bool offline_ = false;
};

ZUVI_SCRIPT(XarnDirectLaunch)

}  // namespace ZUVI
