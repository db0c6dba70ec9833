// The calls of the portal's web service that lead to the Xarn server.
#include "sandbox/web/portal.h"

#include <optional>
#include <utility>

#include "sandbox/xarn/server.h"
#include "xarn/protocol/web_records.h"

namespace ZUVI::sandbox {

using namespace XARN;

// Registers the portal's calls in its constructor, with handlers that keep a pointer to this
// feature. The ways of being let in end in Admission, which joins the server's address and ticket
// with a web token.
class XarnPortal : public Feature {
 public:
  explicit XarnPortal(Sandbox& sandbox) : Feature(sandbox), server_(Use<XarnServer>()), accounts_(Use<Accounts>()) {
    Portal& portal = Use<Portal>();
    portal.Api("GetFlashVarGameViaGameId", [this](const ApiCall& call) {
      const auto game = static_cast<int>(call.Number("GameId"));
      // Comes before the pending refusal, so that asking for a game that does not exist does not
      // use it up.
      if (!server_.HasGame(game)) throw ApiRefusal{.Message = "This game is closed.", .Code = kGameClosed};
      // Taking the refusal out clears it, so one command refuses one ticket and the request after
      // that is admitted.
      if (auto refusal = std::exchange(ticketRefusal_, std::nullopt)) throw *refusal;
      return Admission(call.user, game);
    });
    Command("xarn refuse-ticket CODE [TEXT]", "refuses the next game's ticket with that code; 0 logs the player out",
            [this](Arguments& arguments) {
              const int code = arguments.Int();
              // The portal's refusals of a ticket come with an empty admission.
              ticketRefusal_ = ApiRefusal{.Message = arguments.Word(""), .Code = code, .Data = json::Object{}};
            });
    // No game is named here, so the admission carries 0, and a pending refusal is left for the
    // call above.
    portal.Api("GetFlashVarMobile", [this](const ApiCall& call) { return Admission(call.user, 0); });
    portal.Api("GetGameInfo", [this](const ApiCall&) {
      XarnJSONGameInfoData data;
      for (const XarnGameInfo& game : server_.Games())
        data.listGame.push_back({game.title, game.title, std::to_string(game.id)});
      return data;
    });
    // The host calls these two as well, and the features that serve it answer with more.
    if (!portal.HasApi("GetUserBaseInfo")) {
      // Registered only if the portal has no such call by the time this feature is built. Coins go
      // out as a double, which is exact up to 2^53.
      portal.Api("GetUserBaseInfo", [this](const ApiCall& call) {
        const Account account = accounts_.Get(call.user);
        return XarnJSONGetUserBaseInfoData{static_cast<double>(Use<Wallet>().Balance(call.user)), account.level,
                                           account.experience};
      });
    }
    if (!portal.HasApi("LoginApiMobile")) {
      portal.OpenApi("LoginApiMobile", [this](const ApiCall& call) {
        const auto account = accounts_.FindByName(call.Text("username"));
        // An unknown name and a wrong password get the same answer. The name is tested first,
        // since without an account there is no id to check a password for.
        if (!account || !accounts_.CheckPassword(account->id, call.Text("pass")))
          throw ApiRefusal{"Wrong name or password."};
        // The user comes from the name and password just checked, not from the call's own user.
        return Admission(account->id, 0);
      });
    }
  }

 private:
  /// Any code but 0, on which the client would log the player out.
  static constexpr int kGameClosed = 5;

  // Asks for a new ticket and a new token at each call, and fills both name fields with the
  // nickname.
  XarnJSONGetFlashVarGameViaGameIdData Admission(UserId user, int game) {
    const std::string nickname = accounts_.Get(user).nickname;
    return {.ws = {std::string(Link::kHost), std::to_string(server_.port()), server_.IssueTicket(user)},
            .userid = user,
            .gameid = game,
            .token = accounts_.IssueToken(user, "web"),
            .nickname = nickname,
            .displayName = nickname};
  }

  XarnServer& server_;
  Accounts& accounts_;
  // Set by the refuse-ticket command and emptied by the next request for a known game. A second
  // command before that replaces the first.
  std::optional<ApiRefusal> ticketRefusal_;
};

ZUVI_SANDBOX_FEATURE(XarnPortal);

}  // namespace ZUVI::sandbox
