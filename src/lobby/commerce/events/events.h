// The portal's event articles, ten to a page, each opened in the web view inside the tab.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/notify/controller.h"
#include "framework/popups/popup_view.h"
#include "net/web/screen_requests.h"

namespace ZUVI {

struct JSONGetEventInfosItemData {
  int ArticleID = 0;
  int IsOpenNewTab = 0;
  std::string Title{}, ShortDescription{}, CreateDate{}, Body{}, PublicDate{}, DateSort{}, DateSorts{};
  int Status = 0;
  std::string TextID{};
  int CategoryID = 0;
  int Type = 0;
};
BOOST_DESCRIBE_STRUCT(JSONGetEventInfosItemData, (),
                      (ArticleID, IsOpenNewTab, Title, ShortDescription, CreateDate, Body, PublicDate, DateSort,
                       DateSorts, Status, TextID, CategoryID, Type))

struct JSONGetEventInfoDetailData {
  int IsOpenNewTab = 0;
  std::string link{};
};
BOOST_DESCRIBE_STRUCT(JSONGetEventInfoDetailData, (), (IsOpenNewTab, link))

struct EventsModel {
  static constexpr int kPerPage = 10;

  /// Reads an answer of "GetEventInfos"; an unusable one leaves no article.
  void UpdateOverViewEvents(std::string_view text);
  /// The articles of `page`, by their position in the list.
  std::vector<std::pair<int, JSONGetEventInfosItemData>> Page(int page) const;

  int pageCurent = 0;
  int idOpenCurent = 0;
  std::string messageServerOverAllMail;
  int countEvents = 0;
  int countPage = 0;
  std::map<int, JSONGetEventInfosItemData> ListData;
  JSONGetEventInfoDetailData detailEvents{};
};

class EventsView : public PopupView {
 public:
  EventsView() : PopupView(PopupStyle{.prefab = "NewLb_Pre_PanelEvents", .box = "", .animated = false}) {}

  void ShowPage(const std::vector<std::pair<int, JSONGetEventInfosItemData>>& entries, int page, int lastPage);
  void ShowDetail(const std::string& title);
  /// The rectangle of the web view inside the detail, if there is one.
  Node* WebArea() const;

 private:
  void Bind(Node& popup) override;
  void OnShown() override { Notify(KeyAction::Events_TapPage, 0); }
};

class EventsController : public Controller {
 public:
  EventsController();

 private:
  void GetAll();
  void GetDetail(int articleId);
  void TapPage(std::optional<int> page);
  void UpdateDetail();

  EventsModel model_;
  Ref<EventsView> view_;
  ScreenRequests requests_;
};

}  // namespace ZUVI
