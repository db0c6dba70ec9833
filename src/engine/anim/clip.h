// A clip: keyframes for the nodes of a tree, and events along the way. See docs/engine/motion.md.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "engine/render/picture.h"
#include "engine/tween/ease.h"

namespace ZUVI {

class Markup;
class Node;

enum class Property { Position, X, Y, Z, Offset, Rotation, Scale, Opacity, Colour, Picture, Active };

/// A value of any property: the numbers that it needs, or a picture.
struct PropertyValue {
  Vec4 numbers{0};
  Picture picture;
};

PropertyValue ReadProperty(const Node& node, Property property);
/// `Offset` is a position here; the animator adds the place that it is counted from.
void WriteProperty(Node& node, Property property, const Vec4& numbers, const Picture& picture);
/// False when the node lacks the visual that the property belongs to.
bool HasProperty(const Node& node, Property property);

struct Keyframe {
  float time = 0;
  PropertyValue value;
  /// Of the way to this key from the one before.
  Ease ease = Ease::Linear;
};

struct Track {
  /// A path from the animator's node.
  std::string node;
  Property property = Property::Position;
  /// At least one, in order of time.
  std::vector<Keyframe> keys;

  /// The last key that is not after `time`, or else the first.
  const Keyframe& KeyAt(float time) const;
  Vec4 NumbersAt(float time) const;
};

struct ClipEvent {
  float time = 0;
  std::string name;
  int value = 0;
};

/// A resource.
class Clip {
 public:
  /// From an element with `length`, `loop`, `ease`, and `<track>` and `<event>` children.
  static std::shared_ptr<const Clip> Read(const Markup& markup);

  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  /// In order of time.
  std::vector<ClipEvent> events;
};

}  // namespace ZUVI
