/*
 * Turns the text of the mail web answers into the mail box's state and hands it out by page or by
 * position. Read splits an answer into its wrapper and its Data; the wrapper's Message is kept
 * even on a refusal, while Data counts only when Result is 1. A list answer wipes the old state
 * first and numbers the mails from 0, and those numbers are the keys the page, mail and read-mark
 * methods take.
 */
#include "lobby/social/mail/email_model.h"

#include "net/web/web_call.h"

namespace ZUVI {
namespace {

/// The wrapper and the data of an answer's text; nothing when the text is no answer.
template <class T>
std::optional<WebAnswer<T>> Read(std::string_view text) {
  const auto document = json::ParseValue(text);
  WebAnswer<T> answer;
  if (!document || !document->is_object() || !json::ReadInto(*document, static_cast<JSONWrapper&>(answer)))
    return std::nullopt;
  // Data that does not fit the type is emptied rather than left half filled, and the answer still
  // counts, so its Message can be shown.
  if (const json::Value* data = json::Find(*document, "Data"); data && !json::ReadInto(*data, answer.Data))
    answer.Data = {};
  return answer;
}

}  // namespace

void EmailModel::ResetAll() {
  messageServerOverAllMail.clear();
  messageServerDetailMail.clear();
  detailMail = {};
  ListData.clear();
  countMail = countPage = numMailUnread = 0;
  idOpenCurent = 0;
}

void EmailModel::UpdateOverViewMail(std::string_view json) {
  ResetAll();
  // The reset has already run here, so each early return below leaves an empty list instead of the
  // previous one.
  if (json.empty()) return;
  const auto answer = Read<JSONGetOfflineMessageData>(json);
  if (!answer) return;
  messageServerOverAllMail = answer->Message;
  if (answer->Result != 1) return;
  int index = 0;
  for (const auto& mail : answer->Data.ListData) {
    ListData[index++] = mail;
    if (!mail.IsRead) ++numMailUnread;
  }
  countMail = index;
  // The number of the last page, from 0: 10 mails give 9 / 10 = 0, 11 give 10 / 10 = 1.
  countPage = countMail > 0 ? (countMail - 1) / kPerPage : 0;
}

void EmailModel::UpdateDetailMail(std::string_view json) {
  if (json.empty()) return;
  const auto answer = Read<JSONGetOfflineMessageItemData>(json);
  if (!answer) return;
  messageServerDetailMail = answer->Message;
  if (answer->Result == 1) detailMail = answer->Data;
}

void EmailModel::UpdateReadData(int index, bool value) {
  if (const auto found = ListData.find(index); found != ListData.end()) found->second.IsRead = value;
}

std::map<int, JSONGetOfflineMessageItemData> EmailModel::GetDataInPage(int page) const {
  std::map<int, JSONGetOfflineMessageItemData> shown;
  // Page 2 looks up keys 20 to 29; with 23 mails it returns 20, 21 and 22, still under their list
  // positions. A page past the end returns an empty map.
  for (int index = page * kPerPage; index < page * kPerPage + kPerPage; ++index) {
    if (const auto found = ListData.find(index); found != ListData.end()) shown.emplace(index, found->second);
  }
  return shown;
}

// An unknown index gives a default record, recognisable by its MessageId of 0.
JSONGetOfflineMessageItemData EmailModel::GetDataMail(int index) const {
  const auto found = ListData.find(index);
  return found != ListData.end() ? found->second : JSONGetOfflineMessageItemData{};
}

}  // namespace ZUVI
