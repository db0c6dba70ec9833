// One tab of a group: <button script="UIMultiTab_MemTab" chosen-picture="tab_on" plain-picture="tab" text=""/>.
#pragma once

#include <string>
#include <vector>

#include "base/guard.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ZUVI {

class Markup;

class UIMultiTab_MemTab : public Component {
 public:
  struct Data {
    std::string nameShow{};
    std::vector<Ref<UIMultiTab_MemTab>> groupMem{};
  };
  struct Callbacks {
    Action onTapThisTab{};
    Action onReleaseThisTab{};
  };

  void Read(const Markup& markup);

  /// Labels the tab and puts it under `parent`.
  void InitData(Data data, Node& parent);
  void InitCalback(Callbacks callbacks) { callbacks_ = std::move(callbacks); }
  void AddGroupMem(UIMultiTab_MemTab& tab);

  /// Calls the matching callback and shows the matching picture.
  void SetStateTab(bool chosen);
  /// Chooses this tab. The others of its group only change their picture.
  void OnTap();

 private:
  void OnCreated() override;

  Picture chosen_picture_;
  Picture plain_picture_;
  Data data_;
  Callbacks callbacks_;
};

}  // namespace ZUVI
