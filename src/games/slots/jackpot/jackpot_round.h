// One visit's rounds of the coin pick, with no scene in sight: the last record of each reply, the tier confirmed once
// a round, the turns left on the toast, the one pick that may be out at a time, and a round that is over taking no
// more picks until the server opens the next one, which starts from nothing.
#pragma once

#include <algorithm>
#include <optional>

#include "games/slots/jackpot/rules/jackpot_rules.h"

namespace ZUVI::XARN::JACKPOT {

/// What a tap on a tier or a coin leads to.
enum class RoundTap {
  Ignored,  ///< Nothing to act on yet, a pick already out, or the round over.
  NoTurns,  ///< The no-turns dialog.
  Offline,  ///< The lost connection's dialog; the tap is dropped.
  Ask,      ///< The one confirmation of the tier.
  Send,     ///< The request goes out.
};

class JackpotRound {
 public:
  /// A new round opens from nothing: its tier is asked for and confirmed again, and its turns counted from that.
  void Start(const JackpotStartGameResultContent& record);
  /// The tier now chosen; false, and nothing kept, for a tier that is none of the four.
  bool ChooseType(const JackpotChooseTypeJackpotResultContent& record);
  /// Whether an answer for coin `itx` is that of the pick out. A copy of an answer already taken comes when no pick
  /// is out, or names another coin than the one out, and changes nothing.
  bool Answers(int itx) const { return pickOut_ && itx == pickedCoin_; }
  /// A coin has turned: the turns left after it for the toast, or nothing when none were left.
  std::optional<int> Picked();
  /// The end of the round: won or lost; nothing, and the round still open, when the server's word is neither.
  std::optional<bool> Finish(const JackpotFinalResultContent& record);
  /// The server refused the request that was out: the player may pick again.
  void Refused() { pickOut_ = false; }

  RoundTap TapTier() const;
  /// A tap on coin `position`. `Ask` keeps the position for the confirmation; `Send` holds the next pick back until
  /// the answer.
  RoundTap TapCoin(int position, bool connected);
  /// The player said yes: the tier stays confirmed for the round, and the turns are those of the chosen tier. The coin
  /// first tapped, which is tapped again.
  int Confirm();

  bool HasTurns() const { return start_ && start_->njp >= 1; }
  bool IsConfirmed() const { return confirmed_; }
  bool IsOver() const { return over_; }
  bool IsPickOut() const { return pickOut_; }
  int TurnsLeft() const { return turnsLeft_; }
  int ChosenCoin() const { return chosenCoin_; }
  /// The tier of the round, mini until the server says otherwise.
  JackpotTier Tier() const { return tier_; }
  const std::optional<JackpotStartGameResultContent>& start() const { return start_; }
  const std::optional<JackpotChooseTypeJackpotResultContent>& chosen() const { return chosen_; }
  const std::optional<JackpotFinalResultContent>& final() const { return final_; }

 private:
  std::optional<JackpotStartGameResultContent> start_;
  std::optional<JackpotChooseTypeJackpotResultContent> chosen_;
  std::optional<JackpotFinalResultContent> final_;
  JackpotTier tier_ = JackpotTier::Mini;
  bool confirmed_ = false;
  int chosenCoin_ = -1;
  int pickedCoin_ = -1;
  int turnsLeft_ = 0;
  bool pickOut_ = false;
  bool over_ = false;
};

}  // namespace ZUVI::XARN::JACKPOT
