// The card-flip bonus: fifteen face-down cards, five faces that each pay a multiple of the bonus's point, and three
// slots a face. Every pick goes to the server, which answers with the card's face and whether the round is over; a
// face fills its slots one by one. When the countdown runs out the cards are picked one after another by themselves.
#pragma once

#include <array>

#include "fish/bonus/pick_panel.h"
#include "net/wire/records/bonus.h"

namespace ZUVI {

class LatHinhManager : public PickPanel {
 public:
  static constexpr std::string_view kPrefab = "BonusGameLatHinh";
  static constexpr int kCards = 15;
  static constexpr int kFaces = 5;
  static constexpr int kSlotsPerFace = 3;

  /// A new round from the server's begin record: every card face down, the faces' multipliers and rewards shown.
  void SetData(const CMD_S_BonusGameBegin& begin);
  void onItemClick(int index) override;
  /// A card's answer: it turns to its face, which fills its next slot; an automatic round picks on.
  void ShowResultChoice(int index, int itemValue, bool end);
  /// The round is over: the won coins show at once over the cards, the board slides away at 2 s, the coins fly to the
  /// winner's gun at 4 s and the panel goes at 7 s.
  void ShowResultEndGame(std::int64_t money);

  int multiplier(int face) const { return multi_.at(face); }
  /// What a face pays: its multiplier times the point, in 64 bits.
  std::int64_t reward(int face) const { return static_cast<std::int64_t>(multi_.at(face)) * point_; }
  int filled(int face) const { return filled_.at(face); }
  bool autoOpen() const { return enableAutoOpen_; }
  /// The card that an automatic pick takes next: the lowest one without an answer; -1 when all have one.
  int NextAutoPick() const;

 protected:
  void SendPick(std::int32_t bonusId, int index) override;
  void OnCountdownEnd() override;
  std::string_view InstructionKey() const override { return "key_bonusgame_lathinh_instruction"; }
  std::string_view ClosedPicture() const override { return "bonus_card_back"; }
  std::string_view OpenPicture() const override { return "bonus_card_back"; }
  void OnDisabled() override;

 private:
  /// The won coins back on the board, hidden, for the next round.
  void BringRewardHome();
  Ref<Node> reward_;
  Vec3 rewardHome_{0};
  void StartAutoOpen();
  void Pick(int index);

  std::int64_t point_ = 0;
  std::array<int, kFaces> multi_{};
  std::array<int, kFaces> filled_{};
  std::array<bool, kCards> answered_{};
  std::array<bool, kCards> picked_{};
  bool over_ = false;
  bool enableAutoOpen_ = false;
};

namespace BonusGames {

/// A begin record of the card flip.
void BeginLatHinh(const CMD_S_BonusGameBegin& begin);
void dealMiniGameOpenImageResult(const CMD_S_OpenImageResult& result);

}  // namespace BonusGames
}  // namespace ZUVI
