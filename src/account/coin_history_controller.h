// The popup that lists the latest changes of the player's coins.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/popups/popup_controller.h"

namespace ZUVI {

struct JSONGetListHistoryCoinItemData {
  std::string Reason{};
  double CurrentCoin = 0;
  std::string CurrentCoinStr{};
  double ValueCoin = 0;
  std::string ValueCoinStr{};
  int IdReason = 0;
  std::string CreateDate{}, Description{};
  bool IsMobile = false;
  int RowNumber = 0;
};
BOOST_DESCRIBE_STRUCT(JSONGetListHistoryCoinItemData, (),
                      (Reason, CurrentCoin, CurrentCoinStr, ValueCoin, ValueCoinStr, IdReason, CreateDate, Description,
                       IsMobile, RowNumber))

class CoinHistoryModel : public IModel {
 public:
  bool isShowing = false;
  /// By position in the last answer; nothing while a request is under way, or after it failed.
  std::optional<std::map<int, JSONGetListHistoryCoinItemData>> ListData =
      std::map<int, JSONGetListHistoryCoinItemData>{};
};

class CoinHistoryView : public PopupView {
 public:
  /// The popup always shows at least this many rows, the empty ones as fillers.
  static constexpr int kRowsShown = 10;

  CoinHistoryView() : PopupView(PopupStyle{.prefab = "NewLb_Pre_CoinHistory", .box = "_BG"}) {}
  void Fill(const std::optional<std::map<int, JSONGetListHistoryCoinItemData>>& list);

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void OnHidden() override { Notify(KeyAction::CoinHistory_ShowOK, false); }
};

class CoinHistoryController : public PopupController<CoinHistoryView> {
 public:
  static constexpr int MAX_SIZE_PAGE_REQUEST_HIS_COIN = 50;

  CoinHistoryController();
  bool isShow() const override;

 private:
  void ShowUI();
  CoinHistoryModel* model() const { return GetModule<CoinHistoryModel>(); }
};

}  // namespace ZUVI
