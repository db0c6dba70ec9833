/*
 * Moves a player's coins and turns what is sent to a player into frames. A human's coins lie in
 * the wallet and a bot's in its purse, and a change of the purse is written to the shown wallet
 * and then told to the room. System events leave through SendEvent, while answers and errors are
 * extension commands and leave through Push. Both do nothing without a connection, and both let
 * the amount faults alter the body before it is serialized.
 */
#include "sandbox/xarn/player.h"

#include "base/digest.h"
#include "base/text.h"
#include "sandbox/core/phrase_book.h"
#include "sandbox/xarn/game.h"
#include "xarn/protocol/command.h"
#include "xarn/protocol/frame.h"
#include "xarn/protocol/ids.h"
#include "xarn/protocol/positional.h"

namespace ZUVI::sandbox {

using namespace XARN;

void SendFrame(Connection& connection, std::uint8_t controller, std::uint8_t request, std::string_view body) {
  connection.Send(AsBytes(WriteFrame({controller, request, body})));
}

// Each byte becomes a character from 0 to 255, which is then encoded again: "é" is the bytes C3 A9
// and goes out as two characters of two bytes each.
std::string BytePerCharacter(std::string_view text) {
  const auto bytes = AsBytes(text);
  return ToUtf8(std::u32string(bytes.begin(), bytes.end()));
}

std::string XarnPlayer::LedgerReason() const { return game ? game->info().title : "Games"; }

bool XarnPlayer::Debit(std::int64_t amount, std::string_view game) {
  if (wallet_) return wallet_->Debit(id, amount, game.empty() ? LedgerReason() : std::string(game));
  // A bot is never short of coins: a purse of 5,000,000 asked for 6,000,000 still pays, and Settle
  // fills it again. Only a negative amount is refused.
  if (amount >= 0) Settle(-amount);
  return amount >= 0;
}

std::int64_t XarnPlayer::Settle(std::int64_t change, std::string_view game) {
  if (wallet_) return wallet_->Settle(id, change, game.empty() ? LedgerReason() : std::string(game));
  // A purse that would fall to zero or below starts afresh: 300 less 300 becomes 5,000,000, not 0.
  purse_ = purse_ + change > 0 ? purse_ + change : kBotPurse;
  ShowPurse();
  PushCoins();
  return change;
}

void XarnPlayer::ShowPurse() const {
  // Books only the difference: a purse of 5,000,000 against a balance of 4,200,000 is booked as
  // 800,000.
  if (shown_) shown_->Settle(id, purse_ - shown_->Balance(id), "bot purse");
}

void XarnPlayer::PushCoins() const {
  // The variables are the last element of Record, and have to stay last for this.
  const json::Value update = json::Object{{"u", id}, {"vl", Record().back()}};
  if (room) return room->SendEvent(SYSTEM::On_Rid_UserVariablesUpdate, update);
  SendEvent(SYSTEM::On_Rid_UserVariablesUpdate, update);
}

void XarnPlayer::SendEvent(std::uint8_t event, const json::Value& body) const {
  if (!connection) return;
  if (!amountFaults) return SendFrame(*connection, SYSTEM::Cid_SYSTEM, event, json::SerializeValue(body));
  // The faults work on a copy, because a room hands the same body to each of its members in turn.
  json::Value spoilt = body;
  amountFaults->Apply(spoilt);
  SendFrame(*connection, SYSTEM::Cid_SYSTEM, event, json::SerializeValue(spoilt));
}

void XarnPlayer::Push(std::string_view key, json::Value parameters) const {
  if (!connection) return;
  if (amountFaults) amountFaults->Apply(parameters);
  SendFrame(*connection, EXTENSION::Cid_EXTENSION, EXTENSION::Rid_EXTENSION, WriteCommand(key, std::move(parameters)));
}

void XarnPlayer::Answer(int cmd, json::Value parameters) const {
  Push(XarnCommandKey::CMDSlotGameResponse, WithCommandId(std::move(parameters), cmd));
}

std::string XarnPlayer::Say(std::string_view english) const { return sandbox::Say(language, english); }

void XarnPlayer::Error(std::string_view text) const {
  Push(XarnCommandKey::CMDError, json::Object{{"ec", int{SYSTEM::GENERIC_ERROR}}, {"msg", Say(text)}});
}

json::Array XarnPlayer::Record() const {
  const json::Array variables{{"uid", int{TYPE_LONG}, id},    {"nn", int{TYPE_STRING}, name},
                              {"c", int{TYPE_LONG}, Coins()}, {"lvn", int{TYPE_INT}, level},
                              {"pos", int{TYPE_INT}, seat},   {"ava", int{TYPE_STRING}, avatar}};
  return {id, name, 0, seat, variables};
}

}  // namespace ZUVI::sandbox
