// RazOvur itself, on the card room: the deal of thirteen cards to every seat, the panel where the own player arranges
// them (by drag, by swapping the two lower rows or by the server's suggestions) within the room's time, done and
// re-arrange, the special hand, the showdown that turns every seat's rows up one after another on its result board,
// the coins once the boards are done, the last-match popup, and the table rebuilt after a resumed session.
//
//   <node name="Table/Rows"><node name="Place0"/> ... Place3</node>          where each place keeps its cards
//   <node name="Table/Deck" script="CardDeck"/>                               the 52 cards
//   <node name="Table/_boards"><panel name="Board0"/> ... Board3</node>      the result boards, by place
//   <node name="Table/_arrange" script="RazOvurSwapCards">                   the panel and its buttons
//     <scroll name="_suggestions"><button name="_item">_selected, _txtChi1.._txtChi3</button></scroll>
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/cards/kit/card_deck.h"
#include "games/cards/kit/card_game.h"
#include "games/cards/kit/card_room.h"
#include "games/cards/razovur/protocol/raz_ovur_records.h"
#include "games/cards/razovur/raz_ovur_swap_cards.h"
#include "xarn/xarn.h"

namespace ZUVI::XARN::RazOvur {

/// What a result board shows of a player's rows: the type names, then each row's points, the scoop, the aces and
/// the total, in the order and at the times the showdown gives them.
struct BoardLines {
  std::array<std::string, 3> types;
  std::array<int, 3> rows{};
  int scoop = 0;
  int aces = 0;
  int total = 0;
};

class RazOvurRoomManager : public Component, public CARDS::CardGame {
 public:
  const CARDS::CardRoomProfile& Profile() const override;
  void RegisterCommands(CARDS::CardRoom& room) override;
  void OnTableEntered() override;
  void OnTableLeft() override;
  void OnSeatsPlaced() override;
  void OnOwnSeatTaken() override { LayAll(); }
  bool InMatch() const override { return playing_ && ownPn_ > 0; }
  void OnResult(const XarnMathResultInfoContent& result) override;
  void OnResultDropped() override;
  void OnReconnectData(const std::string& body) override;
  void Subscribe(CARDS::CardRoom& room) override;

  /// A row's points as the board writes them: "+1 chi", "-2 chi".
  static std::string PointsText(int points);
  /// The scoop's, the aces' and the total's lines, each one text: "Scooped 3 chi", "Aces +1 chi", "Total -2 chi".
  static std::string ScoopText(int points);
  static std::string AcesText(int points);
  static std::string TotalText(int points);
  /// The last-match board's points of a player: "Win +3 pts", "Lose -2 pts".
  static std::string MatchPointsText(int points);
  /// The name of a row type or a special hand, by its number; empty for none.
  static std::string TypeName(int type);
  static std::string SpecialName(int type);

 private:
  enum class Lay { None, Fan, Rows };
  struct Place {
    Lay lay = Lay::None;
    CARD::Cards faces;  ///< In row order once known; empty for backs.
    std::array<bool, 3> shownRows{};
    bool arranged = false;  ///< Done, and the showdown not yet begun.
  };

  void OnCreated() override;
  void OnUpdate() override;
  void BindControls();
  Node& Rows(int place) const;
  /// Where a place keeps its k-th card: its fan, or its three rows once arranged.
  CARDS::CardDeck::Spot SpotOf(int place, int k) const;
  void LayAll();
  void LayPlace(int place);
  void ClearTable();

  void OnDeal(const Response::RazOvurdistributecardsContent& deal);
  /// A match under way as the own user comes to the table: every player's hand face down, in rows once arranged.
  void OnMidGame(const XarnMBMidGameDataContent& data);
  /// Every card of the deal is out: the server hears of it, and the free seats may be taken again.
  void DealSent();
  void OpenPanel();
  void ShowPanel(bool shown);
  void OnDone(int pn);
  void OnRearrange(int pn);
  void OnViewAll(const Response::RazOvurViewAllContent& all);
  void StartShowdown(const XarnMathResultInfoContent& result);
  /// The type names of the three rows of a hand laid out in row order; none for a hand of another size.
  static std::array<std::string, 3> RowTypes(const CARD::Cards& rows);
  void PlayBoard(int place);
  void Settle();
  void ShowResultPopup();

  void Done();
  void Rearrange();
  /// The suggestions of the deal, each an entry of the board by its rows' types; a tap lays it.
  void CreateListBinhSan();
  /// Lays the next suggestion in turn.
  void Suggest();
  void ChooseSuggestion(int index);
  void Special();
  /// The name of the own special hand, once done with it, over the table until the showdown.
  void ShowDeclaredName();
  void SendSwap(const CARD::Cards& order, int countSwap);
  void StartTimer(double seconds);
  void StopTimer();

  int PlaceOfPn(int pn) const;
  /// Whether `pn` numbers a player of the table; a play by anyone else is dropped and logged.
  bool PlayedByAPlayer(int pn, std::string_view play) const;
  /// Where the seat with server number `seat` is drawn now; -1 for none.
  int PlaceOfSeatNo(int seat) const;
  /// Where the own cards lie: at the own seat of the match, at the bottom while it is held.
  int OwnPlace() const;
  /// The cards and boards of each place go where their seats went.
  void FollowSeats(const std::array<int, 4>& seatAt);
  int PlaceOfUser(std::int64_t uid) const;
  void Sound(std::string_view name) const;

  CARDS::CardRoom* room_ = nullptr;
  Ref<RazOvurSwapCards> panel_;
  Ref<CARDS::CardDeck> deck_;
  std::array<Place, 4> places_{};
  /// The seat number drawn at each place, as the cards and boards were laid out.
  std::array<int, 4> seatAt_{1, 2, 3, 4};
  std::array<std::optional<BoardLines>, 4> boards_{};
  std::array<bool, 4> boardDone_{};
  std::array<std::int64_t, 4> boardCoins_{};
  std::array<std::string, 4> boardStatus_{};
  std::array<int, 4> boardSpecial_{};
  Response::RazOvurdistributecardsContent deal_;
  std::optional<XarnMathResultInfoContent> lastResult_;
  /// Each player's total points of the last showdown, by name, as the view of all the rows gave them.
  std::vector<std::pair<std::string, int>> lastTotals_;
  int ownPn_ = 0;
  int ownSeat_ = 0;  ///< The own seat number in the match; 0 when not playing.
  bool playing_ = false;
  /// The result of the match at the table has been taken, so that a resumed session does not play it again.
  bool resultSeen_ = false;
  bool done_ = false;
  int suggestion_ = 0;
  bool timing_ = false;
  double timerEnds_ = 0;
  int boardsShowing_ = 0;
  /// The last-match popup opens by itself once a scene.
  bool resultShown_ = false;
};

}  // namespace ZUVI::XARN::RazOvur
