/*
 * Lists the event articles page by page and opens one of them in the web view or outside it.
 * Events_ShowUI puts the view in a panel and asks for the list; the answer fills the model, and
 * TapPage draws one page from it. A tap on a row sends the article's position, from which the
 * controller finds its ID, fetches its link and hands over to UpdateDetail. The view keeps no
 * articles: it is given those of one page, and the model holds the list, the current page and the
 * open article.
 */
#include "lobby/commerce/events/events.h"

#include "base/log.h"
#include "boot/deep_link_controller.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "lobby/lobby_element.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

// Result 1 is the one value whose Data is used; with another, UpdateOverViewEvents keeps just the
// Message.
struct JSONGetEventInfos {
  int Result = 0;
  int Code = 0;
  std::string Message{};
  std::vector<JSONGetEventInfosItemData> Data{};
};
BOOST_DESCRIBE_STRUCT(JSONGetEventInfos, (), (Result, Code, Message, Data))

constexpr char kRows[] = "_eventsAll/_groupData";
constexpr char kPages[] = "_eventsAll/_groupPage";

}  // namespace

void EventsModel::UpdateOverViewEvents(std::string_view text) {
  ListData.clear();
  countEvents = countPage = idOpenCurent = 0;
  detailEvents = {};
  // No message means no event: the page says so in the player's language.
  messageServerOverAllMail.clear();
  if (text.empty()) return;
  const std::optional<JSONGetEventInfos> answer = json::Parse<JSONGetEventInfos>(text);
  if (!answer) return Log::Warn("The event articles could not be read");
  messageServerOverAllMail = answer->Message;
  if (answer->Result != 1) return;
  if (answer->Data.empty()) return messageServerOverAllMail.clear();
  countEvents = static_cast<int>(answer->Data.size());
  for (int i = 0; i < countEvents; ++i) ListData[i] = answer->Data[static_cast<std::size_t>(i)];
  // The index of the last page, not a count: 10 articles give 9 / 10 = 0, 11 give 1 and 25 give 2.
  // An empty list has returned above, with the 0 set at the start.
  countPage = (countEvents - 1) / kPerPage;
}

// Looks up each position of the page and skips the missing ones: with 25 articles, page 2 asks for
// 20 to 29 and returns 20 to 24. A page outside the list comes back empty.
std::vector<std::pair<int, JSONGetEventInfosItemData>> EventsModel::Page(int page) const {
  std::vector<std::pair<int, JSONGetEventInfosItemData>> entries;
  for (int i = page * kPerPage; i < (page + 1) * kPerPage; ++i) {
    if (const auto found = ListData.find(i); found != ListData.end()) entries.emplace_back(i, found->second);
  }
  return entries;
}

void EventsView::Bind(Node& popup) {
  if (popup.Find("_eventsAll/_groupTitle/TextSTT")) SetText(popup, "_eventsAll/_groupTitle/TextSTT", Tr("key_STT"));
  if (popup.Find("_eventsAll/_groupTitle/TextTieuDe")) {
    SetText(popup, "_eventsAll/_groupTitle/TextTieuDe", Tr("key_TIEUDE"));
  }
  if (Ref<Node> pages = popup.Find(kPages)) {
    int page = 0;
    for (const Ref<Node>& button : pages->ChildList()) {
      // Each button sends its own place among the children as its page, the same count by which
      // ShowPage marks the current one.
      NotifyOnTap(*button, "", KeyAction::Events_TapPage, page++);
      button->SetActive(false);
    }
  }
  if (popup.Find("_eventsAll/_txtNoEvent")) SetVisible(popup, "_eventsAll/_txtNoEvent", false);
  if (popup.Find("_eventsDetail/_btnBack")) {
    // Sent without a page, so TapPage keeps pageCurent and the player returns to the page that was
    // current when the article was opened.
    OnTap(popup, "_eventsDetail/_btnBack", this, [] { Notify(KeyAction::Events_TapPage); });
  }
  if (popup.Find("_eventsDetail")) SetVisible(popup, "_eventsDetail", false);
}

void EventsView::ShowPage(const std::vector<std::pair<int, JSONGetEventInfosItemData>>& entries, int page,
                          int lastPage) {
  if (!IsLoaded()) return;
  Node& root = popup();
  // Turning a page and going back from an article both pass here, so the web view is told to hide
  // whenever the list takes the place of the detail.
  Notify(KeyAction::WebView_Hide);
  if (root.Find("_eventsAll")) SetVisible(root, "_eventsAll", true);
  if (root.Find("_eventsDetail")) SetVisible(root, "_eventsDetail", false);
  if (Ref<Node> pages = root.Find(kPages)) {
    int index = 0;
    for (const Ref<Node>& button : pages->ChildList()) {
      // With a single page lastPage is 0 and no button shows; with 25 articles it is 2 and the
      // first three do.
      button->SetActive(lastPage > 0 && index <= lastPage);
      if (button->Find("_current")) SetVisible(*button, "_current", index == page);
      ++index;
    }
  }
  if (Ref<Node> rows = root.Find(kRows)) {
    std::size_t next = 0;
    for (const Ref<Node>& row : rows->ChildList()) {
      row->SetActive(next < entries.size());
      if (next >= entries.size()) continue;
      const auto& [position, entry] = entries[next++];
      // Numbered across the whole list: the first row of page 1 holds position 10 and shows 11.
      SetText(*row, "_txtSTT", std::to_string(position + 1));
      SetText(*row, "_txtTitle", KhmerUtil::Convert(entry.Title));
      OnTap(*row, "", this, [position] { Notify(KeyAction::Events_TapDetail, position); });
    }
  }
  // The no-event text goes once a page has articles.
  if (root.Find("_eventsAll/_txtNoEvent")) {
    SetVisible(root, "_eventsAll/_txtNoEvent", entries.empty());
    SetText(root, "_eventsAll/_txtNoEvent", Tr("key_not_have_event"));
  }
}

