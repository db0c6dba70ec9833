/*
 * Shows winners, chat lines and news beside a machine, and sends the player's own chat through the
 * session. Winners and chat end in `AddRow`, which clones a template row and drops the oldest live
 * one when the list is full; winners get there after a delay. News waits in a queue whose front
 * entry is the one on show, and `ShowBroadcast` calls itself again at the end of each run until
 * the queue is empty. `Setup` comes first, as the rest reads its profile.
 */
#include "games/slots/kit/slot_feeds.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/text.h"
#include "engine/content/script.h"
#include "engine/render/text_block.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/money_text.h"
#include "games/slots/kit/slot_session.h"

namespace ZUVI::SLOTS {

void SlotFeeds::Setup(FeedProfile profile, SlotSession& session) {
  profile_ = std::move(profile);
  session_ = &session;
  BindTap(node(), "OnSendChat", this, [this] {
    InputField& input = node().At<InputField>("Feed/Chat/Input");
    const std::string text(Trim(input.GetText()));
    // Blank input sends nothing and stays in the field; the field is emptied once a message has
    // gone to the session.
    if (text.empty()) return;
    session_->SendChat(text);
    input.SetText("");
  });
  BindTap(node(), "OnFeedTab", this, [this](Node& sender) {
    const bool chat = sender.name() == "ChatTab";
    SetVisible(node(), "Feed/Honour", !chat);
    SetVisible(node(), "Feed/Chat", chat);
    for (const auto& [tab, open] : {std::pair{"HonourTab", !chat}, std::pair{"ChatTab", chat}}) {
      const Ref<Node> button = node().FindNamed(tab);
      if (const Ref<Node> lit = button ? button->FindNamed("Selected") : Ref<Node>{}) lit->SetActive(open);
    }
  });
  SetVisible(node(), "Broadcast", false);
}

void SlotFeeds::OnHonour(const HonourContent& record) {
  if (record.typ < HonourKind::kMiniGame || record.typ > HonourKind::kLarge) return;
  // A machine that shows no winners' feed names no texts for it, and hears of the winners all the same.
  const std::string& kindKey = profile_.honourKeys[record.typ - HonourKind::kMiniGame];
  if (kindKey.empty()) return;
  const std::string name = FormatTextWithColor(profile_.nameColour, EscapeTags(record.un));
  const bool spinsOnly = record.typ == HonourKind::kFreeSpin && record.wcoin <= 0 && !profile_.freeSpinsOnlyKey.empty();
  const std::string& kind = spinsOnly ? profile_.freeSpinsOnlyKey : kindKey;
  const std::string key = record.typ == HonourKind::kFreeSpin ? CountKey(kind, record.fs) : kind;
  std::string text =
      Tr(key, EscapeTags(record.teff), name, GAMES::FormatMoney(record.wcoin * profile_.rate), record.fs);
  std::ranges::replace(text, '\0', ' ');
  const bool special = record.typ <= HonourKind::kFreeSpin;
  // A `specialHonourDelay` of 0 counts as a delay of its own; a negative one falls back to
  // `honourDelay`.
  const double delay = special && profile_.specialHonourDelay >= 0 ? profile_.specialHonourDelay : profile_.honourDelay;
  After(delay, [this, special, text] {
    AddRow(special ? "Feed/Honour/Special" : "Feed/Honour/Normal", text,
           special ? profile_.mostSpecial : profile_.mostNormal);
  });
}

void SlotFeeds::OnChat(const std::string& sender, const std::string& text) {
  AddRow("Feed/Chat/Lines", FormatTextWithColor(profile_.nameColour, EscapeTags(sender) + ": ") + EscapeTags(text),
         profile_.mostChat);
}

void SlotFeeds::AddRow(const std::string& list, const std::string& text, std::size_t most) {
  Node& content = node().At(list);
  std::vector<Ref<Node>> rows;
  for (const Ref<Node>& child : content.ChildList()) {
    // Rows already being destroyed may still be among the children, so they are left out of the
    // count along with the template.
    if (child->name() != "_row" && !child->IsDoomed()) rows.push_back(child);
  }
  // With `most` at 11 and eleven live rows, the first goes and the new one makes eleven again.
  // `most` has to be 1 or more, so that a full list has a front row.
  if (rows.size() >= most) rows.front()->Destroy();
  Node& row = content.At("_row").Clone(content);
  row.SetName("Row");
  row.SetActive(true);
  SetText(row, "Text", text);
}

void SlotFeeds::AddBroadcast(const std::string& text, int repeats) {
  broadcasts_.push_back({text, std::max(repeats, 0)});
  // A strip already moving picks the new entry up by itself when its run ends; starting here as
  // well would set a second run going on the same text.
  if (!showing_) ShowBroadcast();
}

void SlotFeeds::ShowBroadcast() {
  if (broadcasts_.empty()) {
    showing_ = false;
    return SetVisible(node(), "Broadcast", false);
  }
  showing_ = true;
  Node& strip = node().At("Broadcast");
  strip.SetActive(true);
  Node& text = strip.At("Window/Text");
  SetText(text, "", EscapeTags(broadcasts_.front().text));
  // The layout is brought up to date before measuring, as the start, the end and the duration
  // below all come from the sizes.
  LayoutNow(strip);
  const float window = strip.At<UiRect>("Window").Size().x;
  const float width = TextAt(text, "").PreferredSize().x;
  text.SetX(window / 2 + width / 2);
  // For a window of 400 and a text of 200, the text goes from 300 to -300: 600 pixels, about 5.5 s
  // at a speed of 110.
  MoveXTo(text, -window / 2 - width / 2, (window + width) / profile_.broadcastSpeed)
      .Eased(Ease::Linear)
      .OnComplete([this] {
        // Copied, because the pop destroys the entry that its text is queued again from.
        const Broadcast shown = broadcasts_.front();
        broadcasts_.pop_front();
        if (shown.repeats > 0) broadcasts_.push_back({shown.text, shown.repeats - 1});
        ShowBroadcast();
      });
}

ZUVI_SCRIPT(SlotFeeds)

}  // namespace ZUVI::SLOTS
