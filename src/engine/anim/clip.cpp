/*
 * Carries values between a node and the form that tracks keep them in, four numbers or a picture,
 * and works out a track's numbers at a given time. ReadProperty and WriteProperty must agree on
 * where each property's numbers lie, so a change to one case needs the same change in the other.
 * KeyAt picks the key that a time falls on, and NumbersAt blends from that key to the next.
 * Nothing is remembered between calls.
 */
#include "engine/anim/clip.h"

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/visual.h"
#include "engine/ui/image.h"

namespace ZUVI {
namespace {

/// Null for a node that shows no picture.
const Picture* PictureOf(const Node& node) {
  // An Image comes before a Sprite here and in ShowPicture, so that a node with both is read and
  // written through the same one.
  if (const auto* image = node.Peek<Image>()) return &image->GetPicture();
  if (const auto* sprite = node.Peek<Sprite>()) return &sprite->picture();
  return nullptr;
}

void ShowPicture(Node& node, const Picture& picture) {
  if (auto* image = node.Peek<Image>()) {
    // A new picture may have the layout measured again.
    if (image->GetPicture() != picture) image->SetPicture(picture);
  } else if (auto* sprite = node.Peek<Sprite>()) {
    sprite->SetPicture(picture);
  }
}

}  // namespace

bool HasProperty(const Node& node, Property property) {
  if (property == Property::Colour) return !node.visuals().empty();
  return property != Property::Picture || PictureOf(node);
}

PropertyValue ReadProperty(const Node& node, Property property) {
  // Covers the two cases below that would otherwise use a null picture or the front of an empty
  // list; the caller gets zeros and an empty picture instead.
  if (!HasProperty(node, property)) return {};
  switch (property) {
    case Property::Position:
    case Property::Offset: return {Vec4(node.position(), 0)};
    case Property::X: return {Vec4(node.position().x)};
    case Property::Y: return {Vec4(node.position().y)};
    case Property::Z: return {Vec4(node.position().z)};
    case Property::Rotation: return {Vec4(node.euler(), 0)};
    case Property::Scale: return {Vec4(node.scale(), 0)};
    case Property::Opacity: return {Vec4(node.opacity())};
    case Property::Active: return {Vec4(node.active() ? 1 : 0)};
    case Property::Picture: return {.picture = *PictureOf(node)};
    case Property::Colour: {
      // Only the first visual counts, for reading as for writing.
      const Color& color = node.visuals().front()->color();
      return {Vec4(color.r, color.g, color.b, color.a)};
    }
  }
  return {};
}

void WriteProperty(Node& node, Property property, const Vec4& numbers, const Picture& picture) {
  switch (property) {
    case Property::Position:
    case Property::Offset: return node.SetPosition(Vec3(numbers));
    case Property::X: return node.SetX(numbers.x);
    case Property::Y: return node.SetY(numbers.x);
    // There is one number, in x, so the node's own x and y are put back beside it.
    case Property::Z: return node.SetPosition(Vec3(Vec2(node.position()), numbers.x));
    case Property::Rotation:
      return numbers.x == 0 && numbers.y == 0 ? node.SetAngle(numbers.z) : node.SetEuler(Vec3(numbers));
    case Property::Scale: return node.SetScale(Vec3(numbers));
    // An ease that overshoots can blend to a number outside 0 to 1, such as 1.1, which is written
    // as 1.
    case Property::Opacity: return node.SetOpacity(Clamp01(numbers.x));
    case Property::Active: return node.SetActive(numbers.x != 0);
    case Property::Colour:
      if (!node.visuals().empty()) node.visuals().front()->SetColor({numbers.r, numbers.g, numbers.b, numbers.a});
      return;
    case Property::Picture: return ShowPicture(node, picture);
  }
}

const Keyframe& Track::KeyAt(float time) const {
  // Finds the first key later than `time`; the one before it is the key wanted. With keys at 0,
  // 0.5 and 1, a time of 0.5 finds the key at 1 and returns the one at 0.5. Of several keys at the
  // same time the last wins. The list must be sorted and not empty.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  return next == keys.begin() ? *next : next[-1];
}

Vec4 Track::NumbersAt(float time) const {
  const Keyframe& from = KeyAt(time);
  // Holds the last value after the end and the first value before the start. Beyond this line the
  // next key exists and is later than `time`, so the division below is never by zero.
  if (&from == &keys.back() || time <= from.time) return from.value.numbers;
  const Keyframe& to = (&from)[1];
  // From 0 at 1 second to 10 at 3 seconds, a linear ease at 1.5 gives a quarter of the way, 2.5.
  // The ease is that of the key being approached.
  return glm::mix(from.value.numbers, to.value.numbers, Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
}

}  // namespace ZUVI
