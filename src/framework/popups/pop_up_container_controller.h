// The stack of open popups, the requests that wait for a popup by name, and the back key.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/popups/popup_controller.h"

namespace ZUVI {

/// A request to show a popup later. Copies of one request count as the same.
struct DataPopup {
  std::string type{};  ///< The class of the popup's controller, without its namespace.
  std::shared_ptr<const Args> param{};
  bool operator==(const DataPopup&) const = default;
};

/// What the back key needs to know of the lobby once no popup is left to close.
struct LobbyBackState {
  bool roomListShown = false;
  bool cardListShown = false;
  bool loggedIn = false;
  bool fastPlay = false;
};

class PopUpContainerController : public Controller {
 public:
  PopUpContainerController();

  /// Set by the lobby's bootstrap. In a scene without it the back key only closes popups.
  std::function<LobbyBackState()> lobbyState;

 private:
  void OnUpdate() override;

  void AddBinding(Controller& popup);
  void AddStackShow(Controller& popup);
  void AddBufferShow(const DataPopup& request);
  /// Shows the requests for `type`, or all of them, and drops the rest.
  void ShowBuffered(const std::string* type);
  bool CloseTopPopup();
  void BackInLobby(const LobbyBackState& lobby);

  std::map<std::string, Ref<Controller>> bindings_;
  std::vector<DataPopup> buffer_;
  std::vector<Ref<Controller>> stack_;
};

}  // namespace ZUVI
