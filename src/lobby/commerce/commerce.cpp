/*
 * Registers the controllers of the lobby's shop, rewards and event popups, and one model, with the
 * Boostrap passed in. BindCommerce calls BindCoinPacks itself, so a scene that binds the whole set
 * gets the coin packs with it.
 */
#include "lobby/commerce/commerce.h"

#include "engine/scene/world.h"
#include "framework/notify/boostrap.h"
#include "lobby/commerce/achievements/achievements.h"
#include "lobby/commerce/banners/banner_ads.h"
#include "lobby/commerce/events/events.h"
#include "lobby/commerce/events/gift_code.h"
#include "lobby/commerce/events/popup_group_tab_events.h"
#include "lobby/commerce/iap/iap_controller.h"
#include "lobby/commerce/iap/popup_group_tab_iap.h"
#include "lobby/commerce/reward/event_lobby.h"
#include "lobby/commerce/shop/shop_controller.h"
#include "lobby/commerce/vip/popup_vip_controller.h"
#include "lobby/commerce/wheel/lucky_wheel_controller.h"
#include "platform/billing.h"

namespace ZUVI {

void BindCommerce(Boostrap& boostrap) {
  boostrap.BindingController<ShopController>();
  boostrap.BindingController<PopupVipController>();
  boostrap.BindingController<LuckyWheelController>();
  BindCoinPacks(boostrap);
  boostrap.BindingController<EventLobbyController>();
  boostrap.BindingController<PopupGroupTabEventsController>();
  boostrap.BindingController<GiftCodeController>();
  boostrap.BindingController<EventsController>();
  // Bound under its interface, so a user of ITopUpBanners can ask for the index of an action
  // without depending on BannerAdsModel.
  boostrap.BindingModel<ITopUpBanners>(Service<BannerAdsModel>());
  boostrap.BindingController<BannerAdsController>();
  boostrap.BindingController<AchievementController>();
}

void BindCoinPacks(Boostrap& boostrap) {
  boostrap.BindingController<PopupGroupTabIAPController>();
  boostrap.BindingController<IAPController>();
  // Set on the billing service, not in the Boostrap, so BindCommerce and BindCoinPacks both leave
  // the same askToPay in place.
  Service<StoreBilling>().askToPay = AskToPayLocally;
}

}  // namespace ZUVI
