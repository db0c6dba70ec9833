// The open mini popups by id.
#pragma once

#include <map>
#include <string>

#include "framework/notify/notify.h"

namespace ZUVI {

class MiniPopupView;
struct DataMiniPopup;

class MiniPopupModel : public IModel {
 public:
  /// A number below 10,000 that is no open popup's id.
  std::string GetRandID() const;
  MiniPopupView* GetMiniPopupByID(const std::string& id) const;
  /// An open popup that says the same as `request`, in the same kind of popup.
  MiniPopupView* FindSame(const DataMiniPopup& request) const;
  /// An id keeps the popup it has.
  void AddMiniPopupByID(const std::string& id, MiniPopupView& popup);
  /// Hides that popup.
  void RemoveID(const std::string& id);
  void RemoveAll();
  bool isHaveMiniPopupShow() const;

 private:
  std::map<std::string, Ref<MiniPopupView>> popups_;
};

}  // namespace ZUVI
