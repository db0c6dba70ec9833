// Opens a card, table or slot game without the host's lobby: it signs in to the portal's web API with an account's
// name and password and hands the admission to the launcher, as a tile of the lobby does with the host's session.
//   <node script="XarnDirectLaunch" user="lan" password="secret" game="40"/>
#include "base/log.h"
#include "engine/content/markup.h"
#include "engine/content/script.h"
#include "launcher/xarn_app_manager.h"
#include "net/author_manager.h"
#include "xarn/xarn.h"

namespace ZUVI {

class XarnDirectLaunch : public Component {
 public:
  void Read(const Markup& markup) {
    user_ = markup.String("user");
    password_ = markup.String("password");
    game_ = markup.Int("game", static_cast<int>(XarnGameType::TienLen));
  }

 private:
  void OnStarted() override {
    XarnAppManager& launcher = XarnAppManager::Instance();
    launcher.Prepare(static_cast<XarnGameType>(game_));
    AuthorManager::Instance().Username = user_;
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
};

ZUVI_SCRIPT(XarnDirectLaunch)

}  // namespace ZUVI
