// A game's own commands. Their records need no "cmd" member and no envelope:
//   SendGameRequest(kSpin, SpinRequest{.bm = 2500, .ddc = 25});
//   XarnGameEventManager::Instance().On(kSpinResult, this, &Machine::OnSpinResult);
#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/object.h"
#include "xarn/protocol/bounds.h"
#include "xarn/protocol/command.h"
#include "xarn/shared.h"

namespace ZUVI::XARN {

/// False, and nothing is sent, while there is no connection. `extra` goes beside "c" and "p":
///   SendGameRequest(2, SpinRequest{.bm = 5}, {{"BetMoney", 5}});   // {"c":"g","p":{"bm":5,"cmd":2},"BetMoney":5}
bool SendGameRequest(int cmd, json::Value parameters = json::Object(), const json::Object& extra = {},
                     MemberOrder order = MemberOrder::CommandFirst);

template <class Content>
  requires boost::describe::has_describe_members<Content>::value
bool SendGameRequest(int cmd, const Content& content, const json::Object& extra = {},
                     MemberOrder order = MemberOrder::CommandFirst) {
  return SendGameRequest(cmd, json::ToValue(content), extra, order);
}
/// For a game whose server reads "p" before "c": {"p":{"pn":2,"cmd":5},"c":"g"}.
template <class Content>
  requires boost::describe::has_describe_members<Content>::value
bool SendGameRequestPayloadFirst(int cmd, const Content& content) {
  return SendGameRequest(cmd, json::ToValue(content), {}, MemberOrder::PayloadFirst);
}

/// A game's body with "p" as it stands and no command id added; a null one goes out as {"c":"g","p":null}.
bool SendGameBody(json::Value parameters, const json::Object& extra = {},
                  MemberOrder order = MemberOrder::CommandFirst);

/// One handler for each command id: a later one replaces the earlier, and each ends with its owner.
class XarnGameEventManager : public Shared<XarnGameEventManager> {
 public:
  using OnGameCommand = std::function<void(int cmd, const std::string& body)>;

  /// `handler` gets the whole answer as text.
  void AddCommamd(int cmd, const Object* owner, OnGameCommand handler);

  /// `handler` gets the answer's parameters. An answer that does not fit `Content` is logged and dropped.
  template <class Content, class Handler>
  void On(int cmd, const Object* owner, Handler handler) {
    AddCommamd(cmd, owner, [handler](int id, const std::string& body) {
      const std::optional<Content> content = ReadParameters<Content>(body);
      content ? static_cast<void>(handler(*content)) : Dropped(id);
    });
  }
  template <class Owner, class Class, class Content>
  void On(int cmd, Owner* owner, void (Class::*method)(const Content&)) {
    On<Content>(cmd, owner, [owner, method](const Content& content) { (owner->*method)(content); });
  }
  /// As `On`, for a record whose 64-bit members are coins but for its user ids ("uid"): one whose coins are below
  /// zero or past the bound is dropped whole, and logged.
  template <class Content, class Handler>
  void OnCoins(int cmd, const Object* owner, Handler handler) {
    On<Content>(cmd, owner, [cmd, handler = std::move(handler)](const Content& content) {
      if (!CoinsFit(content, {"uid"})) return PastBounds(cmd);
      static_cast<void>(handler(content));
    });
  }
  template <class Owner, class Class, class Content>
  void OnCoins(int cmd, Owner* owner, void (Class::*method)(const Content&)) {
    OnCoins<Content>(cmd, owner, [owner, method](const Content& content) { (owner->*method)(content); });
  }

  void Excute(int cmd, const std::string& body) const;
  void RemoveAllCommand() { handlers_.clear(); }

 private:
  static void Dropped(int cmd);
  static void PastBounds(int cmd);

  std::map<int, OnGameCommand> handlers_;
};

}  // namespace ZUVI::XARN
