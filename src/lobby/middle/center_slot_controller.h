// The lobby's game lists: their records, their views, the jackpots, the hot game and the opening of a game.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/notify/controller.h"
#include "framework/xarn_game_type.h"

namespace ZUVI {

class CenterPanel_ListCardGame;
class CenterPanel_ListSlot;
class CenterSlotModel;
struct JSONAllSlotInfo;
struct OneSlotIconData;

class CenterSlotController : public Controller {
 public:
  CenterSlotController();

  Ref<CenterPanel_ListSlot> listSlotView;
  Ref<CenterPanel_ListCardGame> listCardView;

 protected:
  void OnStarted() override;

 private:
  Task StartLists();
  void InitData(CenterSlotModel& model);
  Task ReadList(bool cards);
  static bool FillRecords(CenterSlotModel& model, const JSONAllSlotInfo& answer, bool cards);
  void DownloadPictures(bool cards);
  void UpdateData(const std::string& id);
  void AttachSlotList(std::function<void()> followUp);
  void ShowSlots();
  void HideAll();
  void ShowCards();
  void LoadCardList(std::function<void()> followUp);
  void Focus(XarnGameType game, std::optional<Action> done);

  // Opening a game.
  void OnTapSlot(const std::string& id);
  void OnDeepLinkTapSlot(const std::string& id);
  void OnSlotDownloadDone(const std::string& id);
  void UpdatePercent(const std::string& id, float percent);
  void ResetDownloadViews();
  void GiveDownloadState(const std::string& id, int state);
  void Download(const std::string& id, bool cardGame);

  // Jackpots and the hot game.
  void RestartJackpots();
  Task JackpotLoop();
  void ChooseHotGame();
  void TapHotGame();
};

}  // namespace ZUVI
