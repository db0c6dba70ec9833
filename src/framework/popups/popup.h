// One window of the `PopupManager`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Text;

using VoidMethod = Signal<>;

/// `Orther` is made for one showing; each of the others has one window, which is reused.
enum class TypePopup : std::int32_t { Orther = 0, Waiting = 1, OneButtonOk = 2, Ok_Cancle = 3, Try_Cancle = 4 };

/// No button closes the window by itself: connect `DismissPopup`, or call `DismissOnAnyButton`.
class Popup : public Component {
 public:
  VoidMethod onPopupClickOKCallback;
  VoidMethod onPopupClickCancelCallback;
  VoidMethod onTapAnyWhereCallback;
  VoidMethod onTimeOutCallback;

  /// Leaves the screen at once; the window itself goes two seconds later, or `immediately` in the next frame.
  void DismissPopup(bool immediately = false);
  /// Makes OK and Cancel dismiss this window. Call it before connecting anything that shows another popup.
  Popup& DismissOnAnyButton();

  TypePopup typePopup() const { return type_; }

 protected:
  void OnCreated() override;

 private:
  friend class PopupManager;

  /// A `fontSize` of 0 leaves the size as it is.
  void Show(std::string_view message, int fontSize);
  void StartTimeOut(double seconds);
  void DestroyOrDisable(double delay);
  void ResetAll();
  /// Gives back the labels of the template, which a caller may have changed for one showing.
  void RestoreLabels();

  TypePopup type_ = TypePopup::Orther;
  std::vector<std::pair<Ref<Text>, std::string>> labels_;
};

/// Shows a card's serial number and PIN, each with a button to copy it.
class PopupExCardSuccess : public Popup {
 public:
  VoidMethod onPopupClickCopyPinCallback;
  VoidMethod onPopupClickCopySeriCallback;

 private:
  void OnCreated() override;
};

}  // namespace ZUVI
