// The portal's web service: it checks each call's signature and token, and routes it by its API name.
//
//   Use<Portal>().Api("VipInfoUser", [this](const ApiCall& call) { return VipInfo(call.user); });
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "base/json.h"
#include "net/wire/server_config.h"
#include "sandbox/core/accounts.h"
#include "sandbox/core/phrase_book.h"
#include "sandbox/core/web_server.h"

namespace ZUVI::sandbox {

struct ApiCall {
  const WebRequest& request;
  UserId user = 0;  ///< The owner of the call's token, a token of kind "web"; 0 when it has none.
  std::string device{};
  /// What a successful answer carries beside its data; some APIs succeed only with Code 1, or say how.
  mutable int successCode = 0;
  mutable std::string successMessage{};

  /// A field of the link or the form; empty or 0 when it is missing.
  std::string Text(std::string_view name) const;
  std::int64_t Number(std::string_view name) const;
  /// The text in the language that the call is made in (its "Lang").
  std::string In(const Texts& texts) const { return InLanguage(Text("Lang"), texts); }
  /// A sentence of the phrase book in that language. Refusals and the messages of success need not call it: the
  /// portal says them so as they leave.
  std::string Say(std::string_view english, std::initializer_list<std::string_view> values = {}) const {
    return sandbox::Say(Text("Lang"), english, values);
  }
};

/// Thrown by a handler to refuse the call.
struct ApiRefusal {
  std::string Message{};
  int Result = 0;
  int Code = 0;
  json::Value Data = nullptr;  ///< Some refusals carry a record all the same.
};

class Portal : public Feature {
 public:
  explicit Portal(Sandbox& sandbox);

  /// What `handler(const ApiCall&)` returns, if anything, is the answer's data: a record, a list or a JSON value.
  /// A call without a valid token is refused as an expired session. A later handler replaces an earlier one.
  template <class Handler>
  void Api(std::string name, Handler handler) {
    apis_[std::move(name)] = {Erased(std::move(handler)), true};
  }
  /// The same for an API that is called before a login too.
  template <class Handler>
  void OpenApi(std::string name, Handler handler) {
    apis_[std::move(name)] = {Erased(std::move(handler)), false};
  }

  bool HasApi(const std::string& name) const { return apis_.contains(name); }

  /// What "GetConfigServer" answers. Features fill in what concerns them.
  JSONServerConfigDataContent config;

  /// From now on the user's id may sign calls, whichever user they name.
  void NoteMasterLogin(UserId user) { signers_.insert(user); }

 private:
  using Answerer = std::function<json::Value(const ApiCall&)>;
  struct Entry {
    Answerer answer;
    bool needsLogin = true;
  };

  template <class Handler>
  static Answerer Erased(Handler handler) {
    return [handler = std::move(handler)](const ApiCall& call) mutable {
      if constexpr (std::is_void_v<decltype(handler(call))>) {
        handler(call);
        return json::Value();
      } else {
        return json::ToValue(handler(call));
      }
    };
  }

  WebResponse Serve(const WebRequest& request);
  bool IsSigned(const WebRequest& request) const;
  void ServeConfig();
  void ServeLookups();
  void ServeCountries();

  std::map<std::string, Entry> apis_;
  std::set<UserId> signers_{-1};
  bool scrambled_ = true;
  std::string lookupUrl_;
  std::string country_ = "VN";
};

}  // namespace ZUVI::sandbox
