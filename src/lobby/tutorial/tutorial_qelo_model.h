// The first-run tutorial's checkpoints, what the web service says of the player's tutorials, and how far it got.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "engine/scene/node.h"
#include "framework/notify/notify.h"
#include "lobby/reward_records.h"
#include "lobby/tutorial/tut_checkpoint.h"

namespace ZUVI {

struct TutorialQeloCheckpoint {
  TUT_CHECKPOINT ID = TUT_CHECKPOINT::InvalidID;
  TUT_CHECKPOINT NextID = TUT_CHECKPOINT::InvalidID;
  int IDAction = -1;
  Ref<Node> trans;
  std::string content{};
  float delayShowNext = 0;
  bool isIngoreSaveState = false;
  bool isHideSkipBtn = false;
};

struct JSONGetTutorialStart_Data {
  int IdTutorial = 0;
  bool IsDone = false;
  double Reward = 0;
};
BOOST_DESCRIBE_STRUCT(JSONGetTutorialStart_Data, (), (IdTutorial, IsDone, Reward))

struct JSONGetTutorialStart_List {
  std::vector<JSONGetTutorialStart_Data> List{};
};
BOOST_DESCRIBE_STRUCT(JSONGetTutorialStart_List, (), (List))

struct JSONGetRewardTutorial_Wraper {
  int Result = 0;
  int Code = 0;
  std::string Message{};
  VipObtainedData Data{};
};

class TutorialQeloModel : public IModel {
 public:
  static constexpr int ID_DUVEZ_TUTORIAL = 1;
  /// Set by a finished tutorial, cleared by a skipped one, and taken by the reward's request. It is kept in
  /// `StaticModel` under `KeySatticModel::tutorialResult`, where the fish room's tutorial sets it.
  static std::optional<bool> isCanGetRewardServer();
  static void setCanGetRewardServer(std::optional<bool> finished);

  TutorialQeloModel();

  std::map<TUT_CHECKPOINT, TutorialQeloCheckpoint> mapCheckpointAction;
  std::map<int, JSONGetTutorialStart_Data> mapData;
  JSONGetRewardTutorial_Wraper listReward;

  /// -1 while the tutorial is not under way.
  static int lastCheckpoint();
  static void setLastCheckpoint(int checkpoint);
  /// The step that the login takes the tutorial up at, once a link dropped at `saved` is back: a ring on the lobby's
  /// game cards goes back to the choice of the first game, and the last ring, on the events, stands again. The login
  /// resumes the choice, the fish-room list and the slot machine's steps as they are.
  static int ResumeAfterLink(int saved);

  TutorialQeloCheckpoint* GetCheckpoint(TUT_CHECKPOINT id);
  void AddCheckpoint(Node* target, TUT_CHECKPOINT id, std::string text);
  void SetProgressTutorial(const JSONGetTutorialStart_Data& record);
  JSONGetTutorialStart_Data getProgressTutorial(int id) const;
  void ResetDataServer() { mapData.clear(); }
  void ResetAll() {}
};

}  // namespace ZUVI
