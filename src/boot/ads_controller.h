// Ads: rewarded videos, banners and interstitials through the network that the web service names for each place.
#pragma once

#include <map>
#include <memory>

#include "framework/notify/controller.h"
#include "platform/ad_network.h"

namespace ZUVI {

enum class TypeAds : std::int32_t { None = 0, NetworkOneAds = 1, NetworkTwoAds = 2, EngineAds = 3 };

class AdsModel : public IModel {
 public:
  static constexpr int LOCATION_BOT = 0;
  static constexpr int LOCATION_IAP = 1;

  static AdsModel& Instance();

  std::map<int, TypeAds> typeAds{{LOCATION_BOT, TypeAds::NetworkOneAds}};
  bool isShowInterstitialWhenAlivable = false;
  int userIDPlayedAds = 0;
  int userIDBeforePlayedAds = 0;
  int LastLocationPlayAds = 0;
  std::map<int, bool> isWatingRewardInLocation;
  bool isDoneAds_NetworkOne = false;
  bool isDoneAds_NetworkTwo = false;

  TypeAds Get_TypeAdsLocation(int location) const;
  void Set_TypeAdsLocation(int location, TypeAds type) { typeAds[location] = type; }
  bool Get_isWatingRewardInLocation(int location) const;
  void Set_isWatingRewardInLocation(int location, bool waiting) { isWatingRewardInLocation[location] = waiting; }
};

/// On a node named "ADS" that outlives scenes.
class AdsController : public Controller {
 public:
  static AdsController& Instance();
  AdsController();

  /// Sets the place's network; with none, asks the web service for every place's.
  void Init(TypeAds type, int location);
  AdNetwork* Network(TypeAds type);
  bool isVideoReady(int location);

 private:
  void OnCreated() override;
  void ShowVideo(int location);
  void OnDoneVideo(int location, bool completed);
  void Finished(TypeAds type);

  std::map<TypeAds, std::unique_ptr<AdNetwork>> networks_;
  /// A video's end is told once, however often its network closes it.
  bool reported_ = true;
};

}  // namespace ZUVI
