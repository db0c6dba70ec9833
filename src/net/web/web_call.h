// One call of the web service, and its answer.
//
//   WebCall call = WebService::Instance().GetShop(1);
//   co_await call;
//   if (auto answer = call.Answer<ShopData>(); answer.Ok()) Show(answer.Data);
//
// or, outside a task:  WebService::Instance().GetShop(1).Then<ShopData>(this, [this](auto& answer) { ... });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/json.h"
#include "base/signal.h"
#include "platform/http.h"

namespace ZUVI {

/// What every answer has around its data.
struct JSONWrapper {
  int Result = 0;  ///< 1 is success; other values are the API's own.
  int Code = 0;
  std::string Message{};
  /// Why there is no usable answer: the transport failed, or the text could not be read. Never holds the link.
  std::string error{};

  bool Ok() const { return error.empty() && Result == 1; }
};
BOOST_DESCRIBE_STRUCT(JSONWrapper, (), (Result, Code, Message))

template <class T = json::Value>
struct WebAnswer : JSONWrapper {
  T Data{};
};

/// The number of the web session: it changes whenever the player signed in changes, a logout among them.
std::uint64_t WebSessionNumber();
void BeginWebSession();
std::uint64_t NextCallNumber();

/// A handle: the call goes on when it is dropped, and across scene changes.
class WebCall {
 public:
  /// Sends the request. It lasts until it is answered or `owner` ends.
  WebCall(Object& owner, HttpRequest request);

  bool IsDone() const { return state_->done; }
  /// The transport's error; empty when an answer came.
  const std::string& error() const { return state_->response.error; }
  const std::string& text() const { return state_->response.body; }

  /// Data that does not fit `T` is an error, unless the call was refused anyway.
  template <class T = json::Value>
  WebAnswer<T> Answer() const {
    WebAnswer<T> answer;
    if (!json::ReadInto(Unwrap(answer), answer.Data)) {
      answer.Data = {};
      if (answer.Ok()) answer.error = "the answer's data could not be read";
    }
    return answer;
  }

  /// Calls `done(const WebAnswer<T>&)` when the call is over, unless `owner` has ended by then.
  template <class T = json::Value, class Done>
  void Then(const Object* owner, Done done) const {
    WhenDone(owner, [done = std::move(done)](const WebCall& call) mutable {
      const WebAnswer<T> answer = call.Answer<T>();
      done(answer);
    });
  }
  /// The same for those who read the text themselves.
  void WhenDone(const Object* owner, std::function<void(const WebCall&)> done) const;
  /// For an answer that the player is owed whichever screen asked for it, such as coins credited: calls `done` once
  /// the call is over and a screen that `ready` accepts is on, as the lobby rebuilt in another language is. An
  /// answer to a session that has ended since the call was made, by a logout or another player's login, is dropped.
  void WhenDoneInSession(std::function<bool()> ready, std::function<void(const WebCall&)> done) const;
  /// The session that was on when the call was made.
  std::uint64_t session() const { return state_->session; }
  /// The order in which the calls were made, from 1: an answer to a later call may come first.
  std::uint64_t asked() const { return state_->asked; }

 private:
  struct State {
    bool done = false;
    std::uint64_t session = WebSessionNumber();
    std::uint64_t asked = NextCallNumber();
    HttpResponse response;
    Signal<WebCall> finished;
  };

  /// Fills `wrapper`, and returns the data inside it.
  json::Value Unwrap(JSONWrapper& wrapper) const;

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace ZUVI
