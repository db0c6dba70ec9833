// Reads clips. A track's keys are "[time:] value [ease]", separated by commas.
#include <fmt/format.h>

#include <sstream>

#include "base/text.h"
#include "engine/anim/clip.h"
#include "engine/content/markup.h"
#include "engine/content/resources.h"

namespace ZUVI {
namespace {

// Clip::Read goes through this table for each `<track>`, so one element can yield several tracks,
// and they come in this order whatever the order of the attributes.
constexpr std::pair<std::string_view, Property> kProperties[] = {
    {"pos", Property::Position},  {"x", Property::X},
    {"y", Property::Y},           {"z", Property::Z},
    {"offset", Property::Offset}, {"rot", Property::Rotation},
    {"scale", Property::Scale},   {"opacity", Property::Opacity},
    {"color", Property::Colour},  {"picture", Property::Picture},
    {"active", Property::Active},
};
// Marks a key whose time SpreadKeys has yet to fill in. It cannot clash with a written time, as
// ReadKeys refuses those below 0.
constexpr float kUntimed = -1;

// The fallback is the ease of the level above: the clip's for a track, and the track's for a key.
Ease ReadEase(const Markup& markup, Ease fallback) {
  if (!markup.Has("ease")) return fallback;
  const auto ease = EaseNamed(markup.String("ease"));
  if (!ease) markup.Fail("ease", "is not an ease such as linear, step, out-back or in-out-sine");
  return *ease;
}

std::optional<Vec4> ParseNumbers(Property property, const std::vector<std::string>& words) {
  if (words.empty() || words.size() > 3) return std::nullopt;
  Vec4 numbers(0);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto number = ParseNumber<float>(words[i]);
    if (!number) return std::nullopt;
    numbers[static_cast<int>(i)] = *number;
  }
  const std::size_t count = words.size();
  switch (property) {
    case Property::Position:
    // "10 20" is enough and leaves z at 0; a lone number is refused.
    case Property::Offset: return count >= 2 ? std::optional(numbers) : std::nullopt;
    case Property::Rotation:
      // One number is a turn about z, so "90" becomes (0, 0, 90). Three are the angles about x, y
      // and z, and two are refused.
      return count == 2 ? std::nullopt : std::optional(count == 1 ? Vec4(0, 0, numbers.x, 0) : numbers);
    // "2" scales every axis by 2, while "2 3" gives (2, 3, 1): z stays at 1, since 0 would flatten
    // the node.
    case Property::Scale: return count == 1 ? Vec4(numbers.x) : count == 2 ? Vec4(numbers.x, numbers.y, 1, 0) : numbers;
    default: return count == 1 ? std::optional(numbers) : std::nullopt;
  }
}

std::optional<Vec4> ParseValue(Property property, const std::vector<std::string>& words) {
  if (property != Property::Colour && property != Property::Active) return ParseNumbers(property, words);
  if (words.size() != 1) return std::nullopt;
  if (property == Property::Active) {
    if (words[0] != "true" && words[0] != "false") return std::nullopt;
    return Vec4(words[0] == "true" ? 1 : 0);
  }
  const auto color = Color::Parse(words[0]);
  if (!color) return std::nullopt;
  return Vec4(color->r, color->g, color->b, color->a);
}

/// "coin_0..7" stands for coin_0, coin_1 and so on.
std::vector<std::string> PictureNames(const std::string& word) {
  // In "coin_0..7" the dots are at 6 and the digits before them start at 5, which leaves "coin_"
  // as the stem and 0 and 7 as the ends. A word that is all digits before the dots has an empty
  // stem, because npos + 1 wraps to 0.
  const auto dots = word.find("..");
  if (dots == word.npos || dots == 0) return {word};
  const auto digits = word.find_last_not_of("0123456789", dots - 1) + 1;
  const auto first = ParseNumber<int>(word.substr(digits, dots - digits));
  const auto last = ParseNumber<int>(word.substr(dots + 2));
  // What is no proper range, or spans more than 1000 steps, is taken as the name of a single
  // picture.
  if (!first || !last || std::abs(*last - *first) > 1000) return {word};
  std::vector<std::string> names;
  for (int step = 0; step <= std::abs(*last - *first); ++step) {
    // A range may run backwards: "coin_3..1" gives coin_3, coin_2 and coin_1.
    names.push_back(word.substr(0, digits) + std::to_string(*first + (*last < *first ? -step : step)));
  }
  return names;
}

std::vector<Keyframe> ReadKeys(const Markup& markup, std::string_view attribute, Property property, Ease ease) {
  std::vector<Keyframe> keys;
  std::istringstream list(markup.String(attribute));
  for (std::string text; std::getline(list, text, ',');) {
    const auto fail = [&] { markup.Fail(attribute, fmt::format("has a malformed key '{}'", Trim(text))); };
    Keyframe key{.time = kUntimed, .ease = property == Property::Active ? Ease::Step : ease};
    const auto colon = text.find(':');
    if (colon != text.npos) {
      // Text that is not a number falls back to the negative mark, so the check below refuses it
      // together with negative times.
      key.time = ParseNumber<float>(Trim(text.substr(0, colon))).value_or(kUntimed);
      if (key.time < 0) fail();
    }
    // Without a colon, npos + 1 wraps to 0 and the whole text is the value.
    std::istringstream value(text.substr(colon + 1));
    std::vector<std::string> words(std::istream_iterator<std::string>{value}, {});

    if (property == Property::Picture) {
      if (words.size() != 1) fail();
      // Only the first picture of a range takes the written time. "1: coin_0..3" puts coin_0 at 1
      // and leaves the other three to SpreadKeys.
      for (const std::string& name : PictureNames(words[0])) {
        key.value.picture = markup.ResourceNamed<Picture>(name);
        keys.push_back(key);
        key.time = kUntimed;
      }
      continue;
    }
    // A last word that names an ease is taken off before the numbers are parsed, so "10 20
    // out-back" still counts as two numbers. A switch keeps its step, and an ease after it makes
    // the key malformed.
    if (const auto own = words.empty() ? std::nullopt : EaseNamed(words.back()); own && property != Property::Active) {
      key.ease = *own;
      words.pop_back();
    }
    const auto numbers = ParseValue(property, words);
    if (!numbers) fail();
    key.value.numbers = *numbers;
    keys.push_back(key);
  }
  if (keys.empty()) markup.Fail(attribute, "has no keys");
  return keys;
}

/// Spreads keys without a time evenly between their neighbours. Pictures and switches each get a share of the time.
void SpreadKeys(Track& track, float length) {
  std::vector<Keyframe>& keys = track.keys;
  const bool steps = track.property == Property::Picture || track.property == Property::Active;
  if (keys.front().time == kUntimed) keys.front().time = 0;
  // A blended track has to arrive at its last value by the end of the clip. A last picture placed
  // there would have no time to be seen, so it stays unmarked for the loop to place.
  if (keys.back().time == kUntimed && !steps) keys.back().time = length;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    std::size_t next = i;
    while (next < keys.size() && keys[next].time == kUntimed) ++next;
    if (next == i) continue;
    const float end = next < keys.size() ? keys[next].time : length;
    // Four blended keys over 3 seconds land on 0, 1, 2 and 3. Four pictures over 2 seconds land on
    // 0, 0.5, 1 and 1.5, each shown for half a second. Only key `i` is set in each round; the next
    // one then divides what remains.
    keys[i].time = keys[i - 1].time + (end - keys[i - 1].time) / static_cast<float>(next - i + 1);
  }
}

