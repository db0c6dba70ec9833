// The message popups of a game's scene, and its waiting panel. The games differ in how popups follow one another and
// how they move, which `PopupLayerStyle` says:
//
//   <panel name="Popups" script="GamePopupLayer">
//     <panel name="_dim"/>
//     <panel name="_waiting"/>
//     <panel name="Error"><panel name="_box"><text name="_text"/>...</panel></panel>   (the box scales or slides)
//   </panel>
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace ZUVI::GAMES {

struct PopupLayerStyle {
  enum class Order {
    Replace,     ///< One at a time; a new one takes the place of the open one.
    Stack,       ///< Each opens above the others.
    FirstStays,  ///< While one is open, others wait, in turn, until it closes.
  };
  /// Slide comes up from below; Drop falls from above and overshoots a little before it settles, and goes back up.
  enum class Motion { ScaleFade, Slide, Drop };

  Order order = Order::Replace;
  Motion motion = Motion::ScaleFade;
  /// A popup that scales in grows a little past its size before it settles.
  bool scaleOvershoots = false;
  /// The popup that shows the text already shown refuses it.
  bool refuseSameText = false;
  /// A popup that is open refuses any other text: the first one stays until the player closes it.
  bool keepsFirstText = false;
  float showSeconds = 0.5f;
  /// 0 hides at once.
  float hideSeconds = 0.5f;
  /// The waiting panel stays this long after it is no longer needed.
  float waitingLinger = 1.0f;
  /// After this long the waiting panel gives up and raises `onWaitingTimedOut`; 0 never.
  float waitingTimeout = 10.0f;
};

class GamePopupLayer : public Component {
 public:
  void SetStyle(const PopupLayerStyle& style) { style_ = style; }
  const PopupLayerStyle& style() const { return style_; }

  /// Opens the child popup `name`, with `text` in the `_text` below it when given. Null when the style refused it or
  /// made it wait for the open one (`FirstStays`).
  /// Throws when there is no such popup: that is a fault of the scene.
  Node* Show(std::string_view name, std::optional<std::string_view> text = std::nullopt);
  /// Closes the top popup with its motion.
  void Close();
  /// Closes every popup at once, and forgets those that were waiting.
  void HideAll();

  bool IsShown(std::string_view name) const;
  bool AnyShown() const { return !open_.empty(); }
  /// Empty when none is open.
  std::string Top() const;

  /// A second call while it is shown changes nothing.
  void ShowWaiting();
  void HideWaiting();
  bool IsWaiting() const;

  /// The waiting panel gave up: show the lost connection.
  Signal<> onWaitingTimedOut;

 private:
  void OnCreated() override;
  void Open(Node& popup);
  void Finish(Node& popup);
  /// A popup still fading out is put away at once, so that no later popup leaves it half shown.
  void FinishClosing();
  void PutAwayClosing();
  void UpdateDim();
  /// Opens the popup that waited longest once the one open has gone.
  void ShowNextWaiting();
  Node* Box(Node& popup) const;
  /// Where a sliding box stands while open.
  Vec3 Rest(Node& box);

  PopupLayerStyle style_;
  std::vector<Ref<Node>> open_;
  struct Waiting {
    std::string name;
    std::optional<std::string> text;
    bool operator==(const Waiting&) const = default;
  };
  std::deque<Waiting> waitingPopups_;
  Ref<Node> dim_;
  Ref<Node> waiting_;
  Ref<Node> closing_;
  std::map<const Node*, Vec3> rests_;
};

}  // namespace ZUVI::GAMES
