// The first-run tutorial's two views: the overlay that rings a button and catches the tap, and the panel that asks
// which game to begin with.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "framework/notify/element.h"
#include "lobby/tutorial/tutorial_qelo_model.h"

namespace ZUVI {

/// The scale that the ring of `ringSize` grows to at `at` (screen points): whole where it fits, smaller for a target
/// near an edge, so that the ring, as it pulses, never reaches past the screen.
float RingScaleOnScreen(Vec2 at, Vec2 ringSize);

/// Puts the hand and the tap area on the ring, and the text beside it, inside the screen; both tutorials' overlays. A
/// hand that would hide one of `texts` (screen rectangles) below the ring points down at it from above, where it hides
/// less of them.
void PlaceTutorialHint(const Node& ring, Node* text, bool showText, Node* hand, Node* tapArea,
                       std::span<const Rect> texts = {});

class TutorialQeloHightlightView : public Element {
 public:
  TutorialQeloCheckpoint curent;

  void Init(std::function<void()> loadDone);
  void Show(const TutorialQeloCheckpoint& checkpoint);
  void TutMoveDone();
  void HideWhithCover();
  void DisableActionClick();
  void DestroyObject();
  bool IsShown() const { return static_cast<bool>(popup); }

 private:
  /// The ring's scale where it stands, and the texts around it in `texts_`.
  Vec2 FitRing();

  Ref<Node> popup;
  bool isProgressInit = false;
  Ref<Node> highlightTrans;
  Ref<Node> clickAnim;
  Ref<Node> txtInfo;
  Ref<Node> buttonHighlight;
  /// The lobby's texts around the current ring, which its hand keeps off.
  std::vector<Rect> texts_;
};

class TutorialQeloPanelChooseDuvEz_SlotView : public Element {
 public:
  void Init(std::function<void()> loadDone);
  void Show();
  void Hide();
  bool IsShown() const { return static_cast<bool>(popup); }

 private:
  Ref<Node> popup;
  bool isProgressInit = false;
  Ref<Node> btnDuvEz;
  Ref<Node> btnSlot;
};

}  // namespace ZUVI