const bool kRegistered = RegisterResource<Clip>("clip", [](const ResourceSource& source) {
  const Markup markup = source.ReadMarkup();
  markup.String("name");
  return Clip::Read(markup);
});

}  // namespace

std::shared_ptr<const Clip> Clip::Read(const Markup& markup) {
  auto clip = std::make_shared<Clip>();
  clip->loop = markup.Bool("loop");
  const Ease ease = ReadEase(markup, Ease::InOutSine);
  float last = 0;
  bool needsLength = false;

  for (const Markup& element : markup.Children("track")) {
    const std::string node = element.String("node");
    const Ease trackEase = ReadEase(element, ease);
    for (const auto& [attribute, property] : kProperties) {
      if (!element.Has(attribute)) continue;
      const Track& track = clip->tracks.emplace_back(node, property, ReadKeys(element, attribute, property, trackEase));
      // The keys have not been checked for order yet, hence the maximum rather than the last. Keys
      // without a time hold -1 and cannot raise it.
      last = std::max(last, std::ranges::max(track.keys, {}, &Keyframe::time).time);
      // A single key goes to 0 and needs no length, and a gap between two timed keys is filled
      // from those two. Only an open end has to be measured against the clip's length.
      needsLength |= track.keys.size() > 1 && track.keys.back().time == kUntimed;
    }
  }
  for (const Markup& element : markup.Children("event")) {
    clip->events.push_back({element.Float("at"), element.Require("name").String("name"), element.Int("value")});
    last = std::max(last, clip->events.back().time);
  }
  // Events may be written in any order. Those at the same time have no promised order among
  // themselves.
  std::ranges::sort(clip->events, {}, &ClipEvent::time);

  clip->length = markup.Float("length", last);
  if (clip->length < last) markup.Fail("length", "ends before the last key or event");
  if (clip->length == 0 && needsLength) markup.Fail("keys without times need a 'length'");
  // Spreading waits for the final length, which depends on all tracks and events. The order is
  // checked afterwards, when no marks are left, because KeyAt searches by halves and needs sorted
  // keys.
  for (Track& track : clip->tracks) {
    SpreadKeys(track, clip->length);
    if (!std::ranges::is_sorted(track.keys, {}, &Keyframe::time))
      markup.Fail("a track's keys are not in order of time");
  }
  return clip;
}

}  // namespace ZUVI
