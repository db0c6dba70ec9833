/*
 * Shows the server's guides as a numbered list and opens a guide's link when its row is tapped.
 * Opening the popup drops the former list and asks for a new one; the answer goes into the model,
 * and an update action has the view rebuild its rows from there. Rows carry only their position,
 * which the controller turns back into a link through the model. Short lists are padded with faint
 * rows that have no tap action of their own.
 */
#include "lobby/social/guides/instruction.h"

#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "lobby/lobby_element.h"
#include "net/config/game_config.h"
#include "net/web/web_call.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kList[] = "_BG/_BG/_groupData/_Viewport/_Content";
constexpr float kBlankRowOpacity = 0.4f;

}  // namespace

void InstructionModel::UpdateOverViewInstruction(std::string_view json) {
  // Starts from an empty list, so that each early return below leaves no guides rather than those
  // of an earlier answer.
  ListData.emplace();
  if (json.empty()) return;
  const auto document = json::ParseValue(json);
  if (!document || !document->is_object()) return;
  JSONWrapper wrapper;
  if (!json::ReadInto(*document, wrapper)) return;
  // Taken before Result is checked, so the text of a refusal is kept as well.
  message = wrapper.Message;
  std::vector<JSONGetGetGuideInfosDetail> guides;
  const json::Value* data = json::Find(*document, "Data");
  if (wrapper.Result != 1 || !data || !json::ReadInto(*data, guides)) return;
  // Positions count from 0 in the order of the answer, and LinkAt looks guides up by the same
  // numbers.
  for (std::size_t i = 0; i < guides.size(); ++i) (*ListData)[static_cast<int>(i)] = guides[i];
}

// Gives an empty string when no list is loaded or the position is unknown, which the tap handler
// takes as nothing to open.
std::string InstructionModel::LinkAt(int position) const {
  if (!ListData) return {};
  const auto found = ListData->find(position);
  return found == ListData->end() ? std::string() : found->second.Link;
}

InstructionView::InstructionView() : PopupView(KeyResLobby::LOADER_NewLb_Pre_Instruction) {}

void InstructionView::Bind(Node& popup) {
  for (const auto& [path, key] :
       {std::pair{"_BG/_BG/_groupTitle/_txtStt", "key_STT"}, std::pair{"_BG/_BG/_groupTitle/_txtTitle", "key_TIEUDE"},
        std::pair{"_BG/_BG/_header", "key_setting_tab_HUONGDAN"}})
    if (popup.Find(path)) SetText(popup, path, Tr(key));
  _transShow = popup.Find(kList);
  if (_transShow) {
    itemPrefabs_1 = _transShow->Find("_Item1");
    itemPrefabs_2 = _transShow->Find("_Item2");
  }
  // Both row templates live inside the list itself and must not show as rows of their own.
  for (const Ref<Node>& row : {itemPrefabs_1, itemPrefabs_2})
    if (row) row->SetActive(false);
  if (popup.Find("_BG/_btnClose")) NotifyOnTap(popup, "_BG/_btnClose", KeyAction::Instruction_HideUI);
  ServerConfig(popup);
}

void InstructionView::OnShown() {
  popup().MoveToFront();
  Notify(KeyAction::Instruction_UpdateData);
  Notify(KeyAction::Instruction_ShowOK);
}

void InstructionView::OnHidden() {
  // The references are dropped together with the popup, and the next showing binds and builds them
  // anew.
  listShow.clear();
  _transShow = itemPrefabs_1 = itemPrefabs_2 = nullptr;
}

void InstructionView::UpdateData(const InstructionModel& model) {
  if (!IsLoaded() || !itemPrefabs_1 || !itemPrefabs_2) return;
  // Old rows go before the check for data, so a missing or empty list also clears the screen.
  for (Ref<Node>& row : listShow)
    if (row) row->Destroy();
  listShow.clear();
  if (!_transShow || !model.ListData || model.ListData->empty()) return;
  const auto add = [this](int position) -> Node& {
    // Even rows copy the first template and odd rows the second, guides and blanks alike: after
    // three guides, the first blank is row 3 and takes the second.
    Node& row = (position % 2 == 0 ? itemPrefabs_1 : itemPrefabs_2)->Clone(*_transShow);
    row.SetName("_row" + std::to_string(position));
    row.SetActive(true);
    listShow.push_back(row);
    return row;
  };
  int rows = 0;
  for (const auto& [position, guide] : *model.ListData) {
    Node& row = add(rows++);
    // Shown from 1, so position 0 reads "1"; the tap below still sends the position from 0.
    if (row.Find("_txtSTT")) SetText(row, "_txtSTT", std::to_string(position + 1));
    if (row.Find("_txtTitle")) SetText(row, "_txtTitle", KhmerUtil::Convert(guide.Title));
    NotifyOnTap(row, "", KeyAction::Instruction_TapItem, position);
  }
  // The rows that fill the list up are faint, so that they read as room for more rather than as guides to tap.
  while (rows < InstructionModel::kRows) {
    Node& blank = add(rows++);
    // A blank row has nothing to open, so these marks are hidden where the template has them.
    for (const char* mark : {"_txtOpen", "_badge"}) {
      if (blank.Find(mark)) SetVisible(blank, mark, false);
    }
    blank.SetOpacity(kBlankRowOpacity);
  }
}

InstructionController::InstructionController()
    : PopupController(KeyAction::Instruction_ShowUI, KeyAction::Instruction_HideUI) {
  AddEvent(KeyAction::Instruction_ShowUI, [this](const Args&) { ShowUI(); });
  AddEvent(KeyAction::Instruction_HideUI, [this] {
    model_.isShowing = false;
    Close();
  });
  AddEvent(KeyAction::Instruction_UpdateData, [this] {
    if (InstructionView* view = Loaded()) view->UpdateData(model_);
  });
  // Sent by the view from OnShown, so the flag turns true only once the popup is up.
  AddEvent(KeyAction::Instruction_ShowOK, [this] { model_.isShowing = true; });
  AddEvent(KeyAction::Instruction_TapItem, [this](const Args& args) {
    const auto position = args.Get<int>(0);
    if (!position) return;
    // A server's link opens only as a web page, and only in the browser.
    if (const std::string link = model_.LinkAt(*position); !link.empty()) OpenServerLink(link);
  });
}

// Without arguments this opens the guides; otherwise the first one is an action id, sent on with
// the arguments after it. A first argument that is no int does nothing.
void InstructionController::Show(const Args& args) {
  if (args.empty()) return Notify(KeyAction::Instruction_ShowUI);
  if (const auto id = args.Get<int>(0)) NotifyWith(*id, args.From(1));
}

void InstructionController::ShowUI() {
  Open();
  if (!GameConfig::Instance().CanShowBettingUI()) return ShowNotify(Tr("key_userprofile_noData"));
  model_.message.clear();
  // Unset until the answer comes, so an update in the meantime draws no guides from the previous
  // showing.
  model_.ListData.reset();
  requests_.Newest("guides", WebService::Instance().GetGuideInfos(), [this](const WebCall& call) {
    if (call.error().empty()) model_.UpdateOverViewInstruction(call.text());
    // Sent after a failed call too; the list is then still unset, and the view just clears its
    // rows.
    Notify(KeyAction::Instruction_UpdateData);
  });
}

}  // namespace ZUVI
