// Registration on the master server alone, for the older login scene: a numeric captcha, the name and password
// checks, and the account that the registration makes.
#include "net/wire/records/account.h"
#include "sandbox/account/player_faces.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/phrase_book.h"
#include "sandbox/master/master.h"

namespace ZUVI::sandbox {

using namespace wire::master;

// The captcha handler files a code under the peer's connection, and the registration handler looks
// it up there, so both requests must come over the same connection. The name and password checks
// only inform the player: registration does not rely on them and tests the name's length, the
// password and the captcha itself.
class MasterRegistration : public Feature {
 public:
  explicit MasterRegistration(Sandbox& sandbox) : Feature(sandbox), random_(sandbox.MakeRandom("master captcha")) {
    Master& master = Use<Master>();
    Accounts& accounts = Use<Accounts>();
    master.On<MSG_GP_S_Register_Capchar>(
        kRequestCaptcha,
        [this](Peer& peer, const auto&) {
          // std::exchange hands out the forced code and puts 0 back, so "master captcha next 4321"
          // fixes one captcha and the one after is random again.
          const auto code = static_cast<std::uint32_t>(next_ ? std::exchange(next_, 0) : random_.Int(1000, 10000));
          // A new request overwrites the connection's earlier code, so only the latest captcha can
          // be answered.
          captchas_[peer.connection.get()] = code;
          peer.Send(kRequestCaptcha, MSG_GP_S_Register_Capchar{code});
        },
        FrameServer::Access::Anyone);
    master.On<MSG_GP_S_Register_True_User>(
        kVerifyName,
        [&accounts, &master](Peer& peer, const auto& check) {
          // The length goes first, so a short name is never looked up. It counts bytes, not
          // letters. An empty text means that the name passed.
          const std::string name = check.userName.str();
          const char* info = name.size() < 3             ? "The user name is too short."
                             : accounts.FindByName(name) ? "This user name is taken."
                                                         : "";
          peer.Send(kVerifyName,
                    MSG_GP_S_Register_True_User{
                        .userName = check.userName, .info = Say(master.LanguageOf(peer), info), .checkType = 0});
        },
        FrameServer::Access::Anyone);
    master.On<MSG_GP_S_Register_True_User>(
        kVerifyPassword,
        [&master](Peer& peer, const auto& check) {
          const char* info = check.passWord.str().empty() ? "Please enter a password." : "";
          peer.Send(kVerifyPassword,
                    MSG_GP_S_Register_True_User{.info = Say(master.LanguageOf(peer), info), .checkType = 1});
        },
        FrameServer::Access::Anyone);
    master.On<MSG_GP_S_Register_With_Nickname>(
        kRegisterWithNickname,
        [this, &accounts](Peer& peer, const auto& request) {
          const auto code = captchas_.find(peer.connection.get());
          const bool right = code != captchas_.end() && code->second == request.Capchar;
          // The code goes whatever the outcome, so each attempt needs a fresh captcha. `right` is
          // worked out beforehand because erasing invalidates the iterator.
          if (code != captchas_.end()) captchas_.erase(code);
          const std::string name = request.szName.str();
          std::optional<Account> account;
          if (right && name.size() >= 3 && !request.szPswd.str().empty()) {
            account = accounts.Create(
                {.name = name, .nickname = request.szNickname.str(), .avatar = PlayerFace(Use<WebServer>(), name)});
          }
          if (account) accounts.SetPassword(account->id, request.szPswd.str(), "master");
          const MSG_GP_S_Register answer{.szName = request.szName, .szPswd = request.szPswd, .LogonTimes = 1};
          // The last argument is 1 for a made account and 0 for any failure, be it the captcha,
          // the name, the password or Create.
          peer.Send(kRegistered, answer, account ? 1 : 0);
        },
        FrameServer::Access::Anyone);
    Command("master captcha next CODE", "the number that the master server's next captcha is",
            [this](Arguments& words) { next_ = words.Int(); });
  }

 private:
  Random random_;
  std::map<const Connection*, std::uint32_t> captchas_;
  // 0 stands for no forced code.
  int next_ = 0;
};

ZUVI_SANDBOX_FEATURE(MasterRegistration);

}  // namespace ZUVI::sandbox
