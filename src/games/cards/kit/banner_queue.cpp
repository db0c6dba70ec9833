#include "games/cards/kit/banner_queue.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/text.h"

#include "engine/content/script.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/text_block.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"

namespace ZUVI::CARDS {
namespace {

constexpr char kRunTask[] = "run";
constexpr float kFadeSeconds = 0.35f;
constexpr float kLeastSeconds = 3.0f;
constexpr float kMostSeconds = 8.0f;
constexpr float kSecondsPerCharacter = 0.06f;
constexpr std::string_view kCut = "…";
/// At the table the banner runs at the top edge right of the top seat; over the lobby it runs wider, below the bar.
constexpr Vec2 kTablePlace{285, 306};
constexpr Vec2 kTableSize{330, 52};
constexpr Vec2 kLobbyPlace{-170, 244};
constexpr Vec2 kLobbySize{640, 52};

/// The bytes of `line` that can show at all in a box of `box` at the style's smallest size: those that one unbroken
/// line of it takes up to the width of every line that the box holds, and one more line. Breaking into lines only
/// leaves room unused, so nothing past them can show; finding them lays the line out once, however long it is.
std::size_t MostThatCanShow(std::string_view line, TextStyle style, Vec2 box) {
  const float least = std::clamp(style.minSize, 1.0f, std::max(style.size, 1.0f));
  const float lineHeight = least * TextLayout::kLineHeight * std::max(style.lineSpacing, 0.1f);
  const float lines = std::floor(box.y / lineHeight) + 2;
  // Tags, where the style reads them, take no room; as plain text they would, so their bytes are added back.
  const std::size_t tagBytes = style.rich ? line.size() - StripTags(line).size() : 0;
  std::string flat(line);
  std::ranges::replace(flat, '\n', ' ');
  style.size = least;
  style.wrap = false;
  style.rich = false;
  style.fit = TextFit::Overflow;
  style.align = {0, 0.5f};
  TextBlock block;
  block.SetStyle(style);
  block.SetText(flat);
  const std::size_t reached =
      block.IndexAt({{0, 0}, {TextBlock::kUnbounded, box.y}}, {lines * std::max(box.x, 1.0f), box.y / 2});
  return std::min(line.size(), reached + tagBytes);
}

}  // namespace

void BannerQueue::ShowFitting(std::string_view line) {
  // A line longer than the band holds even at the text's smallest size is cut short with an ellipsis, however long
  // the server made it: the most characters that still fit, found by halving within what can show at all.
  Node& band = node().At("_band");
  Text& text = TextAt(band, "_text");
  text.SetText("");
  LayoutNow(band);
  const std::size_t most = MostThatCanShow(line, text.Style(), text.node().Need<UiRect>().Size());
  if (most >= line.size()) {
    text.SetText(line);
    LayoutNow(band);
    if (!text.Overflows()) return;
  }
  std::size_t fits = 0;
  std::size_t overflows = TextLength(line.substr(0, most)) + 1;
  while (overflows - fits > 1) {
    const std::size_t count = fits + (overflows - fits) / 2;
    text.SetText(Ellipsize(line, count, kCut));
    LayoutNow(band);
    (text.Overflows() ? overflows : fits) = count;
  }
  text.SetText(Ellipsize(line, fits, kCut));
}

float BannerQueue::SecondsFor(std::string_view line) {
  return std::clamp(kLeastSeconds + kSecondsPerCharacter * static_cast<float>(line.size()), kLeastSeconds,
                    kMostSeconds);
}

void BannerQueue::OnCreated() {
  node().At("_band").SetActive(false);
  PlaceFor(false);
}

void BannerQueue::PlaceFor(bool atTable) {
  node().SetPosition(atTable ? kTablePlace : kLobbyPlace);
  if (const Ref<UiRect> band = node().At("_band").Get<UiRect>()) band->SetSize(atTable ? kTableSize : kLobbySize);
}

void BannerQueue::Add(std::string line) {
  if (line.empty()) return;
  lines_.push_back(std::move(line));
  if (!IsRunning(kRunTask)) Start(Run(), kRunTask);
}

Task BannerQueue::Run() {
  Node& band = node().At("_band");
  while (!lines_.empty()) {
    band.SetActive(true);
    band.SetOpacity(0);
    ShowFitting(lines_.front());
    FadeTo(band, 1, kFadeSeconds).OwnedBy(this);
    co_await Seconds(kFadeSeconds + SecondsFor(lines_.front()));
    FadeTo(band, 0, kFadeSeconds).OwnedBy(this);
    co_await Seconds(kFadeSeconds);
    lines_.pop_front();
  }
  band.SetActive(false);
}

ZUVI_SCRIPT(BannerQueue)

}  // namespace ZUVI::CARDS
