// The first-run tutorial: it asks the web service whether the player still has it to do, lets them choose the fish
// game or the slot machine, rings one button after another, and asks for the reward at the end.
#pragma once

#include <memory>
#include <optional>

#include "framework/notify/controller.h"
#include "lobby/tutorial/tutorial_qelo_model.h"

namespace ZUVI {

class LoginModel;
class TutorialQeloHightlightView;
class TutorialQeloPanelChooseDuvEz_SlotView;

class TutorialQeloController : public Controller {
 public:
  static constexpr int kTutorialGame = 500;

  TutorialQeloController();
  ~TutorialQeloController() override;

  TutorialQeloModel& model() { return *model_; }

 protected:
  void OnCreated() override;

 private:
  void GetServerStat();
  void ShowOpenChoose();
  void Choose(TUT_CHECKPOINT first);
  void ShowFocus(const Args& args);
  void TapCheckPoint(const Args& args);
  void GetRewardServer();
  void Skip(std::optional<bool> now);
  void SkipNow();
  static void SetLoginFlag(bool LoginModel::* flag);
  static std::optional<TUT_CHECKPOINT> CheckpointOf(const Args& args, std::size_t index);

  std::unique_ptr<TutorialQeloModel> model_;
  Ref<TutorialQeloHightlightView> highlight_;
  Ref<TutorialQeloPanelChooseDuvEz_SlotView> choose_;
};

}  // namespace ZUVI
