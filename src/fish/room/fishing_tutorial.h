// The fish-room tutorial: twelve checkpoints that walk a new player through shooting, the bet, a kill, the lock, the
// skill and the menu, in a room with no server where the client makes up the fish and the catches.
#pragma once

#include <map>
#include <span>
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

/// The scale to draw the highlight's ring at, centred on `centre`, so that its band crosses none of `texts`
/// (rectangles on the screen): `scale` itself when it crosses none, else the largest round ring down to `smallest`,
/// else one as wide but flatter, else one as tall but narrower, else `scale`. A text wholly inside the ring or
/// wholly outside it is not crossed.
Vec2 RingScaleClearOf(Vec2 centre, Vec2 scale, std::span<const Rect> texts, float smallest);

/// `scale` widened, up to `widest`, so that each of `own` (the target's own words, such as a button's label) lies in
/// the ring's hole rather than under its band; a text too tall for the hole leaves it as it is.
Vec2 RingScaleHolding(Vec2 centre, Vec2 scale, std::span<const Rect> own, float widest);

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
  /// The visible texts of the room and its popups on the screen, but the overlay's; the target's own go to `own`.
  std::vector<Rect> TextsAround(const Node* target, std::vector<Rect>& own) const;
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
