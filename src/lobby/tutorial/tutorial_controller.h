// The older checkpoint tutorial: buttons register under a checkpoint, and a highlight walks over them in order. The
// lobby binds it; in a scene that does not, its actions are dropped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/notify/controller.h"
#include "framework/notify/element.h"
#include "lobby/tutorial/tut_checkpoint.h"

namespace ZUVI {

struct TutorialCheckpoint {
  Ref<Node> trans;
  TUTORIAL_CHECKPOINT_ID ID = TUTORIAL_CHECKPOINT_ID::InvalidID;
  std::string content{};
};

class TutorialModel : public IModel {
 public:
  static constexpr char kDoneKey[] = "key_show_tutorial";

  bool canClick = false;
  bool isShowing = false;
  std::optional<TutorialCheckpoint> currentCheckpoint;
  /// Kept sorted by id, smallest first.
  std::vector<TutorialCheckpoint> listCheckpoint;
  std::map<TUTORIAL_CHECKPOINT_ID, int> mapCheckpointAction;

  TutorialModel();
  void AddCheckpoint(Node* target, TUTORIAL_CHECKPOINT_ID id, std::string text);
  /// Takes the first registered checkpoint out of the list.
  std::optional<TutorialCheckpoint> TakeNext();
  int ActionOf(TUTORIAL_CHECKPOINT_ID id) const;
  void ResetAll() {}
};

class TutorialView : public Element {
 public:
  void Show();
  void Hide();
  void TempHide();
  void Enable();
  void UpdateTextInfo(const std::string& text);
  void UpdateHighlightPosition(Vec3 position);

 protected:
  void OnDisabled() override { overlay_ = {}; }

 private:
  Ref<Node> overlay_;
};

class TutorialController : public Controller {
 public:
  TutorialController();

  TutorialModel& model() { return model_; }

 protected:
  void OnCreated() override;

 private:
  void NextCheckpoint(std::optional<float> seconds);
  void OnClickCheckpoint();

  TutorialModel model_;
  Ref<TutorialView> view_;
};

}  // namespace ZUVI
