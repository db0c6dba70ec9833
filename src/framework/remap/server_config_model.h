// What the servers configure about the lobby: button states, redirected actions and changes to views.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "framework/notify/notify.h"
#include "framework/remap/server_remap.h"

namespace ZUVI {

class Node;

class ServerConfigModel : public IModel {
 public:
  /// The characters of a text that a view's remap puts on a label, past which it is cut with an ellipsis.
  static constexpr std::size_t kLongestRemapText = 200;

  static ServerConfigModel& Instance();

  /// Takes the content configuration's record. A file "Logpath.txt" in the profile folder switches `isLog` on, and
  /// is started afresh.
  void Init(ServerRemap remap);
  /// Merges button states; the last entry for a button wins.
  void InitDataLobbyButton(std::span<const JSONGetListButtonLobbyDetail> icons);
  void InitDataLobbyButton(std::string_view json);

  int RemapAction(int oldID) const;
  /// The arguments of an action that was redirected to `newIDMaped`; nothing when the caller's own stay.
  std::optional<Args> RemapParam(int newIDMaped) const;
  /// Null for a view that the server leaves alone.
  const ServerRemapView* getServerRemapView(std::string_view viewName) const;
  STATE_LOBBY_BUTTON GetStateLobbyButton(LOBBY_BUTTON button) const;

  bool isLog() const { return !log_file_.empty(); }
  /// While `isLog`, appends the paths and components of a view's leaves to the file, once a run for each view: what
  /// an operator needs to write a remap.
  void LogPath(const Node& master, const std::string& viewName);

 private:
  ServerRemap remap_;
  std::map<LOBBY_BUTTON, STATE_LOBBY_BUTTON> button_states_;
  std::filesystem::path log_file_;
  std::set<std::string> logged_views_;
};

}  // namespace ZUVI
