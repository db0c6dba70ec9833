/*
 * Plays the server's part locally, answering logins and slot spins from built-in results and a
 * coin balance in the key-value store. Send never raises anything itself: it queues complete
 * frames, and Step delivers them in the world's network phase, so callers see answers arrive
 * later, as from a real link. Requests of other kinds, or ones that can't be read, get no answer.
 */
#include "xarn/offline/offline_socket.h"

#include <limits>

#include "base/digest.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "platform/key_value_store.h"
#include "xarn/protocol/command.h"
#include "xarn/protocol/ids.h"
#include "xarn/protocol/positional.h"
#include "xarn/protocol/system_records.h"
#include "xarn/state/lobby_manager.h"

namespace ZUVI::XARN {
namespace {

using namespace XarnOfflineUserManager;

std::string CoinKey() { return MD5String(XarnAppConfig::KeyOfflineUserCoin); }

std::string BuiltInResults() {
  const XarnGameType game = XarnGameTypeManager::Instance().CurrentGameType;
  const auto data = Service<Resources>().Find<RawData>(
      MD5String(fmt::format("{}{}", XarnAppConfig::OfflineDataFileName, NameOf(game))));
  if (data && !data->bytes.empty()) return data->bytes;
  Log::Error("XarnOfflineMessageDispatcher.InitData fail to read data file");
  return {};
}

}  // namespace

std::int64_t XarnOfflineUserManager::GetUserCoin() {
  // A missing or unreadable stored balance counts as the default one, so a first run needs no
  // setup.
  return ParseNumber<std::int64_t>(Service<KeyValueStore>().GetString(CoinKey()))
      .value_or(XarnAppConfig::DefaultOfflineUserCoin);
}

void XarnOfflineUserManager::UpdateUserCoin(std::int64_t coin) {
  Service<KeyValueStore>().SetString(CoinKey(), std::to_string(coin));
}

XarnOfflineSocket::XarnOfflineSocket() : results_(BuiltInResults()) {
  World::Current().On(Phase::Network).Connect(this, &XarnOfflineSocket::Step);
}

void XarnOfflineSocket::Step() {
  // A listener may destroy the socket during any of the signals below, so this is checked before
  // each answer.
  const Ref<XarnOfflineSocket> alive = this;
  // The queue is emptied before anything is raised. What listeners send meanwhile is queued afresh
  // and answered in the next step, so the loop is bounded and its list does not change under it.
  const std::deque<std::string> answers = std::exchange(answers_, {});
  if (std::exchange(opening_, false)) {
    open_ = true;
    opened.Emit();
  }
  for (const std::string& answer : answers) {
    if (alive) received.Emit(answer);
  }
}

void XarnOfflineSocket::Send(const XarnMessageBase& request) {
  if (request.ControllerId == SYSTEM::Cid_SYSTEM && request.RequestId == SYSTEM::Rid_Login) return Login();
  if (request.ControllerId != EXTENSION::Cid_EXTENSION || request.RequestId != EXTENSION::Rid_EXTENSION) return;
  const auto command = json::Parse<XarnCommand>(request.Data);
  if (!command || command->c != XarnCommandKey::CMDSlotGameRequest) return;
  if (const auto spin = json::FromValue<CommonSpinSlotRequestContent>(command->p)) Spin(spin->bm);
}

void XarnOfflineSocket::Login() {
  XarnOnLoginSuccessInfo answer{.id = kUserId, .un = kUserName, .zn = std::string(kZoneName), .p = {.uid = kUserId}};
  // The balance travels as a double here, which is exact only up to 2^53; the variables update
  // sends it as a 64-bit integer.
  answer.p.ud = XarnUserData{.nn = kUserName, .c = static_cast<double>(GetUserCoin()), .uid = kUserId, .puid = kUserId};
  answers_.push_back(WriteFrame({SYSTEM::Cid_SYSTEM, SYSTEM::On_Rid_Login, json::Serialize(answer)}));
}

void XarnOfflineSocket::Spin(std::int64_t bet) {
  // A bet that is negative or above the balance is ignored without an answer. This also keeps the
  // remainder below from going under zero.
  if (bet < 0 || bet > GetUserCoin()) return;
  // Drawn before the bet is taken, so a bet with no result costs nothing.
  const std::optional<CommonSpinSlotResult> result = results_.Draw(bet, Rng());
  if (!result) return;
  const std::int64_t left = GetUserCoin() - bet;
  // SendUserVariables reads the stored balance, so each update must be stored before it is called.
  // With 1000 coins, a bet of 100 and a win of 250, the client sees 900, then the result, then
  // 1150.
  UpdateUserCoin(left);
  SendUserVariables();
  answers_.push_back(WriteFrame({EXTENSION::Cid_EXTENSION, EXTENSION::Rid_EXTENSION, json::Serialize(*result)}));
  // A negative win counts as zero, and a huge one is cut to what still fits, so the sum cannot
  // overflow.
  UpdateUserCoin(left + std::clamp<std::int64_t>(result->p.c, 0, std::numeric_limits<std::int64_t>::max() - left));
  SendUserVariables();
}

void XarnOfflineSocket::SendUserVariables() {
  XarnOnUserVariablesUpdateInfo update{.u = kUserId};
  // Each row holds a variable's name, its type and its value; the type has to match the value that
  // follows.
  update.vl = {{"uid", int{TYPE_LONG}, kUserId},
               {"puid", int{TYPE_INT}, kUserId},
               {"c", int{TYPE_LONG}, GetUserCoin()},
               {"nn", int{TYPE_STRING}, kUserName}};
  answers_.push_back(WriteFrame({SYSTEM::Cid_SYSTEM, SYSTEM::On_Rid_UserVariablesUpdate, json::Serialize(update)}));
}

}  // namespace ZUVI::XARN
