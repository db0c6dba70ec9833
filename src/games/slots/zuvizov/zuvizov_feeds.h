// What others say and win: the winners' feed, the room chat and the portal's news strip.
#pragma once

#include <deque>
#include <string>

#include "framework/singleton.h"
#include "games/slots/zuvizov/rules/records.h"

namespace ZUVI::XARN::ZUVIZOV {

class ZuvIzovFeeds : public SingletonBehaviour<ZuvIzovFeeds> {
 public:
  /// Shown 7 s after it came, as the big screens of the hall show it.
  void OnReceivedVinhDanh(const ZuvIzovVinhDanhResultContent& record);
  void OnReceivedPublicMessage(const std::string& username, const std::string& msg);
  /// Queued behind the news on show.
  void AddInfomation(const std::string& info);

 private:
  void OnInstanceCreated() override;
  void AddRow(const std::string& list, const std::string& text, std::size_t most);
  void ShowBroadcast();

  std::deque<std::string> textInfo;
  bool keyCheckShow = false;
};

}  // namespace ZUVI::XARN::ZUVIZOV
