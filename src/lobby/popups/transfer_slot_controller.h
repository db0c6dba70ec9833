// What the card, table and slot games ask of the host's web service: another player's profile, friendships, and
// copying a text.
#pragma once

#include <map>

#include "framework/duv_ez.h"
#include "framework/notify/controller.h"
#include "net/web/base_web_service.h"
#include "net/web/web_call.h"

namespace ZUVI {

class TransferSlotModel : public IModel {
 public:
  /// The callbacks of the latest request of each service, by action id.
  std::map<int, DataServerCallback> mapCallback;

  void RegisterCallback(int id, DataServerCallback callback) { mapCallback[id] = std::move(callback); }
  void ResetAll() {}
};

class TransferSlotController : public Controller {
 public:
  TransferSlotController();

  TransferSlotModel& model() { return model_; }
  /// The query of a service: its API name and format, with the request's values.
  static WebValues QueryValues(int id, const Args& paramInput);

 private:
  void Request(int id, const Args& args);
  static Hashtable AnswerTable(int id, const WebCall& call);

  TransferSlotModel model_;
};

}  // namespace ZUVI
