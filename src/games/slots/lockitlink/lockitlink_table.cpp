/*
 * Fills in what stands around the reels and takes it away again. The result strip is one shared
 * place with one timer named "result": ShowResult restarts it, and the timer or a caller ends it
 * through HideResult. ShowFreeSpins counts the panel down and then leaves the count to the spin
 * button. News lines come in through ShowNews and are moved on by OnUpdate, with news_ keeping
 * their order and time.
 */
#include "games/slots/lockitlink/lockitlink_table.h"

#include <algorithm>

#include "base/log.h"
#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "framework/duv_ez.h"
#include "framework/language/tr.h"
#include "games/slots/kit/slot_feeds.h"
#include "games/slots/kit/slot_screen.h"
#include "xarn/state/user_manager.h"

namespace ZUVI::XARN::LOCKITLINK {
namespace {

constexpr char kSpinLabel[] = "Bottom/Spin/Label";
constexpr char kSpinKey[] = "key_slot_lockitlink_button_spin";
constexpr char kFreeMessage[] = "key_slot_lockitlink_free_spin_starts_in";
// The level is put at the end: level 0 asks for key_lockitlink_user_kind_0.
constexpr char kUserKind[] = "key_lockitlink_user_kind_";
constexpr char kAutoFreeSpins[] = "key_slot_lockitlink_message_notify_auto_free_spin";
/// The host's data service: information about a user.
constexpr int kUserInfo = 5001;

}  // namespace

SLOTS::SlotFeeds& LockItLinkTable::feeds() const { return node().At<SLOTS::SlotFeeds>("Side"); }
SLOTS::SlotScreen& LockItLinkTable::screen() const { return node().Need<SLOTS::SlotScreen>(); }

void LockItLinkTable::OnInstanceCreated() {
  BindTap(node(), "OnFeedPanel", this, [this] {
    screen().PlayTap();
    Node& feed = node().At("Side/Feed");
    feed.SetActive(!feed.active());
  });
}

void LockItLinkTable::ShowPlayer(const std::string& name) {
  SetText(node(), "Top/Player/Name", name);
  DuvEz::Instance().CallGetDataServer(
      kUserInfo, this,
      [this](const Hashtable& answer) {
        // An error text or a Result other than 1 leaves the badge and the kind as they stood; the
        // name is already set.
        const std::optional<std::string> error = json::Get<std::string>(answer, "error");
        if ((error && !error->empty()) || json::Get<int>(answer, "Result") != 1) return;
        // The portal tells no level of its own here: every player shows the first.
        const int level = 0;
        if (const Picture badge = DuvEz::Instance().GetData<Picture>("vip_" + std::to_string(level))) {
          SetPicture(node(), "Top/Player/Kind", badge);
        }
        const std::string kind = Tr(kUserKind + std::to_string(level));
        SetText(node(), "Top/Player/KindText", kind.empty() ? "VIP" : kind);
      },
      Args::Of(XarnUserManager::Instance().Me().UserID()));
}

Task LockItLinkTable::ShowFreeSpins(int spins) {
  Node& panel = node().At("FreePanel");
  panel.SetActive(true);
  SetText(panel, "Box/Count", std::to_string(spins));
  screen().Play(kLockItLinkSounds.freeSpinBegin);
  screen().ShowTimeCountdownNotification(Tr(kAutoFreeSpins), kFreePanel);
  // 2.5 + 0.5 cuts to 3, so the panel counts 3, 2, 1, each for 2.5 / 3 or about 0.83 seconds,
  // which again makes 2.5 in all.
  for (int left = static_cast<int>(kFreePanel + 0.5); left > 0; --left) {
    SetText(panel, "Box/Message", Tr(kFreeMessage, left));
    co_await Seconds(kFreePanel / static_cast<int>(kFreePanel + 0.5));
  }
  panel.SetActive(false);
  co_await Seconds(0.25);
  ShowSpinsLeft(spins);
}

void LockItLinkTable::ShowSpinsLeft(int left) {
  Text& label = TextAt(node(), kSpinLabel);
  // With none left the label goes back to its translated text.
  if (left < 1) return label.SetKey(kSpinKey);
  label.SetText(std::to_string(left));
}

void LockItLinkTable::ShowResult(int symbol, int lines, std::int64_t coins, double seconds) {
  // The timer of an earlier result has to end first, or it would hide this one too early.
  Stop("result");
  Node& strip = node().At("Result");
  strip.SetActive(true);
  SetPicture(strip, "Icon", "lil_symbol_" + std::to_string(symbol));
  SetText(strip, "Lines", Tr("key_slot_lockitlink_result_lines", lines));
  SetText(strip, "Coins", std::to_string(coins));
  // At 0 seconds or less the strip stays until HideResult or the next result with a time.
  if (seconds <= 0) return;
  Start(
      [this, seconds]() -> Task {
        co_await Seconds(seconds);
        HideResult();
      },
      "result");
}

void LockItLinkTable::HideResult() {
  Stop("result");
  SetVisible(node(), "Result", false);
}

void LockItLinkTable::ShowNews(const std::string& line) {
  Log::Info("LockItLink's news: {}", line);
  // Add is false while another line stands; this one then waits its turn in OnUpdate.
  if (!news_.Add(line)) return;
  SetText(node(), "News/Text", line);
  SetVisible(node(), "News", true);
}

void LockItLinkTable::OnUpdate() {
  const std::optional<std::string> next = news_.Advance(World::Current().clock().delta());
  if (!next) return;
  // Empty text means the last line's time is up; no value at all, above, means no change.
  if (next->empty()) return SetVisible(node(), "News", false);
  SetText(node(), "News/Text", *next);
}

ZUVI_SCRIPT(LockItLinkTable)

}  // namespace ZUVI::XARN::LOCKITLINK
