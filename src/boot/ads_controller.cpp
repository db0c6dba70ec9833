/*
 * Turns the game's ad events into calls on one of two ad networks, and the networks' callbacks
 * into events and model flags. The constructor subscribes to the events, and OnCreated makes the
 * networks. AdsModel maps a location to its network type, which Network turns into the network
 * itself. A video runs from ShowVideo through the network's completed and closed callbacks to
 * Finished, which sends Ads_OnDoneVideo; OnDoneVideo then restores the session and notifies the
 * panel concerned.
 */
#include "boot/ads_controller.h"

#include "boot/desktop_ad_network.h"
#include "engine/scene/world.h"
#include "net/web/web_service.h"
#include "session/session.h"

namespace ZUVI {
namespace {

struct JSONAdsLocation {
  int Location = 0;
  int Channel = 0;
};
BOOST_DESCRIBE_STRUCT(JSONAdsLocation, (), (Location, Channel))

}  // namespace

AdsModel& AdsModel::Instance() { return Service<AdsModel>(); }

TypeAds AdsModel::Get_TypeAdsLocation(int location) const {
  // Unlike the index operator, find adds no entry for a location that was only asked about.
  const auto found = typeAds.find(location);
  return found == typeAds.end() ? TypeAds::None : found->second;
}

bool AdsModel::Get_isWatingRewardInLocation(int location) const {
  const auto found = isWatingRewardInLocation.find(location);
  return found != isWatingRewardInLocation.end() && found->second;
}

AdsController& AdsController::Instance() {
  // The first call makes the controller, and with it the subscriptions; later calls find it below
  // the persistent object.
  if (const Ref<AdsController> ads = World::Current().persistent().GetBelow<AdsController>()) return *ads;
  return World::Current().persistent().AddChild("ADS").Add<AdsController>();
}

AdsController::AdsController() {
  const auto location = [](int place) { return AdsModel::Instance().Get_TypeAdsLocation(place); };
  AddEvent(KeyAction::Ads_InitSDK, [this](TypeAds type) {
    if (AdNetwork* network = Network(type); network && !network->IsInitialised()) network->Initialise();
  });
  AddEvent(KeyAction::Ads_RequestVideoReward, [this, location](int place) {
    if (AdNetwork* network = Network(location(place))) {
      if (!network->IsInitialised()) Notify(KeyAction::Ads_InitSDK, location(place));
      if (!network->IsVideoReady()) network->CacheVideo();
    }
  });
  AddEvent(KeyAction::Ads_ShowVideo, &AdsController::ShowVideo);
  AddEvent(KeyAction::Ads_OnDoneVideo, &AdsController::OnDoneVideo);
  AddEvent(KeyAction::Ads_RequestInterstitial, [this, location](int place) {
    if (AdNetwork* network = Network(location(place))) {
      if (!network->IsInitialised()) network->Initialise();
      if (!network->IsInterstitialReady()) network->CacheInterstitial();
    }
  });
  AddEvent(KeyAction::Ads_ShowInterstitial, [this, location](int place, std::optional<bool> whenAvailable) {
    AdNetwork* network = Network(location(place));
    if (!network) return;
    // Kept for onInterstitialLoaded: true shows the ad as soon as it has loaded, unless
    // Ads_StopCacheInterstitial clears it before.
    AdsModel::Instance().isShowInterstitialWhenAlivable = whenAvailable.value_or(false);
    if (network->IsInterstitialReady()) {
      AdsModel::Instance().isShowInterstitialWhenAlivable = false;
      return network->ShowInterstitial();
    }
    Notify(KeyAction::Ads_RequestInterstitial, place);
  });
  AddEvent(KeyAction::Ads_StopCacheInterstitial,
           [](int, bool) { AdsModel::Instance().isShowInterstitialWhenAlivable = false; });
  AddEvent(KeyAction::Ads_StopCacheVideoRewardl, [](int, bool) {});
  // Only the second network offers banners; hiding one is left to the network.
  AddEvent(KeyAction::Ads_RequestBaner, [this, location](int place) {
    if (location(place) != TypeAds::NetworkTwoAds) return;
    if (AdNetwork* network = Network(TypeAds::NetworkTwoAds)) network->RequestBanner();
  });
  AddEvent(KeyAction::Ads_ShowBaner, [this, location](int place) {
    if (location(place) != TypeAds::NetworkTwoAds) return;
    if (AdNetwork* network = Network(TypeAds::NetworkTwoAds)) network->ShowBanner();
  });
  AddEvent(KeyAction::Ads_HideBaner, [](int) {});
}

void AdsController::OnCreated() {
  networks_[TypeAds::NetworkOneAds] = MakeDesktopAdNetwork("Network One", true);
  networks_[TypeAds::NetworkTwoAds] = MakeDesktopAdNetwork("Network Two", false);
  for (const auto& [type, network] : networks_) {
    // This has to come before the closed callback, because Finished reads these flags to tell
    // whether the video was completed.
    network->onVideoCompleted = [type] {
      (type == TypeAds::NetworkOneAds ? AdsModel::Instance().isDoneAds_NetworkOne
                                      : AdsModel::Instance().isDoneAds_NetworkTwo) = true;
    };
    network->onVideoClosed = [this, type] { Finished(type); };
    network->onInterstitialLoaded = [this, type] {
      // Reading and clearing in one step lets one request show at most one ad on loading.
      if (!std::exchange(AdsModel::Instance().isShowInterstitialWhenAlivable, false)) return;
      if (AdNetwork* network = Network(type)) network->ShowInterstitial();
    };
  }
}

AdNetwork* AdsController::Network(TypeAds type) {
  // A type without a network, such as None or a channel number from the server that isn't set up
  // here, gives null, and the callers then do nothing.
  const auto found = networks_.find(type);
  return found == networks_.end() ? nullptr : found->second.get();
}

bool AdsController::isVideoReady(int location) {
  AdNetwork* network = Network(AdsModel::Instance().Get_TypeAdsLocation(location));
  return network && network->IsVideoReady();
}

void AdsController::Init(TypeAds type, int location) {
  AdsModel::Instance().Set_TypeAdsLocation(location, type);
  // Only a location set to None asks the server. The answer can fill in other locations too, and
  // an entry with channel 0 leaves its location as it was.
  if (type != TypeAds::None) return;
  WebService::Instance().GetAdsProvider().Then<std::vector<JSONAdsLocation>>(this, [](const auto& answer) {
    if (!answer.Ok()) return;
    for (const JSONAdsLocation& entry : answer.Data) {
      if (entry.Channel != 0)
        AdsModel::Instance().Set_TypeAdsLocation(entry.Location, static_cast<TypeAds>(entry.Channel));
    }
  });
}

void AdsController::ShowVideo(int location) {
  AdsModel& model = AdsModel::Instance();
  const TypeAds type = model.Get_TypeAdsLocation(location);
  model.LastLocationPlayAds = location;
  model.userIDPlayedAds = 0;
  model.Set_isWatingRewardInLocation(location, false);
  model.userIDBeforePlayedAds = 0;
  // Cleared before the login check, so that a call that stops early leaves no completion of an
  // earlier video behind.
  model.isDoneAds_NetworkOne = model.isDoneAds_NetworkTwo = false;
  if (!Session::Instance().isLoggedIn) return Notify(KeyAction::Login_ShowLoginPanel);
  // Taken now so that OnDoneVideo records the user who started the video, whoever is logged in
  // when it ends.
  model.userIDBeforePlayedAds = WebService::Instance().UserId();
  AdNetwork* network = Network(type);
  if (!network) return;
  if (!network->IsInitialised()) network->Initialise();
  if (!network->IsVideoReady()) {
    // The video isn't played in this call, which only has it loaded.
    network->CacheVideo();
    return Notify(KeyAction::Ads_RequestVideoReward, location);
  }
  // Lets Finished report once more. It has to precede ShowVideo, since a close during that call
  // would otherwise be taken for a repeat.
  reported_ = false;
  Session::Instance().isShowingVideoAds = true;
  Notify(KeyAction::CheckPingPongLobby_StopCheck);
  network->ShowVideo();
}

void AdsController::Finished(TypeAds type) {
  // A network that closes one video twice would otherwise claim its reward twice.
  if (std::exchange(reported_, true)) return;
  const AdsModel& model = AdsModel::Instance();
  const bool done = type == TypeAds::NetworkOneAds ? model.isDoneAds_NetworkOne : model.isDoneAds_NetworkTwo;
  Notify(KeyAction::Ads_OnDoneVideo, model.LastLocationPlayAds, done);
}

void AdsController::OnDoneVideo(int location, bool completed) {
  HideWaiting();
  // ShowVideo set this flag and stopped the check, so both are put back here, whether or not the
  // video was completed.
  Session::Instance().isShowingVideoAds = false;
  Notify(KeyAction::CheckPingPongLobby_StartCheck);
  AdsModel& model = AdsModel::Instance();
  model.userIDPlayedAds = model.userIDBeforePlayedAds;
  // Locations other than these two get no further event.
  if (location == AdsModel::LOCATION_BOT) {
    Notify(completed ? KeyAction::BotPanel_OnAdsVideoRewardCompleted : KeyAction::BotPanel_UpdateInfoGetReward);
  } else if (location == AdsModel::LOCATION_IAP) {
    Notify(completed ? KeyAction::PopupGroupTabIAP_VideoAdsDone
                     : KeyAction::PopupGroupTabIAP_VideoAdsUpdateInfoGetReward);
  }
}

}  // namespace ZUVI
