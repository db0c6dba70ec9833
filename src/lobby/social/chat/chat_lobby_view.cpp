/*
 * Draws the chat popup's list and handles its field and area buttons. The stored lines and the
 * chosen area live in ChatLobbyDataChat; the view's own areaChat only remembers which area it has
 * drawn. Opening or changing the area rebuilds the list from the history, while a newly arrived
 * line is added at the end. Typed text goes to the controller, which must be set beforehand and
 * which decides what happens to it.
 */
#include "lobby/social/chat/chat_lobby_view.h"

#include <algorithm>

#include "account/user_model.h"
#include "base/text.h"
#include "engine/render/text_block.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "lobby/social/chat/chat_lobby_controller.h"
#include "lobby/social/chat/chat_lobby_data.h"

namespace ZUVI {
namespace {

constexpr char kContent[] = "ScrollView/Viewport/Content";
constexpr char kItem[] = "ChatLobbyIItemText";
// Said over the empty list, until its first line comes.
constexpr char kEmptyHint[] = "TextEmpty";

// Prepares a player's text for a line that is set as markup. Tags are escaped here, before the
// colour tags are put round the text; the other way round, the colour tags would be escaped too.
std::string Shown(std::string text) {
  std::erase(text, '\0');
  return EscapeTags(KhmerUtil::Convert(text));
}

}  // namespace

ChatLobbyView::ChatLobbyView() : PopupView(PopupStyle{.prefab = KeyResLobby::LOADER_NewLb_Pre_Chat, .box = ""}) {}

void ChatLobbyView::Bind(Node& popup) {
  _parentContentChat = popup.Find(kContent);
  _itemTemplateChat = _parentContentChat ? _parentContentChat->Find(kItem) : nullptr;
  if (_itemTemplateChat) _itemTemplateChat->SetActive(false);
  _btnWorld = popup.Find("ButtonWorld");
  _btnGuild = popup.Find("ButtonGuild");
  _inputFieldChat = popup.Find<InputField>("InputChatField");
  if (_inputFieldChat) {
    // Below VIP 1 a line is refused at send: the player reads the rule before typing one.
    const UserModel* user = GetModule<UserModel>();
    // Read once per Bind and used for the hints only. The controller checks the level again at
    // each send.
    const bool mayChat = user && user->LevelVip() > 0;
    _inputFieldChat->Placeholder().SetText(Tr(mayChat ? "key_game_chat_input" : "key_chat_unlock"));
    if (!mayChat && popup.Find(kEmptyHint)) SetTextKey(popup, kEmptyHint, "key_chat_unlock");
    // The keyboard's submit and the send button both lead to Send, so the same checks apply to
    // both.
    _inputFieldChat->onSubmit.Connect(this, [this](const std::string&) { Send(); });
    OnTap(popup, "ButtonSendChat", this, [this] { Send(); });
    SetTextKey(popup, "ButtonSendChat/TextSendChat", "key_chat_send");
  }
  if (_btnWorld) {
    OnTap(*_btnWorld, "", this, [this] { onButtonWorld(); });
    SetTextKey(*_btnWorld, "TextSelectArea", "key_chat_world");
  }
  if (_btnGuild) {
    OnTap(*_btnGuild, "", this, [this] { onButonGuild(); });
    SetTextKey(*_btnGuild, "TextSelectArea", "key_chat_guild");
    const UserModel* user = GetModule<UserModel>();
    // A player without a guild cannot pick the guild's area.
    SetInteractable(*_btnGuild, "", user && user->IsHaveGuild());
  }
  if (popup.Find("ButtonSelectAreaChat")) {
    OnTap(popup, "ButtonSelectAreaChat", this, [this] { onButtonSelectArea(); });
    SetTextKey(popup, "ButtonSelectAreaChat/TextSelectArea", "key_chat_world");
  }
  if (popup.Find("ButtonClose")) {
    OnTap(popup, "ButtonClose", this, [] { Notify(KeyAction::ChatLobby_Close); });
  }
  // The two area choices start folded away, matching keySelectArea being false.
  SetAreaButtons(false);
  ServerConfig(popup);
}

// Goes round through the controller, which calls InstanceOldChat on the loaded view.
void ChatLobbyView::OnShown() { Notify(KeyAction::ChatLobby_CreateOldChat); }

void ChatLobbyView::OnHidden() {
  _parentContentChat = _itemTemplateChat = _btnWorld = _btnGuild = nullptr;
  _inputFieldChat = nullptr;
  keySelectArea = false;
}

// The area outlives the popup, so a player who left on the guild's lines comes back to them.
void ChatLobbyView::InstanceOldChat() {
  const int area = ChatLobbyDataChat::Instance().areaChat;
  InstanceChatWithType(area);
  SetAreaLabel(area);
  areaChat = area;
  keySelectArea = false;
}

void ChatLobbyView::InstanceChatWithType(int area) {
  if (!_parentContentChat) return;
  // Works on a list taken beforehand, so destroying children does not disturb the walk.
  const auto children = _parentContentChat->ChildList();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (*child != _itemTemplateChat) (*child)->Destroy();
  }
  // Shown before the lines are added, since AddLine hides it again with the first one. It stays
  // when the area has no lines.
  if (IsLoaded() && popup().Find(kEmptyHint)) SetVisible(popup(), kEmptyHint, true);
  for (const auto& line : ChatLobbyDataChat::Instance().listInfoChat) {
    if (line.area == area) InstanceChat(line.useriD, line.area, line.displayName, line.content);
  }
}

