// The lobby chat popup: the lines of the current area, the field to type in, and the choice of world or guild.
#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "framework/popups/popup_view.h"

namespace ZUVI {

class ChatLobbyController;

class ChatLobbyView : public PopupView {
 public:
  /// A line holds the template and at most this many lines.
  static constexpr std::size_t kMaxChildren = 100;

  ChatLobbyView();

  /// Adds a line of the current area: the name in yellow on the player's own lines, green on others'.
  void InstanceChat(int userId, int area, const std::string& name, const std::string& text);
  /// Shows the stored lines of the current area, and its label.
  void InstanceOldChat();
  /// Shows only the stored lines of `area`.
  void InstanceChatWithType(int area);
  /// The red line that says how long the player must wait; it is not kept.
  void AddSpamLine(const std::string& text);
  void ClearInput();

  void onButtonSelectArea();
  void onButonGuild();
  void onButtonWorld();

  ChatLobbyController* controller = nullptr;
  bool keySelectArea = false;
  int areaChat = 1;

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;
  void AddLine(const std::string& markup, const std::string& name);
  void SetAreaButtons(bool shown);
  void SetAreaLabel(int area);
  void Send();

  Ref<Node> _parentContentChat;
  Ref<Node> _itemTemplateChat;
  Ref<Node> _btnWorld;
  Ref<Node> _btnGuild;
  Ref<InputField> _inputFieldChat;
};

}  // namespace ZUVI
