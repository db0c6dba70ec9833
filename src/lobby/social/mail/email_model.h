// The mail box's list, ten messages to a page, and the open message.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/notify/notify.h"

namespace ZUVI {

// Serves both as a row of the list and as the open message. A new field must also be named in the
// describe list below, or code that goes by the description will not see it.
struct JSONGetOfflineMessageItemData {
  int RowNumber = 0;
  std::int64_t MessageId = 0;
  int SenderId = 0;
  std::string SenderName{};
  int ReceiverId = 0;
  std::string ReceiverName{};
  int MessageType = 0;
  std::string MessageContent{};
  std::string SendDate{};
  std::string ReadDate{};
  bool IsRead = false;
  int Status = 0;
  int ParentId = 0;
  std::string PinCode{};
  int TypeContent = 0;
};
BOOST_DESCRIBE_STRUCT(JSONGetOfflineMessageItemData, (),
                      (RowNumber, MessageId, SenderId, SenderName, ReceiverId, ReceiverName, MessageType,
                       MessageContent, SendDate, ReadDate, IsRead, Status, ParentId, PinCode, TypeContent))

struct JSONGetOfflineMessageData {
  int TotalRows = 0;
  std::vector<JSONGetOfflineMessageItemData> ListData{};
};
BOOST_DESCRIBE_STRUCT(JSONGetOfflineMessageData, (), (TotalRows, ListData))

class EmailModel : public IModel {
 public:
  static constexpr int kPerPage = 10;

  /// From a list answer's text; an empty or refused answer leaves the list empty.
  void UpdateOverViewMail(std::string_view json);
  // Replaces detailMail only when Result is 1; otherwise the message opened before stays until
  // ResetData_detailMail or ResetAll clears it.
  void UpdateDetailMail(std::string_view json);
  void UpdateReadData(int index, bool value);
  std::map<int, JSONGetOfflineMessageItemData> GetDataInPage(int page) const;
  JSONGetOfflineMessageItemData GetDataMail(int index) const;
  void ResetData_detailMail() { detailMail = {}; }
  void ResetAll();

  // ResetAll leaves this as it is, so a new list answer does not change the page.
  int pageCurent = 0;
  /// Whole: ids run past 32 bits.
  std::int64_t idOpenCurent = 0;
  std::string messageServerOverAllMail;
  std::string messageServerDetailMail;
  int countMail = 0;
  // The last page's number, counted from 0, not how many pages there are.
  int countPage = 0;
  int numMailUnread = 0;
  // Keyed by position in the list answer, from 0 without gaps, not by MessageId.
  std::map<int, JSONGetOfflineMessageItemData> ListData;
  JSONGetOfflineMessageItemData detailMail;
};

}  // namespace ZUVI
