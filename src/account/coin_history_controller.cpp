/*
 * Fetches a page of coin changes and draws it as a striped table. ShowUI opens the popup, clears
 * ListData and asks the web service; the answer goes into the model, and CoinHistory_UpdateData
 * makes the controller hand it to the view's Fill. OnShown sends the same key, so the table is
 * drawn whether the popup or the answer is ready first. ListData tells three cases apart: no value
 * while waiting or after a failure, an empty map for no entries, and entries to draw.
 */
#include "account/coin_history_controller.h"

#include <cmath>

#include "base/coin_text.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/render/text_block.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "framework/notices/notify_manager.h"
#include "framework/widgets/scroll_text_view.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"

namespace ZUVI {
namespace {

constexpr char kRows[] = "_BG/_BG/_Scroll View/_Viewport/_Content";
constexpr char kNoData[] = "_BG/_BG/_txtNoData";
constexpr float kFillerOpacity = 0.4f;
/// A reason is a line or two of words; a date a few figures.
constexpr std::size_t kLongestReason = 200;
constexpr std::size_t kLongestDate = 32;

struct JSONGetListHistoryCoinData {
  std::vector<JSONGetListHistoryCoinItemData> list{};
  int totalrow = 0;
};
// Boost.Describe shows only the members listed here to code that walks the struct, so a new field
// has to be named here too.
BOOST_DESCRIBE_STRUCT(JSONGetListHistoryCoinData, (), (list, totalrow))

/// The entries of one page, in the answer's order: no more than the page holds, and their texts as long as a row can
/// show.
std::map<int, JSONGetListHistoryCoinItemData> ReadPage(std::vector<JSONGetListHistoryCoinItemData> list) {
  const auto pageSize = static_cast<std::size_t>(CoinHistoryController::MAX_SIZE_PAGE_REQUEST_HIS_COIN);
  if (list.size() > pageSize) {
    Log::Warn("The coin history gave {} entries for a page of {}; the rest are left out", list.size(), pageSize);
    list.resize(pageSize);
  }
  std::map<int, JSONGetListHistoryCoinItemData> page;
  for (JSONGetListHistoryCoinItemData& entry : list) {
    entry.Reason = Ellipsize(entry.Reason, kLongestReason);
    entry.CreateDate = Ellipsize(entry.CreateDate, kLongestDate);
    // The key is the map's size before the insertion, which numbers the entries 0, 1, 2 in the
    // answer's order; Fill's walk over the map keeps that order.
    page.emplace(static_cast<int>(page.size()), std::move(entry));
  }
  return page;
}

}  // namespace

void CoinHistoryView::Bind(Node& popup) {
  NotifyOnTap(popup, "_BG/_btnClose", KeyAction::CoinHistory_HideUI);
  SetTextKey(popup, "_BG/Label", "key_title_his_coin");
  const std::pair<const char*, const char*> headers[] = {{"Stt", "key_STT"},
                                                         {"CurentCoin", "key_setting_coin_now"},
                                                         {"CoinChange", "key_setting_coin_chanage"},
                                                         {"Time", "key_setting_time"},
                                                         {"Note", "key_setting_note"}};
  for (const auto& [name, key] : headers) {
    if (popup.Find(std::string("_BG/_BG/Header/") + name))
      SetTextKey(popup, std::string("_BG/_BG/Header/") + name, key);
  }
  Node& rows = popup.At(kRows);
  // The two row nodes serve as templates: they stay hidden, and Fill switches each clone on.
  rows.At("_Item1").SetActive(false);
  rows.At("_Item2").SetActive(false);
  ServerConfig(popup);
}

void CoinHistoryView::OnShown() {
  Notify(KeyAction::CoinHistory_UpdateData);
  Notify(KeyAction::CoinHistory_ShowOK);
}

void CoinHistoryView::Fill(const std::optional<std::map<int, JSONGetListHistoryCoinItemData>>& list) {
  if (!IsLoaded()) return;
  Node& rows = popup().At(kRows);
  Node& even = rows.At("_Item1");
  Node& odd = rows.At("_Item2");
  // Fill can run more than once a showing, so the rows and fillers of the last run go first; the
  // templates have to survive for cloning.
  for (const std::unique_ptr<Node>& row : rows.children()) {
    if (row.get() != &even && row.get() != &odd) row->Destroy();
  }
  // An answer without entries says so, as the other lists do, rather than leaving a bare header.
  if (popup().Find(kNoData)) SetVisible(popup(), kNoData, list && list->empty());
  if (!list || list->empty()) return;
  // Counts the rows drawn rather than the entries, so one left out leaves no gap: if entry 1 of 0,
  // 1 and 2 is skipped, the others are numbered 1 and 2.
  int position = 0;
  for (const auto& [index, entry] : *list) {
    // The coins after an entry, and the change it made, are held to the bound of every server's figures.
    if (!CoinsWithinBound(entry.CurrentCoin) || !CoinsWithinBound(std::abs(entry.ValueCoin))) {
      Log::Warn("Left out the coin history's entry {}: its coins {} or change {} are past {}", index, entry.CurrentCoin,
                entry.ValueCoin, kMostCoins);
      continue;
    }
    // Positions 0, 2, 4 copy _Item1 and 1, 3, 5 copy _Item2, which gives the stripes.
    Node& row = (position % 2 ? odd : even).Clone(rows);
    row.SetName("_row" + std::to_string(position));
    row.SetActive(true);
    SetText(row, "_TextSTT", std::to_string(position + 1));
    SetText(row, "_TextCrrentCoin", GoldToStringWithComma(entry.CurrentCoin));
    SetText(row, "_TextChangeCoin", GoldToStringWithComma(entry.ValueCoin));
    SetText(row, "_TextTime", EscapeTags(entry.CreateDate));
    // A note wider than its column slides inside it.
    if (row.Find("_mask/_TextNote"))
      SetScrollingText(row, "_mask/_TextNote", EscapeTags(KhmerUtil::Convert(entry.Reason)));
    ++position;
  }
  // The rows that fill the table up are faint, so that they read as room for more rather than as empty entries.
  for (; position < kRowsShown; ++position) {
    Node& filler = (position % 2 ? odd : even).Clone(rows);
    filler.SetName("_filler" + std::to_string(position));
    filler.SetActive(true);
    filler.SetOpacity(kFillerOpacity);
  }
}

CoinHistoryController::CoinHistoryController()
    : PopupController(KeyAction::CoinHistory_ShowUI, KeyAction::CoinHistory_HideUI) {
  AddEvent(KeyAction::CoinHistory_ShowUI, &CoinHistoryController::ShowUI);
  AddEvent(KeyAction::CoinHistory_HideUI, [this] {
    Close();
    if (CoinHistoryModel* history = model()) history->isShowing = false;
  });
  AddEvent(KeyAction::CoinHistory_UpdateData, [this] {
    CoinHistoryModel* history = model();
    if (CoinHistoryView* view = Loaded(); view && history) view->Fill(history->ListData);
  });
  // OnShown sends no value, which counts as shown; OnHidden sends false.
  AddEvent(KeyAction::CoinHistory_ShowOK, [this](std::optional<bool> shown) {
    if (CoinHistoryModel* history = model()) history->isShowing = shown.value_or(true);
  });
}

bool CoinHistoryController::isShow() const {
  const CoinHistoryModel* history = model();
  return history && history->isShowing;
}

void CoinHistoryController::ShowUI() {
  Open();
  if (!GameConfig::Instance().CanShowBettingUI()) return ShowNotify(Tr("key_userprofile_noData"));
  // Cleared before the request, so the popup shows neither old rows nor the no-data text while it
  // waits.
  if (CoinHistoryModel* history = model()) history->ListData.reset();
  WebService::Instance()
      .GetListHistoryCoin("0", std::to_string(MAX_SIZE_PAGE_REQUEST_HIS_COIN))
      .WhenDone(this, [this](const WebCall& call) {
        CoinHistoryModel* history = model();
        if (history && call.error().empty()) {
          // A call that came through with a Result other than 1 counts as an empty history and
          // shows the no-data text; a failed call leaves ListData without a value.
          history->ListData.emplace();
          auto answer = call.Answer<JSONGetListHistoryCoinData>();
          if (answer.Result == 1) history->ListData = ReadPage(std::move(answer.Data.list));
        }
        Notify(KeyAction::CoinHistory_UpdateData);
      });
}

}  // namespace ZUVI
