// One mini popup.
#pragma once

#include <string>
#include <string_view>

#include "framework/popups/data_mini_popup.h"
#include "framework/popups/popup_view.h"

namespace ZUVI {

class MiniPopupView : public PopupView {
 public:
  static constexpr double kWaitingSeconds = 30;
  /// While a node has this tag, as the start-up's loading view does, the waiting box is drawn in an order of its own.
  static constexpr char kLoadingViewTag[] = "LoadingView";

  explicit MiniPopupView(TypeMiniPopup type);

  /// Shows the request, in place of an earlier one.
  void Show(DataMiniPopup request);
  void ChangeMessage(std::string_view msg);
  const DataMiniPopup& request() const { return request_; }

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override;

  void BindButton(Node& popup, std::string_view path, Action DataMiniPopup::* callback);
  void Call(Action DataMiniPopup::* callback);

  DataMiniPopup request_;
};

}  // namespace ZUVI
