// The animated sea floor of the 2D room, seen from above: one of several backgrounds, faded between light and dark
// while skills and bosses play, flickering softly while idle, with bubbles rising from its vents.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Markup;
class Sprite;

enum class ModeSpeedBrightChange { Fast, Slow };
enum class ModeBright { Light_Full, Dark_Half, Dark_Full };

/// The component of each background template: `<script class="MemBackgrounDynamic2D" light="#fff" half-dark="..."
/// dark="..." loop-light="..." loop-dark="..." rate="1" bubble="Prefab"/>`. Its sprites are every sprite below it but
/// the bubbles; its bubble points are its children named "BubblePoint...".
class MemBackgrounDynamic2D : public Component {
 public:
  static constexpr float SPEED_SLOW = 1.8f, SPEED_FAST = 3.0f;
  /// The colour of the background on screen, shared by every background so that a new one goes on from it.
  static std::optional<Color> colorCurent;

  void Read(const Markup& markup);

  /// Fades the sprites to the mode's colour; `done` when it is reached. A new fade replaces a running one, whose
  /// `done` is never called.
  void TweenBright(ModeSpeedBrightChange speed, ModeBright mode, std::function<void()> done = {});
  /// Off stops a running flicker; on lets it start again at the end of the next fade.
  void SetAutoLoopEffectLight2Dark(bool on);
  void Reset();

  Color colorLight{1, 1, 1, 1}, colorHalfDark{0.6f, 0.6f, 0.7f, 1}, colorDark{0.3f, 0.3f, 0.4f, 1};
  Color alphaLightEffectLoop{1, 1, 1, 1}, alphaDarkEffectLoop{0.85f, 0.9f, 1, 1};
  /// The longest seconds between two turns of the flicker; 0 or less switches it off.
  float rateLoopEffect = 1;
  bool isChanageLight2DarkLoop = true;
  std::string bubbleTemplate;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnDisabled() override;
  Task Fade(Color target, float rate);
  Task Flicker();
  Task Bubbles();
  void Paint(const Color& colour);

  std::vector<Ref<Sprite>> listObjectLerp_;
  std::vector<Ref<Node>> bubblePoints_;
  std::map<const Node*, Ref<Node>> mapCloneBubble_;
  std::function<void()> oncompleted_;
  bool fading_ = false;
};

/// `<node script="BackgrounDynamic2D" templates="A B C"/>`: makes one of its templates, chosen by the clock's second,
/// and passes brightness changes on to it. A child named "LightShadow" is the light and shadow that bosses show.
class BackgrounDynamic2D : public Component {
 public:
  void Read(const Markup& markup);

  /// The template a second of the clock picks: the second modulo their number.
  static int IndexAt(int second, int templates) { return templates > 0 ? second % templates : 0; }
  /// The template that a switch at `second` goes to, never the current one.
  static int NextIndex(int second, int current, int templates);

  void TweenBright(ModeSpeedBrightChange speed, ModeBright mode, std::function<void()> done = {});
  void SetAutoLoopEffectLight2Dark(bool on);
  void ControlLightShadow(bool on);
  /// Darkens the background on screen, puts another in its place and brightens that.
  void NextBackGround();

  std::vector<std::string> templatesBackground;
  Ref<MemBackgrounDynamic2D> curentBackground;
  int indexNow = 0;

 private:
  void OnEnabled() override;
  void Create(int index);
  int ClockSecond() const;
};

}  // namespace ZUVI
