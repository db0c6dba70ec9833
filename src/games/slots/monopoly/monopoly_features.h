// Monopoly's features over the reels, each behind its curtain: the prize strip that lands on the server's prize (a
// money note's collection, the utility bonus or free spins), the utility bonus whose hands hold a wheel spin or its
// end, the five money cards turned before a free spin, the strip of extra spins won, and the dialog of a feature's
// total. A tap sends once and waits for its answer; left alone, each goes by itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/singleton.h"
#include "games/slots/monopoly/rules/monopoly_records.h"

namespace ZUVI::XARN::MONOPOLY {

class MonopolyFeatures : public SingletonBehaviour<MonopolyFeatures> {
 public:
  /// The strip, and what it leads to.
  Task PrizeStrip();
  /// The popup of free spins won, which counts down before the first card.
  Task FreeSpinPopup(int spins);
  /// A money card before a free spin, turned for the player after `seconds`; a new choice says so in a notice.
  Task MoneyCards(double seconds, bool newChoice);
  Task ExtraSpins();
  /// Until the dialog of a total has closed, by itself or by its button.
  Task ShowTotal(std::string text);

  /// Logged in again: the server has settled the strip or the utility bonus that was open, which closes on nothing.
  void Abandon();
  /// The prize strip or the utility bonus is on screen.
  bool IsOpen() const;

  void OnStrip(const MonopolyPrizeStripContent& record);
  void OnUtility(const MonopolyUtilityContent& record);
  void OnPickHand(const MonopolyPickHandContent& record);
  void OnCards(const MonopolyMoneyCardsContent& record);
  void OnExtraSpins(const MonopolyExtraSpinsContent& record);

 private:
  void OnInstanceCreated() override;
  Task Utility();
  /// Sends a request once and waits for its answer; false when the server refused it or sent one that does not fit.
  Task Ask(int cmd, json::Value content, json::Object extra = {});
  Task Countdown(std::string path, double seconds, bool* chosen);
  Task Curtain(bool open);
  Task CardsBeckon();
  /// The panel goes and the curtain opens on the base game, with no total.
  Task GiveUp(Node& panel);

  bool waiting_ = false;
  bool answered_ = false;
  bool refused_ = false;
  bool errored_ = false;  ///< The server said no, as against an answer that could not be read or a request not sent.
  bool chosen_ = false;
  int pick_ = -1;
  bool closed_ = false;
  bool abandoned_ = false;
  std::optional<MonopolyPrizeStripContent> strip_;
  std::optional<MonopolyUtilityContent> utility_;
  std::optional<MonopolyPickHandContent> hand_;
  std::optional<MonopolyMoneyCardsContent> cards_;
  std::optional<MonopolyExtraSpinsContent> extra_;
};

}  // namespace ZUVI::XARN::MONOPOLY
