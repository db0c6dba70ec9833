// The base of every popup's view: it loads, places, remaps, animates and destroys the popup, so that a view only binds
// and fills it. See docs/adding-a-screen.md.
#pragma once

#include <memory>
#include <string>

#include "framework/loading/key_res_lobby.h"
#include "framework/notify/element.h"

namespace ZUVI {

class Prefab;

inline constexpr float TIME_SHOW_POPUP = 0.5f;
inline constexpr float TIME_HIDE_POPUP = 0.5f;
inline constexpr float POPUP_ALPHA_MIN = 0;
inline constexpr float POPUP_SCALE_MIN = 0.7f;

/// The shared look of opening and closing: `popup` fades while `box`, if there is one, scales.
void AnimatePopupOpen(Node& popup, Node* box, float scaleSeconds = TIME_SHOW_POPUP);
void AnimatePopupClose(Node& popup, Node* box);

struct PopupStyle {
  std::string prefab{};
  /// The path of the part that scales; the whole popup only fades when it has none.
  std::string box = "_BG";
  std::string panel = KeyResLobby::NAME_PanelPopup;
  /// False for a page inside another popup, and for a popup that appears and goes at once.
  bool animated = true;
  float scaleSeconds = TIME_SHOW_POPUP;
  /// Loads inside `Show` where the loader can, instead of from its queue.
  bool loadAtOnce = false;
};

/// The view lives with its controller; the popup's nodes exist from one `Show` to the next `Hide`.
class PopupView : public Element {
 public:
  /// Loads the popup unless it is there or on its way, brings it to the front and calls `OnShown`.
  void Show();
  /// The same under `parent` instead of the style's panel: for a tab's page.
  void ShowIn(Node& parent);
  /// Also calls off a load. The popup takes no more taps, and is destroyed once it has faded.
  void Hide();

  /// From `Show` until `Hide`, or until the load fails or the popup's parent is destroyed.
  bool isShow() const { return loading_ || popup_; }
  /// Whether `popup()` may be used. Test it wherever an answer may come before the load or after the close.
  bool IsLoaded() const { return static_cast<bool>(popup_); }
  Node& popup() const { return *popup_; }

 protected:
  explicit PopupView(PopupStyle style) : style_(std::move(style)) {}
  explicit PopupView(std::string prefab) : style_{.prefab = std::move(prefab)} {}

  /// Once for each popup that is built, before the server's remap: bind its buttons.
  virtual void Bind(Node& popup) {}
  /// After every `Show`, once the popup is there: fill it.
  virtual void OnShown() {}
  /// When a shown or loading popup is hidden, or could not be loaded. The view's tasks have been stopped.
  virtual void OnHidden() {}

  /// May be changed between a `Hide` and the next `Show`.
  PopupStyle& style() { return style_; }

  void OnDestroyed() override;

 private:
  void Open();
  void Build(const std::shared_ptr<const Prefab>& prefab);
  void Closed();

  PopupStyle style_;
  Ref<Node> parent_;
  Ref<Node> popup_;
  Ref<Node> fading_;
  std::unique_ptr<Object> loading_;  ///< Owns the load under way.
  bool in_panel_ = true;
};

}  // namespace ZUVI
