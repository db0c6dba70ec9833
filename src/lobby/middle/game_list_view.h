// The slot list and the card list: one tile per known game below a group, shown in the order of a list of ids.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "boot/asset_bundle_model.h"
#include "boot/get_config_model.h"
#include "framework/notify/element.h"

namespace ZUVI {

class SlotIconlView;
struct OneSlotIconData;

class GameListView : public Element {
 public:
  std::map<std::string, Ref<SlotIconlView>> slots;

  /// Shows the games of `ids` in that order, fades them in pairwise and starts the effect sequence.
  void Show(const std::vector<std::string>& ids);
  void Hide() { node().SetActive(false); }
  /// Adds tiles, made from the template "new", for web-link games that have no tile of their own.
  void AddOpenWeb(const std::vector<std::string>& ids);
  void PlayEffectSequence();
  void UpdateData(const std::string& id, const OneSlotIconData& data);
  void UpdateStateDownload(const std::string& id, StateBundle state);
  void DownloadPercentCurrent(const std::string& id, float percent);
  void CancelDownload(const std::string& id);
  SlotIconlView* Icon(const std::string& id) const;
  /// Gives the tiles of games that have become known their icon views. At the first wake every tile is hidden.
  void Wake(bool first = false);

 protected:
  /// The group that holds the tiles, below the view's node.
  explicit GameListView(std::string group) : group_path_(std::move(group)) {}
  /// The scroll area back to its start.
  void ScrollToStart();
  Ref<Node> transParent;

 private:
  void CollectButtons();
  Task QueueFade();
  Task EffectSequence();

  std::string group_path_;
  std::vector<Ref<Node>> allChildButton;
  Ref<Node> template_;
};

class CenterPanel_ListSlot : public GameListView {
 public:
  CenterPanel_ListSlot() : GameListView("_slotGroupScale") {}

  Ref<Node> btnListCard;

  void ActiveButtonListCard(bool active);
  void CenterSlot_ForcusSlot(const std::string& id, std::function<void()> done);
  void CenterSlot_UpdateJackpotData(const std::vector<JackpotInfo>& jackpots);
  void CenterSlot_HideSlotGame();

 protected:
  void OnCreated() override;
};

class CenterPanel_ListCardGame : public GameListView {
 public:
  CenterPanel_ListCardGame() : GameListView("_listSlotView/_viewport/_slotGroupScale") {}

  void ShowCards(const std::vector<std::string>& ids);

 protected:
  void OnCreated() override;
};

}  // namespace ZUVI
