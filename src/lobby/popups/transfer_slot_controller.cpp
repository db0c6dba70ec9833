/*
 * Turns a game's action events into web requests and returns each answer as a table of named
 * values. The action's id picks a row of one list, which supplies the API name and the query
 * format, so the event registration, QueryValues and Request all work from the same rows.
 * AnswerTable reads the response by that id and gives the caller's callback a table, on failure as
 * well as on success.
 */
#include "lobby/popups/transfer_slot_controller.h"

#include <array>
#include <cstdint>

#include "engine/scene/world.h"
#include "net/web/web_service.h"
#include "platform/device_bridge.h"

namespace ZUVI {
namespace {

struct FriendApi {
  int id;
  const char* api;
  const char* format;
};

// Placeholder {0} takes the API name and {1} onward the request's own values, so a format must
// follow the order in which callers list them. A new row also gets its event, since the
// constructor registers one for each.
constexpr std::array kServices{
    FriendApi{KeyAction::TransferSlot_KEY_ORTHER_USER_DATA, "GetUserInfoViaId", "ApiName={0}&ViewedUserId={1}"},
    // The server spells this field in two ways, and expects each where it stands.
    FriendApi{KeyAction::TransferSlot_KEY_ADD_FRIEND, "SendRequestFriend", "ApiName={0}&UserSendID={1}"},
    FriendApi{KeyAction::TransferSlot_KEY_REMOVE_FRIEND, "DeleteFriend", "ApiName={0}&FriendID={1}"},
    FriendApi{KeyAction::TransferSlot_KEY_ACCEPT_FRIEND, "AcceptFriends",
              "ApiName={0}&UserSendId={1}&StatusAccept={2}"},
};

const FriendApi* Find(int id) {
  for (const FriendApi& service : kServices) {
    if (service.id == id) return &service;
  }
  return nullptr;
}

struct JSONViaIdVip {
  int Level = 0;
};
BOOST_DESCRIBE_STRUCT(JSONViaIdVip, (), (Level))

struct JSONGetUserInfoViaIdData {
  std::int64_t UserId = 0;
  std::string Avatar{};
  int Level = 0;
  bool Gender = false;
  int IsFriend = 0;
  std::int64_t FriendID = 0;
  std::string Country{};
  JSONViaIdVip Vip{};
};
BOOST_DESCRIBE_STRUCT(JSONGetUserInfoViaIdData, (), (UserId, Avatar, Level, Gender, IsFriend, FriendID, Country, Vip))

}  // namespace

TransferSlotController::TransferSlotController() {
  for (const FriendApi& service : kServices) {
    AddEvent(service.id, [this, id = service.id](const Args& args) { Request(id, args); });
  }
  AddEvent(KeyAction::TransferSlot_KEY_COPY_TEXT_TO_CLIPBOARD, [](const Args& args) {
    if (const auto text = args.Get<std::string>(0)) ZUVI::Service<DeviceBridge>().CopyTextToClipboard(*text);
  });
}

WebValues TransferSlotController::QueryValues(int id, const Args& paramInput) {
  const FriendApi* service = Find(id);
  if (!service) return {};
  WebValues values{std::string(service->api)};
  // The name already holds place 0, so parameter i lands in placeholder i + 1: DeleteFriend with
  // the one value 42 becomes ApiName=DeleteFriend&FriendID=42.
  for (std::size_t i = 0; i < paramInput.size(); ++i) values.emplace_back(paramInput.TextAt(i));
  return values;
}

void TransferSlotController::Request(int id, const Args& args) {
  const auto callback = args.Get<DataServerCallback>(0);
  const auto paramInput = args.Get<Args>(1);
  const FriendApi* service = Find(id);
  // Argument 0 is the callback and argument 1 a nested list of values; a request that lacks either
  // is dropped without an answer.
  if (args.size() < 2 || !callback || !paramInput || !service) return;
  model_.RegisterCallback(id, *callback);
  // Each answer goes to the callback of its own request, even when a newer request of the same kind has replaced
  // the registered one.
  WebService::Instance()
      .CallAPI(service->format, QueryValues(id, *paramInput))
      .WhenDone(this, [id, done = *callback](const WebCall& call) {
        if (done) done(AnswerTable(id, call));
      });
}

Hashtable TransferSlotController::AnswerTable(int id, const WebCall& call) {
  // These keys are set before any parsing, so a failed call still yields them; of the failures,
  // only accepting a friend carries Code.
  json::Object table{{"error", call.error()}, {"rawdata", call.text()}, {"Result", 0}};
  if (id == KeyAction::TransferSlot_KEY_ACCEPT_FRIEND) table["Code"] = 0;
  // An empty text without an error is still parsed for a profile, which therefore gets its full
  // set of keys; the friendship calls return the defaults instead.
  const bool readable =
      call.error().empty() && (id == KeyAction::TransferSlot_KEY_ORTHER_USER_DATA || !call.text().empty());
  if (!readable) return table;
  if (id == KeyAction::TransferSlot_KEY_ORTHER_USER_DATA) {
    const auto answer = call.Answer<JSONGetUserInfoViaIdData>();
    table["Result"] = answer.Result;
    table["Code"] = answer.Code;
    table["UserId"] = answer.Data.UserId;
    table["Avatar"] = answer.Data.Avatar;
    table["Gender"] = answer.Data.Gender;
    table["IsFriend"] = answer.Data.IsFriend;
    table["FriendID"] = answer.Data.FriendID;
    table["Country"] = answer.Data.Country;
    table["vipLevel"] = answer.Data.Vip.Level;
    table["Message"] = answer.Message;
    table["Level"] = answer.Data.Level;
  } else {
    const auto answer = call.Answer();
    table["Result"] = answer.Result;
    table["Code"] = id == KeyAction::TransferSlot_KEY_REMOVE_FRIEND ? 0 : answer.Code;
    table["Message"] = answer.Message;
  }
  return table;
}

}  // namespace ZUVI