void ChatLobbyView::InstanceChat(int userId, int area, const std::string& name, const std::string& text) {
  // Compares with the shared area and not the view's copy, so a change of area must set the shared
  // value before it redraws.
  if (area != ChatLobbyDataChat::Instance().areaChat || !_itemTemplateChat || !_parentContentChat) return;
  const UserModel* user = GetModule<UserModel>();
  const bool own = user && user->UserId() == userId;
  // Only the name and its colon are coloured; the text keeps the template's colour.
  AddLine(FormatTextWithColor(own ? "yellow" : "green", Shown(name) + ": ") + Shown(text), "ChatLine");
  std::vector<Ref<Node>> lines;
  for (const Ref<Node>& child : _parentContentChat->ChildList()) {
    // Lines already marked for destruction can still be in the list. Counting them would remove
    // newer lines too early, above all right after a redraw.
    if (!child->IsDoomed()) lines.push_back(child);
  }
  // The hidden template counts, so the list keeps the newest 99 lines.
  if (lines.size() > kMaxChildren) {
    for (const Ref<Node>& child : lines) {
      // The template is passed over, as without it no further line could be made. The first other
      // child is the oldest line.
      if (child != _itemTemplateChat) {
        child->Destroy();
        break;
      }
    }
  }
}

void ChatLobbyView::AddSpamLine(const std::string& text) { AddLine(FormatTextWithColor("red", text), "ChatWaitLine"); }

// Used for chat lines and for the wait notice alike. The notice is not in the history, so the next
// redraw removes it.
void ChatLobbyView::AddLine(const std::string& markup, const std::string& name) {
  if (!_itemTemplateChat || !_parentContentChat) return;
  Node& line = _itemTemplateChat->Clone(*_parentContentChat);
  line.SetName(name);
  line.SetActive(true);
  SetText(line, "", markup);
  if (IsLoaded()) {
    if (popup().Find(kEmptyHint)) SetVisible(popup(), kEmptyHint, false);
    if (Ref<ScrollView> scroll = popup().Find<ScrollView>("ScrollView")) scroll->ScrollToBottom();
  }
}

void ChatLobbyView::ClearInput() {
  if (_inputFieldChat) _inputFieldChat->SetTextSilently("");
}

// Leaves the field as it is, since the controller clears it only when the line need not be kept.
void ChatLobbyView::Send() {
  if (!_inputFieldChat || !controller) return;
  controller->SendChat(_inputFieldChat->GetText());
}

void ChatLobbyView::SetAreaButtons(bool shown) {
  if (_btnWorld) _btnWorld->SetActive(shown);
  if (_btnGuild) _btnGuild->SetActive(shown);
}

// Any area other than 2 is labelled as the world.
void ChatLobbyView::SetAreaLabel(int area) {
  if (IsLoaded() && popup().Find("ButtonSelectAreaChat/TextSelectArea"))
    SetTextKey(popup(), "ButtonSelectAreaChat/TextSelectArea", area == 2 ? "key_chat_guild" : "key_chat_world");
}

void ChatLobbyView::onButtonSelectArea() {
  if (!_btnWorld || !_btnGuild) return;
  // A second tap folds the choices away again without changing the area.
  keySelectArea = !keySelectArea;
  SetAreaButtons(keySelectArea);
}

void ChatLobbyView::onButonGuild() {
  // Must come before the redraw: InstanceChat compares each line with this value and would drop
  // every guild line while it still said 1.
  ChatLobbyDataChat::Instance().areaChat = 2;
  SetAreaButtons(false);
  SetAreaLabel(2);
  keySelectArea = false;
  InstanceChatWithType(2);
  areaChat = 2;
}

void ChatLobbyView::onButtonWorld() {
  ChatLobbyDataChat::Instance().areaChat = 1;
  SetAreaButtons(false);
  SetAreaLabel(1);
  keySelectArea = false;
  // Redraws only when the guild's lines are on view; otherwise the world's lines are there
  // already.
  if (areaChat == 2) InstanceChatWithType(1);
  areaChat = 1;
}

}  // namespace ZUVI
