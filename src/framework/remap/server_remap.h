// The records by which the servers reshape the lobby without a new release.
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/remap/lobby_button.h"
#include "net/wire/server_config.h"

namespace ZUVI {

/// The arguments that replace the caller's when an action is redirected to `MapActionNew`.
struct MapParam {
  int MapActionNew = 0;
  std::optional<std::vector<std::optional<std::string>>> NewParam;
  std::optional<std::vector<std::optional<std::string>>> Types;  ///< "int", "float", "string" or "null", in any case.
};
BOOST_DESCRIBE_STRUCT(MapParam, (), (MapActionNew, NewParam, Types))

/// Changes to one view. A node is named by its path below the view's top node, or by "this".
struct ServerRemapView {
  std::string NameView;  ///< The view's type, as in "ZUVI.TopPanelView".
  std::vector<std::string> ObjsHide;
  std::vector<std::string> BtnsDisable;
  std::vector<std::string> ImgsUIReplace;
  std::vector<std::string> ImgsLinkReplace;  ///< Pairs with `ImgsUIReplace`.
  std::vector<std::string> TxtsUIReplace;
  std::vector<std::string> TxtsParamReplace;  ///< Language keys, or "non" for no text; pairs with `TxtsUIReplace`.
};
BOOST_DESCRIBE_STRUCT(ServerRemapView, (),
                      (NameView, ObjsHide, BtnsDisable, ImgsUIReplace, ImgsLinkReplace, TxtsUIReplace,
                       TxtsParamReplace))

struct ServerRemap {
  std::vector<int> MapActionOld;
  std::vector<int> MapActionNew;  ///< Pairs with `MapActionOld`.
  std::vector<ZUVI::MapParam> MapParam;
  std::vector<ZUVI::ServerRemapView> ServerRemapView;
};
BOOST_DESCRIBE_STRUCT(ServerRemap, (), (MapActionOld, MapActionNew, MapParam, ServerRemapView))

struct JSONGetListButtonLobby {
  std::vector<JSONGetListButtonLobbyDetail> Icons;
};
BOOST_DESCRIBE_STRUCT(JSONGetListButtonLobby, (), (Icons))

}  // namespace ZUVI
