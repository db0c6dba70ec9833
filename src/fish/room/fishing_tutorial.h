// The fish-room tutorial: twelve checkpoints that walk a new player through shooting, the bet, a kill, the lock, the
// skill and the menu, in a room with no server where the client makes up the fish and the catches.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/math.h"
#include "framework/notify/controller.h"
#include "framework/notify/element.h"

namespace ZUVI {

enum class FISHING_TUTORIAL_CHECKPOINT_ID : std::int32_t {
  InvalidID = -1,
  ShootAnywhere = 0,
  IncreaseBullet = 1,
  KillFish = 2,
  TurnOnLockFish = 3,
  SelectLockFish = 4,
  PointToSkill = 5,
  ClickToFireSkill = 6,
  ShowMenu = 7,
  ConfirmBack = 8,
};

struct FishingTutorialCheckpoint {
  Ref<Node> trans;
  FISHING_TUTORIAL_CHECKPOINT_ID ID = FISHING_TUTORIAL_CHECKPOINT_ID::InvalidID;
  std::string content;
};

/// The checkpoints and the made-up counters of the tutorial seat.
struct FishingTutorialModel {
  static constexpr std::int64_t kCoins = 100'000;
  static constexpr int kSkillScore = 10'000, kScorePerKill = 2'000;

  FishingTutorialModel();
  /// Pending ones stay sorted by id; an id already pending only gets the new target.
  void Add(FishingTutorialCheckpoint checkpoint);
  /// The first pending one becomes current; false when none is pending.
  bool Advance();
  int ActionOf(FISHING_TUTORIAL_CHECKPOINT_ID id) const;
  Vec3 ScaleOf(FISHING_TUTORIAL_CHECKPOINT_ID id) const;

  std::int64_t currentUserCoin = 0;
  int countMenuShowed = 0;
  int skillScoreAccumulated = 0;
  bool hasFireSkill = false;
  int currentFishIDReleased = 0;
  bool canClick = false;
  bool isShowing = false;
  std::optional<FishingTutorialCheckpoint> currentCheckpoint;
  std::vector<FishingTutorialCheckpoint> listCheckpoint;
  std::map<FISHING_TUTORIAL_CHECKPOINT_ID, int> mapCheckpointAction;
  std::map<FISHING_TUTORIAL_CHECKPOINT_ID, Vec3> mapScaleHighlight;
};

/// The overlay: a dimmed sea, a moving highlight, a pointing finger, a talking character, a text and a skip button.
class FishingTutorialView : public Element {
 public:
  static constexpr float kMoveSeconds = 0.5f;
  bool Loaded() const { return static_cast<bool>(popup_); }
  void Show();
  void Hide();
  /// `target` is what the ring stands on, whose own texts it may cross.
  void Point(Vec2 at, Vec3 scale, std::string text, const Node* target = nullptr);
  void HideForNow();
  void Remove();
  void Mirror();
  Vec2 lastTouchPos{640, 360};

 private:
  void Build();
  Ref<Node> popup_;
  bool inverted_ = false;
};

class FishingTutorialController : public Controller {
 public:
  FishingTutorialController();
  FishingTutorialModel model;

 private:
  void OnStarted() override;
  FishingTutorialView* View();
  void Show();
  void ShowOK();
  void Next(std::optional<float> delay);
  void AddCheckpoint(const Args& args);
  void OnClick();
  void SpawnSingleFish(int next);
  void KillFish(const Args& args);
  void KillLockFish();
  void ShowMenu();
  void Skip();
  void AddAt(Ref<Node> target, FISHING_TUTORIAL_CHECKPOINT_ID id, std::string_view key);
};

}  // namespace ZUVI
