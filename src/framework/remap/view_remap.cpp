/*
 * Changes a built view as the server's configuration asks. `ApplyServerConfig` is the way in: it
 * logs the view, applies the state of its lobby button, and then the remap listed under its name.
 * Paths are resolved through `Target`, and entries that do not fit the view are passed over one by
 * one, so one bad entry does not stop the rest.
 */
#include "framework/remap/view_remap.h"

#include "engine/render/text_block.h"
#include "engine/ui/ui.h"
#include "framework/language/language_manager.h"
#include "framework/loading/web_picture.h"
#include "framework/remap/server_config_model.h"

namespace ZUVI {
namespace {

/// A language key's text, which is ours; else the server's own words, shown as they are written rather than as markup.
std::string GetStringReplace(const std::string& key) {
  if (key == "non") return {};
  const std::string text = LanguageManager::Instance().GetString(key);
  return text.empty() ? EscapeTags(KhmerUtil::Convert(key)) : KhmerUtil::Convert(text);
}

Ref<Node> Target(Node& master, const std::string& path) {
  if (path.empty()) return nullptr;
  return path == "this" ? Ref<Node>(master) : master.Find(path);
}

// Climbs from `node` to `master`, which must be the node itself or one of its ancestors. The state
// of `master` is not tested, so a view that is itself switched off still has its buttons handled.
bool IsSwitchedOnBelow(const Node& master, const Node* node) {
  for (; node != &master; node = node->parent()) {
    if (!node->active()) return false;
  }
  return true;
}

void Disable(Node& node) {
  if (Button* button = node.Peek<Button>()) button->SetInteractable(false);
}

void AnnounceComingSoon(Node& master) {
  for (const Ref<Button>& button : master.GetAllBelow<Button>()) {
    if (!IsSwitchedOnBelow(master, &button->node())) continue;
    // Removes the view's own click handlers, so this has to run after they are connected; a
    // handler connected later would act beside the message.
    button->ClearListeners();
    button->onClick.Connect(button.get(), [] { ShowPopupOneBtn(Tr("key_lobby_COMINGSOON")); });
  }
}

void ApplyState(Node& master, STATE_LOBBY_BUTTON state) {
  if (state == STATE_LOBBY_BUTTON::ComingSoon) AnnounceComingSoon(master);
  // Affects a button on the top node itself, not those below it.
  if (state == STATE_LOBBY_BUTTON::Disabled) Disable(master);
  if (state == STATE_LOBBY_BUTTON::Hide) master.SetActive(false);
}

void ApplyRemap(Node& master, const ServerRemapView& remap) {
  for (const std::string& path : remap.ObjsHide) {
    if (const Ref<Node> node = Target(master, path)) node->SetActive(false);
  }
  for (const std::string& path : remap.BtnsDisable) {
    if (const Ref<Node> node = Target(master, path)) Disable(*node);
  }
  // Stops at the shorter list, so a path without a partner is ignored: three paths and two texts
  // change two labels.
  for (std::size_t i = 0; i < std::min(remap.TxtsUIReplace.size(), remap.TxtsParamReplace.size()); ++i) {
    const Ref<Node> node = Target(master, remap.TxtsUIReplace[i]);
    const std::string& key = remap.TxtsParamReplace[i];
    // An empty key leaves the label as it is, whereas "non" blanks it.
    if (!node || !node->Peek<Text>() || key.empty()) continue;
    Text& label = node->Need<Text>();
    // Whatever its length, the text stays inside the label's field: smaller, then cut.
    if (TextStyle style = label.Style(); style.fit == TextFit::Overflow || style.fit == TextFit::Shrink) {
      style.fit = TextFit::ShrinkThenCut;
      label.SetStyle(style);
    }
    label.SetText(GetStringReplace(key));
  }
  for (std::size_t i = 0; i < std::min(remap.ImgsUIReplace.size(), remap.ImgsLinkReplace.size()); ++i) {
    const Ref<Node> node = Target(master, remap.ImgsUIReplace[i]);
    if (node && node->Peek<Image>()) ShowWebPicture(*node, remap.ImgsLinkReplace[i]);
  }
}

}  // namespace

void ApplyServerConfig(Node& master, const std::string& viewName, LOBBY_BUTTON button) {
  ServerConfigModel& config = ServerConfigModel::Instance();
  // Logged before any change, so the file shows the view as it was built.
  config.LogPath(master, viewName);
  ApplyState(master, config.GetStateLobbyButton(button));
  if (const ServerRemapView* remap = config.getServerRemapView(viewName)) ApplyRemap(master, *remap);
}

}  // namespace ZUVI
