// The facade through which the card, table and slot games reach the application without knowing its scenes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/json.h"
#include "framework/notify/notify.h"
#include "framework/stores/key_sattic_model.h"
#include "framework/stores/value_store.h"
#include "framework/xarn_game_type.h"

namespace ZUVI {

class Node;

class IWebView {
 public:
  virtual ~IWebView() = default;
  /// Shows the page in the rectangle of `trans`.
  virtual void ShowIntoTransform(Node& trans, const std::string& link) = 0;
  virtual void Close() = 0;
  /// Shows the page this far in from the edges of the screen.
  virtual void ShowIntoOffset(int left, int top, int right, int bot, const std::string& link) = 0;
};

/// The host's answer to a game's request: read it with `json::Get<int>(answer, "Result")`.
using Hashtable = json::Value;
using DataServerCallback = std::function<void(const Hashtable&)>;

class DuvEz {
 public:
  static constexpr char kTutorialProgressKey[] = "tutorial_progress";

  static DuvEz& Instance();

  /// The key of the link to a game's help page.
  static std::string HelpLinkKey(XarnGameType game) { return "url_ins" + std::string(NameOf(game)); }

  /// The data store is never cleared. Read pictures as `Picture`; `KeySatticModel` has the parts of their keys.
  template <class Value>
  void SetData(std::string_view id, Value&& data) {
    data_.Set(id, std::forward<Value>(data));
  }
  /// Zero, empty or null when the key is absent.
  template <class T>
  T GetData(std::string_view id) const {
    return data_.Get<T>(id);
  }

  /// As the free `Notify`, but first gives the scene a popup canvas if it has none.
  template <class... Values>
  void Notify(int id, Values&&... values) {
    Send(id, Args::Of(std::forward<Values>(values)...));
  }
  /// Sends one of the `TransferSlot_` actions with (DataServerCallback, Args). Where no controller serves it, as in
  /// the lobby, `onDone` is never called; nor is it once `owner` is gone.
  void CallGetDataServer(int keyData, const Object* owner, DataServerCallback onDone, Args paramInput);
  void CopyToTextToClipboard(std::string text);

  /// The three calls below do nothing until there is a web view, and again once it is destroyed.
  template <std::derived_from<IWebView> View>
  void Init(View& webView) {
    web_view_ = webView;
  }
  void WebViewShowIntoTransform(Node& trans, const std::string& link);
  void WebViewShowIntoOffset(int left, int top, int right, int bot, const std::string& link);
  void WebViewClose();

 private:
  void Send(int id, const Args& args);
  IWebView* WebView() const { return dynamic_cast<IWebView*>(web_view_.get()); }

  ValueStore data_;
  Ref<Object> web_view_;
};

}  // namespace ZUVI
