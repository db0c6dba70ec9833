/*
 * Answers the room's questions from its copy of the profile. The start button, rule and bet depend
 * on nothing else but the arguments, while the chat checks also remember earlier lines. The guard
 * against the last line received works only if the room passes arriving lines to `Heard`.
 */
#include "games/cards/kit/room_policy.h"

#include <algorithm>

#include "games/cards/kit/seat_places.h"

namespace ZUVI::CARDS {

bool RoomPolicy::ShowsStartButton(const StartState& table) const {
  if (table.playing) return false;
  const StartPolicy& start = profile_.start;
  // A starter named by a result overrides the button setting, even `None`.
  if (start.resultNamesStarter && table.resultNamed) return table.namedByResult;
  switch (start.button) {
    // The server names the owner its dealer too, as the owner changes.
    case StartPolicy::Button::Owner: return table.ownsTable || table.isDealer;
    case StartPolicy::Button::Dealer: return table.isDealer && table.seated >= start.dealerFrom;
    case StartPolicy::Button::None: return false;
  }
  return false;
}

bool RoomPolicy::MaySend(std::int64_t /*ownUid*/, std::string_view text) {
  if (profile_.chatGuard == ChatGuard::LastReceived) return text != lastReceived_;
  if (profile_.chatGuard != ChatGuard::BeforeSending) return true;
  if (text == lastTyped_) return false;
  lastTyped_ = text;
  return true;
}

bool RoomPolicy::IsSpamOnReceipt(std::int64_t sender, bool own, std::string_view text) {
  switch (profile_.chatGuard) {
    case ChatGuard::OnReceipt: return guard_.IsSpam(sender, text);
    case ChatGuard::SenderOnly: return guard_.IsSpam(sender, text);
    case ChatGuard::BeforeSending: return false;
    case ChatGuard::LastReceived: return false;
  }
  return false;
}

std::string RoomPolicy::RuleText(int choice) const {
  const auto rules = profile_.table.rules;
  if (rules.empty()) return "";
  // The negative test comes before the unsigned conversion, which would turn -1 into a huge index
  // and pick the last rule. With three rules, -1 gives the first and 7 the third.
  return std::string(rules[std::clamp<std::size_t>(choice < 0 ? 0 : choice, 0, rules.size() - 1)]);
}

std::int64_t RoomPolicy::Bet(int index) const {
  const auto bets = profile_.table.bets;
  if (bets.empty()) return 0;
  return bets[std::min<std::size_t>(index < 0 ? 0 : index, bets.size() - 1)];
}

int RoomPolicy::Place(int seat, int ownSeat) const { return PlaceOfSeat(seat, ownSeat, profile_.seats); }

}  // namespace ZUVI::CARDS
