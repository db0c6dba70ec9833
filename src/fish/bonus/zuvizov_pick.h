// The ZuvIzov pick bonus: one pick, one answer with every item's multiplier, and the round is over.
#pragma once

#include "fish/bonus/pick_panel.h"
#include "net/wire/records/bonus.h"

namespace ZUVI {

class BonusGameZuvIzovManager : public PickPanel {
 public:
  static constexpr std::string_view kPrefab = "BonusGameZuvIzov";
  /// The item that the countdown's end opens on the screen: the fifth, as the server picks it.
  static constexpr int kAutoOpenItem = 4;

  /// A new round: the stake and the round's ids from the server's start.
  void SetData(const CMD_S_BonusGameBegin& begin) { PickPanel::SetData(begin.UserID, begin.BonusID, begin.Point); }
  void ShowResultChoice(const CMD_S_BonusGameZuvIzovResult& result);

 protected:
  void SendPick(std::int32_t bonusId, int index) override;
  /// The time is up: the fifth item opens on the screen only. Nothing is sent, and a player who has not picked yet
  /// may still tap a chest, whose pick the server answers.
  void OnCountdownEnd() override { OpenItem(kAutoOpenItem); }
  std::string_view InstructionKey() const override { return "key_bonusgame_zuvizov_instruction"; }

 private:
  /// The win in the middle, from fifteen times its size down to twice, while the board goes; then to the gun.
  void Slam();
};

namespace BonusGames {

/// The server's start of a pick bonus; a type that this room does not play is dropped.
void dealBonusGameBegin(const CMD_S_BonusGameBegin& begin);
void dealBonusGameZuvIzovResult(const CMD_S_BonusGameZuvIzovResult& result);

}  // namespace BonusGames
}  // namespace ZUVI
