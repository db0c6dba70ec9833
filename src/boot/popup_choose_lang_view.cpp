/*
 * Builds the chooser's rows by cloning a template from the popup and marks the chosen one by
 * swapping its picture. Taps go out as notifications, and the controller calls back into Fill and
 * Select.
 */
#include "boot/popup_choose_lang_view.h"

#include "base/log.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/sound/sound_manager.h"

namespace ZUVI {
namespace {

constexpr char kRows[] = "_bg/_iner/Scroll View/Viewport/Content";
constexpr char kNormal[] = "lang_row";
constexpr char kSelected[] = "lang_row_on";

}  // namespace

PopupChooseLangView::PopupChooseLangView() : PopupView(PopupStyle{.prefab = "NewLB_Pre_ChooseLang", .box = "_bg"}) {}

void PopupChooseLangView::Bind(Node& popup) {
  SetTextKey(popup, "_bg/_txtHeader", "key_setting_language");
  // The button sends Hide, which the controller handles as a confirmation.
  NotifyOnTap(popup, "_bg/_btnLoginNor", KeyAction::PopupChooseLang_Hide);
}

void PopupChooseLangView::OnShown() {
  // For whoever times a first start from outside: the line comes once the first frame that shows the chooser whole,
  // faded in and at its full size, was drawn.
  Start(
      [this]() -> Task {
        co_await Until([this] {
          if (!IsLoaded()) return false;
          const Ref<Node> box = popup().Find("_bg");
          return popup().opacity() >= 1 && (!box || box->scale() == Vec3(1));
        });
        co_await NextFrame();
        Log::Info("The language chooser is on the screen");
      },
      "shown");
  // The order matters: UpdateUI makes the rows, and the tap that follows can highlight only rows
  // that exist. That tap also records the preselected language as the choice, so confirming
  // without touching a flag applies it.
  Notify(KeyAction::PopupChooseLang_LoadOk);
  Notify(KeyAction::PopupChooseLang_UpdateUI);
  Notify(KeyAction::PopupChooseLang_TapChoose, PopupChooseLangModel::FIRST_CHOOSE_LANG);
}

bool PopupChooseLangView::Fill(std::span<const OneDataLang> rows) {
  const Ref<Node> parent = IsLoaded() ? popup().Find(kRows) : Ref<Node>();
  const Ref<Node> item = parent ? parent->Find("_item") : Ref<Node>();
  // Checked before the old rows are destroyed, so a failed call leaves the list as it was.
  if (!item || rows.empty()) return false;
  for (auto& [code, row] : mapShow) {
    if (row) row->Destroy();
  }
  mapShow.clear();
  // The template stays hidden and is only cloned, so each clone has to be activated.
  item->SetActive(false);
  for (const OneDataLang& language : rows) {
    if (language.code.empty()) continue;
    Node& row = item->Clone(*parent);
    row.SetName("lang_" + language.code);
    row.SetActive(true);
    SetText(row, "_name", KhmerUtil::Convert(language.NameShow));
    SetPicture(row, "_flag", language.sprite);
    NotifyOnTap(row, "_state", KeyAction::PopupChooseLang_TapChoose, language.code);
    mapShow[language.code] = row;
  }
  return true;
}

void PopupChooseLangView::Select(const std::string& code) {
  for (auto& [rowCode, row] : mapShow) {
    // Each row is repainted, which also clears the previous highlight; a code without a row leaves
    // none marked.
    if (row) SetPicture(*row, "_state", rowCode == code ? kSelected : kNormal);
  }
}

}  // namespace ZUVI
