// The players online: a row for each, with the number, face, VIP icon, name, VIP level and coins.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/json.h"
#include "framework/popups/popup_controller.h"
#include "net/web/screen_requests.h"

namespace ZUVI {

struct JSONGetUsersOnlineApiItemData {
  int UserId = 0;
  std::string DisplayName{};
  double CoinCurrent = 0;
  std::string CoinCurrentStr{};
  int Level = 0;
  int VipLevel = 0;
  std::string VipImage{};
  std::string VipImageCheckSum{};
  std::string Avatar{};
  std::string AvatarCheckSum{};
  int Experience = 0;
  int IsFriend = 0;
  int OpenProviderId = 0;
  int RowNumber = 0;
};
// Boost.Describe sees only the members listed here, so a field added to the struct must be added
// to this list too before code that goes by the description can see it.
BOOST_DESCRIBE_STRUCT(JSONGetUsersOnlineApiItemData, (),
                      (UserId, DisplayName, CoinCurrent, CoinCurrentStr, Level, VipLevel, VipImage, VipImageCheckSum,
                       Avatar, AvatarCheckSum, Experience, IsFriend, OpenProviderId, RowNumber))

struct JSONGetUsersOnlineApiData {
  int CurrentPage = 0;
  int TotalRow = 0;
  std::vector<JSONGetUsersOnlineApiItemData> ListData{};
};
BOOST_DESCRIBE_STRUCT(JSONGetUsersOnlineApiData, (), (CurrentPage, TotalRow, ListData))

class PopupUsersOnlineView : public PopupView {
 public:
  PopupUsersOnlineView();

  void UpdateData(const JSONGetUsersOnlineApiData& data);

 private:
  void Bind(Node& popup) override;
  // Sent without a value, which the controller reads as true.
  void OnShown() override { Notify(KeyAction::PopupUsersOnline_ShowSuccess); }
  void OnHidden() override;
  void Fill(const Prefab& row, const JSONGetUsersOnlineApiData& data);

  // Parent of the rows; null before Bind finds it and after OnHidden, when Fill does nothing.
  Ref<Node> mainContent;
  // Rows by UserId, so a user that comes again in an answer adds no second row.
  std::map<int, Ref<Node>> listUsers;
};

class PopupUsersOnlineController : public PopupController<PopupUsersOnlineView> {
 public:
  static constexpr int MAX_SIZE_PAGE_REQUEST = 10;

  PopupUsersOnlineController();

  bool isShow() const override { return isShowing; }

  // True from the view's ShowSuccess, not from the request to show, until Hide.
  bool isShowing = false;
  /// The last answer that succeeded; an opening shows it until the next one comes.
  JSONGetUsersOnlineApiData data;
  // Tells an answer that has come from the empty data of the start.
  bool hasData = false;

 private:
  ScreenRequests requests_;
};

}  // namespace ZUVI
