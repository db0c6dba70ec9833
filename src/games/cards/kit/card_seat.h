// One seat of a card table: free (to sit down, or to invite someone to), or a player with name, coins and owner mark,
// the turn countdown, the coin changes that float up, the end-of-match marks and the emoticons.
//
//   <use piece="card_seat" name="Seat1"/>   (see content/games/cards/kit/prefabs/seat.xml for its parts)
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/notify/element.h"
#include "games/cards/kit/card_room_profile.h"
#include "games/cards/kit/turn_clock.h"
#include "games/common/money_text.h"

namespace ZUVI::CARDS {

/// Which edge of the table a seat stands at, which decides where its marks and coin changes go.
enum class SeatSide { Bottom, Left, Top, Right };
/// The badge of a level: 0 for levels 1 to 5, 1 to 15, 2 to 25, 3 to 55; 4 for any other, none or beyond.
int LevelBadge(int level);
/// Shows `badge` ("_txtLevel" inside) with the level's colour and its text after `prefix`.
void ShowLevelBadge(Node& badge, std::string_view prefix, std::string_view levelText);

/// From where the table draws the seat: low is the bottom edge, high the top, otherwise the side it leans to.
SeatSide SideOf(Vec3 place);

class CardSeat : public Element {
 public:
  enum class State { SitDown, Invite, Taken };

  /// Where the seat's taps go.
  struct Handlers {
    std::function<void(int seat)> sit;
    std::function<void(int seat)> invite;
    std::function<void(std::int64_t uid)> profile;
    /// The turn's countdown ran out.
    std::function<void()> timeUp;
    /// The countdown reached its last `warnAt` seconds.
    std::function<void()> warn;
    float warnAt = 0;
    /// A turn joined part-way warns too.
    bool warnsResumedTurn = true;
  };

  /// The language keys of a free seat's caption.
  struct FreeSeatKeys {
    std::string sit;
    std::string invite;
  };
  void Setup(int seatNumber, FreeSeatKeys keys, GAMES::MoneySign sign, SeatLook look, Handlers handlers);

  void SitDown(std::int64_t uid, bool owner);
  /// Frees the seat, in the state that fits whether the own user is seated.
  void ResetValue(bool ownUserSeated);
  void ShowFreeAs(State state);
  /// A free seat offers its sit-down or not, as while cards are dealt; a taken seat's tap is unchanged. With
  /// `invites` the invitation of a free seat waits the same way.
  void EnableSitDown(bool enabled, bool invites = false);
  void UpdateCoin(std::int64_t coins);
  /// The coins count from what they show to what the server holds for the player once `delay` is over; changes
  /// that come meanwhile wait for the count's end.
  void CountCoins(float seconds, float delay = 0);
  /// A result's coins for the own seat, which shows the settled figure at once, as the table's wallet box does; other
  /// seats count theirs.
  void SettleCoins(bool own, float seconds, float delay = 0);
  void SetOwner(bool owner);

  /// A turn of `turnSeconds`, of which `remainingMs` are left (0: all of it).
  void StartCountDown(float turnSeconds, int remainingMs);
  void StopCountDown();
  bool IsCounting() const;

  /// Floats `change` up from the seat.
  void FloatCoins(std::int64_t change);
  /// A change still floating goes at once.
  void StopFloat();
  void ShowWin(std::string_view text);
  /// Neither won nor lost: the mark between the two, where the win and the loss stand.
  void ShowDraw(std::string_view text);
  void ShowLose(std::string_view text);
  /// A special result, such as a win with the thirteen cards dealt, under the marks.
  void ShowResultText(std::string_view text);
  /// One more result of the same match beside the one shown, such as a 3 of spades after the thirteen cards; a
  /// win bursts into stars. The first comes where `ShowResultText` puts it; more than two replace the second.
  void AddResultText(std::string_view text, bool stars);
  void HideMarks();
  void PlayEmoticon(std::string_view name, float seconds);

  int seatNumber() const { return seat_; }
  std::int64_t uid() const { return uid_; }
  bool isTaken() const { return state_ == State::Taken; }
  State state() const { return state_; }
  int playerNo = 0;  ///< In the current match; 0 for none.
  int place = 0;     ///< Where the table draws it.
  SeatSide side = SeatSide::Bottom;
  /// Where a coin change starts to float up, from the seat's middle, but for a top seat whose rest the look names;
  /// unset, beside the seat by its side.
  std::optional<Vec3> floatFrom;

 private:
  void OnCreated() override;
  void OnTapped();
  Task CountDown(TurnClock clock);
  void PlaceMarks();
  void ShowAvatar(const std::string& link);
  void ShowLevel(const std::string& level);

  int seat_ = 0;
  FreeSeatKeys freeKeys_;
  GAMES::MoneySign sign_ = GAMES::MoneySign::Kept;
  SeatLook look_{};
  std::string avatar_;
  Handlers handlers_;
  State state_ = State::SitDown;
  bool sitEnabled_ = true;
  std::int64_t uid_ = -1;
  bool owner_ = false;
  bool countingCoins_ = false;
  bool inviteEnabled_ = true;
};

}  // namespace ZUVI::CARDS
