#include "engine/render/text/rich_text.h"

#include <algorithm>

#include <fmt/format.h>
#include <glib.h>

#include "base/text.h"
#include "engine/render/text_block.h"

namespace ZUVI {
namespace {

/// A bracket and a word joiner, which no tag begins with and no font shows.
constexpr std::string_view kEscapedBracket = "<\u2060";
constexpr std::size_t kLongestTag = 32;
constexpr float kLargestSize = 400;

/// The tags that are open at a point of the text.
class OpenTags {
 public:
  /// `tag` is what stands between the brackets. False when it is no tag, or closes none.
  bool Apply(std::string_view tag) {
    if (tag == "b") return ++bold_;
    if (tag == "i") return ++italic_;
    if (tag == "/b") return bold_ > 0 && bold_--;
    if (tag == "/i") return italic_ > 0 && italic_--;
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    const std::string_view value = Trim(tag.substr(tag.find('=') + 1), "\"' ");
    if (tag.starts_with("color=")) return Open(colors_, Color::Parse(value));
    if (tag.starts_with("size=")) return Open(sizes_, ParseNumber<float>(value));
    return false;
  }

  RichText::Span SpanFrom(std::size_t begin) const {
    RichText::Span span{.begin = begin, .bold = bold_ > 0, .italic = italic_ > 0};
    if (!colors_.empty()) span.color = colors_.back();
    if (!sizes_.empty()) span.size = std::clamp(sizes_.back(), 1.0f, kLargestSize);
    return span;
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }
  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  int bold_ = 0;
  int italic_ = 0;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
};

}  // namespace

RichText::RichText(std::string_view text, bool hasTags) : spans(1) {
  std::string clean = DecodeFromUtf8(text);
  std::ranges::replace(clean, '\0', ' ');
  if (!hasTags) {
    shown = std::move(clean);
    return;
  }
  OpenTags tags;
  for (std::string_view rest = clean; !rest.empty();) {
    const std::size_t end = rest.front() == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
    if (end != rest.npos && tags.Apply(rest.substr(1, end - 1))) {
      if (spans.back().begin == shown.size()) spans.pop_back();
      spans.push_back(tags.SpanFrom(shown.size()));
      rest.remove_prefix(end + 1);
    } else {
      shown += rest.front();
      rest.remove_prefix(rest.starts_with(kEscapedBracket) ? kEscapedBracket.size() : 1);
    }
  }
}

const RichText::Span& RichText::SpanAt(std::size_t index) const {
  return std::ranges::upper_bound(spans, index, {}, &Span::begin)[-1];
}

/// No script stacks more marks on one letter than this (a Vietnamese vowel takes two, a Thai or Khmer syllable three);
/// a letter under hundreds of them would draw a column of marks over the lines around it.
constexpr int kMostMarks = 4;

std::string CapMarks(std::string_view text) {
  std::string capped;
  capped.reserve(text.size());
  int marks = 0;
  for (const char* at = text.data(); at < text.data() + text.size();) {
    const char* end = text.data() + text.size();
    const gunichar c = g_utf8_get_char_validated(at, end - at);
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      // Not UTF-8: passed on as it stands, for the layout to show as it shows such bytes.
      capped += *at++;
      marks = 0;
      continue;
    }
    const char* next = g_utf8_next_char(at);
    const GUnicodeType type = g_unichar_type(c);
    const bool mark = type == G_UNICODE_NON_SPACING_MARK || type == G_UNICODE_ENCLOSING_MARK;
    marks = mark ? marks + 1 : 0;
    if (marks <= kMostMarks) capped.append(at, next);
    at = next;
  }
  return capped;
}

std::string EscapeTags(std::string_view text) { return ReplaceAll(CapMarks(text), "<", kEscapedBracket); }

std::string StripTags(std::string_view text) { return RichText(text, true).shown; }

std::string CapTagSizes(std::string_view text, float largest) {
  std::string capped;
  capped.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::string_view rest = text.substr(at);
    const std::size_t end = rest.front() == '<' ? rest.substr(0, kLongestTag).find('>') : rest.npos;
    const std::string_view tag = end != rest.npos ? rest.substr(1, end - 1) : std::string_view();
    if (!tag.starts_with("size=")) {
      capped += rest.front();
      ++at;
      continue;
    }
    // Read as the layout reads it; one it cannot read is no tag, and is shown as it stands.
    const std::optional<float> size = ParseNumber<float>(Trim(tag.substr(5), "\"' "));
    capped += size && *size > largest ? fmt::format("<size={}>", largest) : std::string(rest.substr(0, end + 1));
    at += end + 1;
  }
  return capped;
}

}  // namespace ZUVI
