// The standard panels under which views put their nodes. A scene gets them all with <use prefab="SceneCanvases"/>, or
// only those for popups with <use prefab="_popupCanvas"/>.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "framework/loading/key_res_lobby.h"

namespace ZUVI {

namespace KeyScene {
inline constexpr char kLoading[] = "LoadingNembra";
inline constexpr char kLobby[] = "NewLobby";
}  // namespace KeyScene

/// The panel of that name (a `KeyResLobby::NAME_Panel...`) under its canvas; empty when this scene has none.
Ref<Node> FindScenePanel(std::string_view panel);

inline Ref<Node> GetParentContainerForPopup() { return FindScenePanel(KeyResLobby::NAME_PanelPopup); }

/// Gives the current scene a popup canvas with its three panels, unless it has one.
void EnsurePopupCanvas();

}  // namespace ZUVI
