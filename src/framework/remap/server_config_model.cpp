/*
 * Keeps what the servers sent and answers lookups in it. `Init` replaces the whole remap record,
 * while `InitDataLobbyButton` merges into the button states already held. A lookup that finds no
 * entry gives a neutral answer: the old action, no arguments, no view or the normal state. `Init`
 * also decides whether `LogPath` writes anything.
 */
#include "framework/remap/server_config_model.h"

#include <algorithm>
#include <fstream>

#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/world.h"
#include "framework/remap/full_type_name.h"
#include "platform/profile.h"

namespace ZUVI {
namespace {

template <class Number>
bool AddNumber(Args& args, const std::optional<std::string>& text) {
  const std::optional<Number> number = ParseNumber<Number>(text.value_or(""));
  // A text that is no number adds nothing, and the false result makes `RemapParam` give up the
  // whole list.
  if (number) args.Add(*number);
  return number.has_value();
}

/// False when the value is not of its type.
bool AddValue(Args& args, const std::string& type, const std::optional<std::string>& value) {
  if (type == "int") return AddNumber<int>(args, value);
  if (type == "float") return AddNumber<float>(args, value);
  if (type == "string" && value) {
    args.Add(*value);
  } else {
    // A string without a value, and a type name not tested above, become a null argument, so that
    // later arguments keep their positions.
    args.Add(nullptr);
  }
  return true;
}

void FindAllChild(const Node& node, std::string path, std::ostream& out) {
  // `path` is a copy, so siblings do not see each other's names. The line feed that `LogPath`
  // passes in starts each leaf on its own line: a view `Top` with a leaf `A` gives `/Top/A`. The
  // view's own name is included, which a remap path leaves out.
  path += "/" + node.name();
  for (const auto& child : node.children()) FindAllChild(*child, path, out);
  if (node.ChildCount() > 0) return;
  out << path;
  for (const auto& held : node.components()) {
    const Component& component = *held;
    // `typeid` on a reference gives the component's actual class; on the pointer it would give the
    // declared one.
    out << "\n---------" << FullTypeName(typeid(component));
  }
}

}  // namespace

ServerConfigModel& ServerConfigModel::Instance() { return Service<ServerConfigModel>(); }

void ServerConfigModel::Init(ServerRemap remap) {
  // A text of the server's own, where no language key stands, is bounded here as every server text is: a label shows
  // a few words, and a text of any length would be laid out whole.
  for (ServerRemapView& view : remap.ServerRemapView) {
    for (std::string& text : view.TxtsParamReplace) {
      if (TextLength(text) > kLongestRemapText) text = Ellipsize(text, kLongestRemapText, "…");
    }
  }
  remap_ = std::move(remap);
  log_file_ = Service<Profile>().folder() / "Logpath.txt";
  // One call both tests the switch and starts afresh: `remove` is true when a file was there and
  // is now deleted. Otherwise the path is cleared, which is how `isLog` turns false.
  if (std::error_code ignored; !std::filesystem::remove(log_file_, ignored)) log_file_.clear();
}

void ServerConfigModel::InitDataLobbyButton(std::span<const JSONGetListButtonLobbyDetail> icons) {
  for (const auto& [button, state] : icons) {
    button_states_[static_cast<LOBBY_BUTTON>(button)] = static_cast<STATE_LOBBY_BUTTON>(state);
  }
}

void ServerConfigModel::InitDataLobbyButton(std::string_view json) {
  if (json.empty()) return;
  // An unreadable list leaves the states as they were.
  if (const auto list = json::Parse<JSONGetListButtonLobby>(json)) return InitDataLobbyButton(list->Icons);
  Log::Warn("The list of lobby buttons is unreadable");
}

int ServerConfigModel::RemapAction(int oldID) const {
  const auto found = std::ranges::find(remap_.MapActionOld, oldID);
  const auto index = static_cast<std::size_t>(found - remap_.MapActionOld.begin());
  // The lists may differ in length. With old {5, 7} and new {50}, action 5 becomes 50, while 7 has
  // no partner and stays 7.
  return found != remap_.MapActionOld.end() && index < remap_.MapActionNew.size() ? remap_.MapActionNew[index] : oldID;
}

std::optional<Args> ServerConfigModel::RemapParam(int newIDMaped) const {
  const auto entry = std::ranges::find(remap_.MapParam, newIDMaped, &MapParam::MapActionNew);
  if (entry == remap_.MapParam.end()) return std::nullopt;
  Args args;
  // An entry whose lists are missing or unequal still replaces the caller's arguments, with none.
  if (!entry->NewParam || !entry->Types || entry->NewParam->size() != entry->Types->size()) return args;
  for (std::size_t i = 0; i < entry->Types->size(); ++i) {
    const std::optional<std::string>& type = (*entry->Types)[i];
    // One missing type or bad number discards the arguments gathered so far, and the caller's own
    // stay.
    if (!type || !AddValue(args, ToLower(*type), (*entry->NewParam)[i])) return std::nullopt;
  }
  // The server's own way of asking for the caller's arguments.
  if (args.Get<std::string_view>(0) == "old") return std::nullopt;
  return args;
}

const ServerRemapView* ServerConfigModel::getServerRemapView(std::string_view viewName) const {
  const auto found = std::ranges::find(remap_.ServerRemapView, viewName, &ServerRemapView::NameView);
  // Points into `remap_`, so it must not be kept across another `Init`. Of two entries with one
  // name, the first is used.
  return found != remap_.ServerRemapView.end() && !viewName.empty() ? &*found : nullptr;
}

STATE_LOBBY_BUTTON ServerConfigModel::GetStateLobbyButton(LOBBY_BUTTON button) const {
  const auto found = button_states_.find(button);
  return found != button_states_.end() ? found->second : STATE_LOBBY_BUTTON::Normal;
}

void ServerConfigModel::LogPath(const Node& master, const std::string& viewName) {
  // The switch is tested first, so a view seen while logging is off is not marked as logged.
  if (!isLog() || !logged_views_.insert(viewName).second) return;
  std::ofstream file(log_file_, std::ios::app);
  file << "\n----------------\n" << viewName << '\n';
  FindAllChild(master, "\n", file);
  // Flushed here because the stream's destructor would close the file without reporting an error.
  if (!file.flush()) Log::Warn("Cannot write {}", log_file_.string());
}

}  // namespace ZUVI
