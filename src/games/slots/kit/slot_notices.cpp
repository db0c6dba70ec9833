/*
 * Puts short lines of text under the script's node by cloning a hidden template line, one kind for
 * plain notices and one for countdowns. A plain notice removes itself after a set time; a
 * countdown runs a task that rewrites its text about ten times a second and ends with its line.
 * The templates are children of the same node as the lines, so counting and clearing must step
 * over them.
 */
#include "games/slots/kit/slot_notices.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/text.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/content/script.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui.h"

namespace ZUVI::SLOTS {
namespace {

constexpr char kNotice[] = "_notice";
constexpr char kCountdown[] = "_countdown";

bool IsTemplate(const Node& child) { return child.name() == kNotice || child.name() == kCountdown; }

/// The machine's own line, or the kit's.
Node& Template(Node& notices, const char* name) {
  // The prefab is built once per name: renamed and hidden, it is what this lookup finds the next
  // time.
  if (const Ref<Node> own = notices.Find(name)) return *own;
  Node& line = Service<Resources>().Get<Prefab>("SlotNotice")->Instantiate(notices);
  line.SetName(name);
  line.SetActive(false);
  return line;
}

std::string CountLine(const NoticeProfile& profile, const std::string& text, const std::string& seconds) {
  return text + profile.countGap + FormatTextWithColor(profile.secondsColour, seconds + profile.countUnit) +
         profile.countAfter;
}

}  // namespace

std::string SlotNotices::CountText(const std::string& text, const std::string& seconds) const {
  return CountLine(profile_, text, seconds);
}

void SlotNotices::Show(const std::string& text, double seconds) {
  std::vector<Ref<Node>> shown;
  for (const Ref<Node>& child : node().ChildList()) {
    if (!IsTemplate(*child) && !child->IsDoomed()) shown.push_back(child);
  }
  // Countdowns count here too: with `most` at 6, four notices and two countdowns make the next
  // notice push out the first child.
  if (shown.size() >= profile_.most) shown.front()->Destroy();
  Node& item = Template(node(), kNotice).Clone(node());
  item.SetName("Notice");
  item.SetActive(true);
  SetText(item, "Text", text);
  item.DestroyAfter(seconds);
}

void SlotNotices::Countdown(const std::string& text, double seconds) {
  Node& item = Template(node(), kCountdown).Clone(node());
  item.SetName("Countdown");
  item.SetActive(true);
  const Ref<Node> held = item;
  const double end = World::Current().clock().game_time() + seconds;
  const NoticeProfile profile = profile_;
  const bool drops = profile_.dropsFraction;
  const double linger = profile_.zeroLinger;
  // The count lives as long as its line: a cleared line takes its count with it.
  Start([held, text, end, profile, drops, linger]() -> Task {
    while (held && !held->IsDoomed()) {
      // Measured afresh from the fixed end, so late wake-ups do not add up.
      const double left = std::max(0.0, end - World::Current().clock().game_time());
      // With 2.6 seconds left the line reads 2 when the fraction is dropped and 3 when it is
      // rounded.
      const long shown = drops ? static_cast<long>(left) : std::lround(left);
      SetText(*held, "Text", CountLine(profile, text, std::to_string(shown)));
      // The text is already written by now, so a lingering line shows its 0.
      if (left <= 0) {
        linger > 0 ? held->DestroyAfter(linger) : held->Destroy();
        break;
      }
      co_await Seconds(0.1);
    }
  });
}

void SlotNotices::Clear() {
  for (const Ref<Node>& child : node().ChildList()) {
    if (!IsTemplate(*child)) child->Destroy();
  }
}

ZUVI_SCRIPT(SlotNotices)

}  // namespace ZUVI::SLOTS
