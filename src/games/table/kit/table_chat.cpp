/*
 * Keeps a table's chat log and redraws the panel from it. Messages, system lines and join or leave
 * notices all become chat lines that go through Add into the log, and Show then rebuilds the rows,
 * scrolls to the end and refreshes the badge. Lines that come before Attach are logged but not
 * drawn. Send only hands the text to the transport and adds no line itself.
 */
#include "games/table/kit/table_chat.h"

#include "base/text.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"

namespace ZUVI::XARN::TABLE {

void TableChatPanel::Attach(Node& panel, Node& toggle) {
  panel_ = &panel;
  toggle_ = &toggle;
  panel.SetActive(false);
}

void TableChatPanel::OnMessage(const std::string& sender, const std::string& text, bool own) {
  // The log counts the line before Add, because Add redraws the badge; counted afterwards, the
  // badge would lag one message behind.
  if (look_.countUnread) log_.Received(own);
  Add({own ? GAMES::ChatLineKind::Own : GAMES::ChatLineKind::Other, sender, text});
}

void TableChatPanel::AddSystem(const std::string& markup) { Add({GAMES::ChatLineKind::System, "", markup}); }
void TableChatPanel::OnJoined(const std::string& name) { Add({GAMES::ChatLineKind::Joined, name, ""}); }
void TableChatPanel::OnLeft(const std::string& name) { Add({GAMES::ChatLineKind::Left, name, ""}); }

void TableChatPanel::Add(const GAMES::ChatLine& line) {
  log_.Add(line);
  Show();
}

void TableChatPanel::Show() {
  if (!panel_ || !toggle_) return;
  ScrollView& lines = panel_->At<ScrollView>("Lines");
  const auto& all = log_.Lines();
  FillList(lines.Content(), all.size(), [&](Node& row, std::size_t i) {
    const GAMES::ChatLine& line = all[i];
    const bool own = line.kind == GAMES::ChatLineKind::Own;
    const std::string name = FormatTextWithColor(own ? look_.ownColour : look_.otherColour, EscapeTags(line.name));
    switch (line.kind) {
      case GAMES::ChatLineKind::Joined: SetText(row, "Text", Tr(keys_.joined, name)); break;
      case GAMES::ChatLineKind::Left: SetText(row, "Text", Tr(keys_.left, name)); break;
      // A system line keeps its markup, so text that a player wrote must come in through
      // OnMessage, whose lines are escaped below.
      case GAMES::ChatLineKind::System: SetText(row, "Text", line.text); break;
      default: SetText(row, "Text", name + ": " + EscapeTags(line.text)); break;
    }
  });
  lines.ScrollToBottom();
  SetText(*toggle_, "Badge/Text", log_.UnreadBadge());
  SetVisible(*toggle_, "Badge", !log_.UnreadBadge().empty());
}

bool TableChatPanel::Send(int roomId) {
  if (!panel_) return false;
  InputField& input = panel_->At<InputField>("Compose/Input");
  const std::string text = input.GetText();
  if (text.empty()) return false;
  transport_.Send(roomId, text);
  input.SetText("");
  return true;
}

bool TableChatPanel::Toggle() {
  const bool open = !log_.IsOpen();
  log_.SetOpen(open);
  if (panel_) panel_->SetActive(open);
  if (toggle_) SetPicture(*toggle_, "Icon", open ? "glyph_close" : "glyph_chat");
  // Redrawn after SetOpen, so that the badge follows the log's new state.
  Show();
  return open;
}

}  // namespace ZUVI::XARN::TABLE
