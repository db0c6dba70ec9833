/*
 * Finds a node by its path and passes the request on to the component that handles it, so screens
 * need not hold references. Lists are rebuilt from a hidden first child, which serves as the
 * pattern for each row.
 */
#include "engine/ui/ui.h"

#include <fmt/format.h>

namespace ZUVI {

Text& TextAt(const Node& root, std::string_view path) {
  const Node& node = root.At(path);
  const Control* control = node.Peek<Control>();
  // For a control only its label is considered, not other texts below it.
  const Ref<Text> text = control ? control->Label() : node.GetBelow<Text>();
  return text ? *text : node.Need<Text>();
}

void SetText(const Node& root, std::string_view path, std::string_view text) {
  // An input field is tried first, so that the text goes to the field itself and not to a text
  // below it.
  if (InputField* field = root.At(path).Peek<InputField>()) return field->SetText(text);
  TextAt(root, path).SetText(text);
}

void SetTextKey(const Node& root, std::string_view path, std::string_view key) { TextAt(root, path).SetKey(key); }

void SetPicture(const Node& root, std::string_view path, Picture picture) {
  root.At<Image>(path).SetPicture(std::move(picture));
}

void SetPicture(const Node& root, std::string_view path, std::string_view id) {
  root.At<Image>(path).SetPictureNamed(id);
}

void SetVisible(const Node& root, std::string_view path, bool visible) { root.At(path).SetActive(visible); }

void SetInteractable(const Node& root, std::string_view path, bool interactable) {
  root.At<Control>(path).SetInteractable(interactable);
}

Button& OnTap(const Node& root, std::string_view path, const Object* owner, Action action) {
  Node& node = root.At(path);
  node.Need<UiRect>();
  Button& button = node.GetOrAdd<Button>();
  // Disconnecting first keeps repeated calls from stacking actions. An empty `action` just removes
  // the owner's earlier one.
  button.onClick.Disconnect(owner);
  if (action) button.onClick.Connect(owner, std::move(action));
  return button;
}

void FillList(Node& list, std::size_t count, const std::function<void(Node& row, std::size_t index)>& fill) {
  // The list needs at least one child, and the pattern must stay the first, or the next call would
  // copy a filled row.
  Node& pattern = list.Child(0);
  for (const Ref<Node>& child : list.ChildList()) {
    child->SetActive(false);
    if (child != &pattern) child->Destroy();
  }
  for (std::size_t i = 0; i < count; ++i) {
    Node& row = pattern.Clone(list);
    row.SetName(fmt::format("Row{}", i));
    // The pattern was hidden above, so each copy is switched on before it is filled.
    row.SetActive(true);
    fill(row, i);
  }
}

}  // namespace ZUVI
