// Registration: the availability checks and the account that "RegisterApi" makes.
#include "sandbox/account/captchas.h"
#include "sandbox/account/player_faces.h"
#include "sandbox/web/portal.h"

namespace ZUVI::sandbox {
namespace {

constexpr std::size_t kShortestName = 3;

}  // namespace

class Registration : public Feature {
 public:
  explicit Registration(Sandbox& sandbox) : Feature(sandbox), accounts_(Use<Accounts>()) {
    Portal& portal = Use<Portal>();
    portal.OpenApi("CheckNickName", [this](const ApiCall& call) {
      const std::string name = call.Text("username");
      if (name.size() < kShortestName) throw ApiRefusal{"The user name is too short."};
      if (accounts_.FindByName(name)) throw ApiRefusal{"This user name is taken."};
      return Free();
    });
    portal.OpenApi("CheckDisplayName", [this](const ApiCall& call) {
      if (accounts_.FindByNickname(call.Text("displayname"))) throw ApiRefusal{"This display name is taken."};
      return Free();
    });
    portal.OpenApi("RegisterApi", [this](const ApiCall& call) {
      if (!Use<Captchas>().Take(call.device, call.Text("Capchar")))
        throw ApiRefusal{"The code does not match the picture."};
      const std::string name = call.Text("username");
      if (name.size() < kShortestName || call.Text("pass").empty()) throw ApiRefusal{"The form is not complete."};
      const auto account = accounts_.Create({.name = name,
                                             .nickname = call.Text("displayname"),
                                             .device = "",
                                             .avatar = PlayerFace(Use<WebServer>(), name)});
      if (!account) throw ApiRefusal{"This user name is taken."};
      accounts_.SetPassword(account->id, call.Text("pass"));
      // The client takes a registration as made only when `Code` is 1 as well, which no plain answer carries.
      throw ApiRefusal{.Message = "", .Result = 1, .Code = 1};
    });
  }

 private:
  /// What a check says of a free name: `Result` and `Code` 1.
  static json::Value Free() { return nullptr; }

  Accounts& accounts_;
};

ZUVI_SANDBOX_FEATURE(Registration);

}  // namespace ZUVI::sandbox
