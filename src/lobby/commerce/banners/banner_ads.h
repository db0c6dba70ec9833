// The event banners that greet the player: each is shown once, the player swipes or walks through them with Close,
// and a tap runs the banner's action.
#pragma once

#include <string>
#include <vector>

#include "account/top_up_banners.h"
#include "framework/notify/controller.h"
#include "framework/popups/popup_view.h"

namespace ZUVI {

struct JSONGetBannerEventInfoDetail {
  std::string Image{};     ///< Also the banner's identity.
  std::string CheckSum{};  ///< A banner without one is never shown.
  int ActionType = 0;      ///< 0 opens its web link; anything else is the action run on a tap.
  std::string Key{};
  std::vector<std::string> Params{};
};
BOOST_DESCRIBE_STRUCT(JSONGetBannerEventInfoDetail, (), (Image, CheckSum, ActionType, Key, Params))

/// The banners and which of them the player has seen. The seen list belongs to one player and lasts for the run.
class BannerAdsModel : public ITopUpBanners {
 public:
  /// Reads an answer of "GetEventBannerInfo", leaving out the banners that this player has seen.
  void ConverData(std::string_view text, int player);
  void Downloaded(const std::string& image);
  /// The first downloaded banner not yet seen, or an empty one.
  JSONGetBannerEventInfoDetail GetData2Show() const;
  JSONGetBannerEventInfoDetail GetDatabyID(const std::string& image) const;
  void RemoveBanner(const std::string& image);
  bool Seen(const std::string& image) const;
  /// The banner's page, or -1.
  int PageOf(const std::string& image) const;
  std::optional<int> IndexOfAction(int action) const override;
  void ResetLastPlayer();

  std::vector<JSONGetBannerEventInfoDetail> mapDataBanner;
  std::vector<std::string> listBannerDownloaded;
  std::vector<std::string> listIDHasShow;
  int lastPlayer = 0;
  int currentIndexShow = 0;
  int lastIndexShow = 0;
  bool canScroll = true;
  bool isShowing = false;
  bool isShowScroll = false;
};

class BannerAdsView : public PopupView {
 public:
  BannerAdsView();

  void Show(const JSONGetBannerEventInfoDetail& banner);
  /// Slides `banner` in from the right (1) or the left (-1).
  void ScrollTo(const JSONGetBannerEventInfoDetail& banner, int from);
  void UpdateCountDot(int count);
  void UpdateHighlightState(int page);

  JSONGetBannerEventInfoDetail data;

 private:
  void Bind(Node& popup) override;
  void OnShown() override;
  void Listen(Node& image);

  Ref<Node> image_;
  int dotCount_ = -1;
};

class BannerAdsController : public Controller {
 public:
  BannerAdsController();

 private:
  void CallAPI(std::optional<bool> force);
  void ShowBanner();
  void Hide(const std::string& image);
  void ScrollToPage(int page);
  void TapImage(const std::string& image);
  void PointerUp(Vec2 at);
  BannerAdsView& View();

  BannerAdsModel& model_;
  Ref<BannerAdsView> view_;
  Vec2 downPoint_{0};
};

}  // namespace ZUVI
