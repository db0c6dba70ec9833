// The host's side of a Xarn game: it asks the portal for the game's session, connects the adapter within 30 s, has
// the game's scene loaded, logs in, and takes the game's ways back to the lobby.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/notify/controller.h"
#include "framework/singleton.h"
#include "framework/xarn_game_type.h"
#include "xarn/protocol/frame.h"
#include "xarn/protocol/web_records.h"

namespace ZUVI {

class XarnAppManager : public Singleton<XarnAppManager, Controller> {
 public:
  static constexpr double kConnectSeconds = 30;
  static constexpr char kLastGameKey[] = "key_last_xarngame_play";
  static constexpr char kLobbyScene[] = "NewLobby";

  /// Starts from a clean adapter, whatever an earlier launch was doing.
  void PlayXarnGame(XarnGameType type);
  /// Clears the adapter and makes `type` the game to open; a launch that has its admission already goes on with
  /// `Enter`.
  void Prepare(XarnGameType type);
  /// Connects with what the portal handed out for the game. False, doing nothing, for an address it cannot use.
  /// With `XarnSocketType::Offline` the adapter answers the login and the spins itself.
  bool Enter(const XARN::XarnJSONGetFlashVarGameViaGameIdData& admission,
             XARN::XarnSocketType socketType = XARN::XarnSocketType::WS);
  void DisconnectServer();
  void ClearXarnData();

  /// The scene that a game's content opens with: the first of its bundle's scenes; the type's name when no open pack
  /// holds the game's content.
  static std::string SceneOf(XarnGameType type);
  /// Loads the game's scene; `id` is its type in decimal. Once the scene is ready, the tweens that name no curve
  /// ease out exponentially, as the games are drawn for; the host's scenes take the engine's own curve back.
  void LoadScene(const std::string& id);

 private:
  void OnInstanceCreated() override;
  void OnFocus(bool focused) override;
  void OnSceneLoaded(const std::string& scene) override;

  void OnFlashVars(const std::string& error, const std::string& body);
  void Fail(int code, std::string message);
  void StartWatchdog();
  void OnConnect(bool success);
  void StartLogin();

  void onBackHandler();
  void onDisconnectHandler();
  void onRunoutMoneyHandler();
  void onSoundHandler(bool status);
  void onXarnGameLoginSuccess(std::int64_t userId);
  void onXarnGameLoginFailed(int ec, const std::string& msg);

  /// Whether the player is still where the launch began: an answer that comes later is dropped.
  bool InLobby() const;

  bool isMissForcus = false;
  /// A connect result that came while the window had no focus; it is handled once the focus is back.
  std::optional<bool> heldConnect_;
  std::string launchScene_ = kLobbyScene;
};

/// Serves the launcher's actions in the scenes that bind it.
class XarnController : public Controller {
 public:
  XarnController();
};

}  // namespace ZUVI