void EventsView::ShowDetail(const std::string& title) {
  if (!IsLoaded() || !popup().Find("_eventsDetail")) return;
  SetVisible(popup(), "_eventsDetail", true);
  SetVisible(popup(), "_eventsAll", false);
  if (popup().Find("_eventsDetail/_txtTitle")) SetText(popup(), "_eventsDetail/_txtTitle", KhmerUtil::Convert(title));
}

// The pointer is borrowed: the Ref ends with this call, so the caller holds nothing that keeps the
// node alive and should ask again rather than store it.
Node* EventsView::WebArea() const {
  if (!IsLoaded()) return nullptr;
  const Ref<Node> area = popup().Find("_eventsDetail/_imgWebView");
  return area ? area.get() : nullptr;
}

EventsController::EventsController() {
  AddEvent(KeyAction::Events_ShowUI, [this](Node& panel) {
    if (!view_) view_ = panel.Add<EventsView>();
    view_->ShowIn(panel);
    Notify(KeyAction::Events_CallAPIGetAll);
  });
  AddEvent(KeyAction::Events_HideUI, [this] {
    if (view_) view_->Hide();
    Notify(KeyAction::WebView_Hide);
  });
  AddEvent(KeyAction::Events_CallAPIGetAll, &EventsController::GetAll);
  AddEvent(KeyAction::Events_CallAPIGetDetail, &EventsController::GetDetail);
  AddEvent(KeyAction::Events_TapPage, &EventsController::TapPage);
  // An unknown position, or an article whose ID is 0, opens the detail without a fetch. The
  // earlier article's request is forgotten then, so that its late answer does not fill the model
  // under this one.
  AddEvent(KeyAction::Events_TapDetail, [this](int position) {
    const auto found = model_.ListData.find(position);
    model_.idOpenCurent = found != model_.ListData.end() ? found->second.ArticleID : 0;
    if (model_.idOpenCurent != 0)
      Notify(KeyAction::Events_CallAPIGetDetail, model_.idOpenCurent);
    else
      requests_.Forget("article");
    if (view_) view_->ShowDetail(found != model_.ListData.end() ? found->second.Title : std::string());
  });
  AddEvent(KeyAction::Events_UpdateDatDetaiDetail, &EventsController::UpdateDetail);
}

void EventsController::GetAll() {
  if (!GameConfig::Instance().CanShowBettingUI()) return ShowNotify(Tr("key_not_have_event"));
  requests_.Newest("news", WebService::Instance().GetEventInfos(), [this](const WebCall& call) {
    // A failed call leaves the list of the last answer that was read, and it is drawn again from
    // page 0.
    if (call.error().empty()) model_.UpdateOverViewEvents(call.text());
    model_.pageCurent = 0;
    // An article that a link named waits until a list holds it.
    if (int& target = DeepLinkModel::Instance().idTargetEvent; target != 0) {
      for (const auto& [position, entry] : model_.ListData) {
        if (entry.ArticleID != target) continue;
        // Position 23 is on page 23 / 10 = 2. The target is cleared so that the next list does not
        // open it again, and the page is drawn before the detail is asked for because ShowPage
        // hides the detail.
        model_.pageCurent = position / EventsModel::kPerPage;
        target = 0;
        TapPage(model_.pageCurent);
        return Notify(KeyAction::Events_TapDetail, position);
      }
    }
    TapPage(model_.pageCurent);
  });
}

void EventsController::TapPage(std::optional<int> page) {
  if (page) model_.pageCurent = *page;
  if (view_) view_->ShowPage(model_.Page(model_.pageCurent), model_.pageCurent, model_.countPage);
}

void EventsController::GetDetail(int articleId) {
  if (!GameConfig::Instance().CanShowBettingUI()) return ShowNotify(Tr("key_not_have_event"));
  // Cleared first, so the link of the article opened before is not taken for this one's while the
  // call runs or after it fails.
  model_.detailEvents = {};
  Notify(KeyAction::Events_UpdateDatDetaiDetail);
  // Only the article opened last: the one opened before it may answer later.
  requests_.Newest("article", WebService::Instance().GetEventInfoDetail(std::to_string(articleId)),
                   [this](const WebCall& call) {
                     if (call.error().empty()) {
                       const auto answer = call.Answer<JSONGetEventInfoDetailData>();
                       if (answer.Ok()) model_.detailEvents = answer.Data;
                     }
                     Notify(KeyAction::Events_UpdateDatDetaiDetail);
                   });
}

void EventsController::UpdateDetail() {
  // GetDetail notifies this once before its call, with the link just cleared, and once after it.
  // The empty link ends the first here, and the second too when the fetch failed.
  if (!view_ || model_.idOpenCurent == 0 || model_.detailEvents.link.empty()) return;
  // Only web pages are opened, whatever link the server sends.
  Node* area = view_->WebArea();
  if (GameConfig::Instance().IsShowWebView && area) {
    if (IsHttpLink(model_.detailEvents.link)) Notify(KeyAction::WebView_Show, model_.detailEvents.link, area);
  } else {
    OpenServerLink(model_.detailEvents.link);
  }
}

}  // namespace ZUVI
