#include "lobby/commerce/commerce.h"

#include "framework/notify/boostrap.h"
#include "lobby/commerce/shop/shop_controller.h"
#include "lobby/commerce/vip/popup_vip_controller.h"
#include "lobby/commerce/wheel/lucky_wheel_controller.h"

namespace ZUVI {

void BindCommerce(Boostrap& boostrap) {
  boostrap.BindingController<ShopController>();
  boostrap.BindingController<PopupVipController>();
  boostrap.BindingController<LuckyWheelController>();
}

}  // namespace ZUVI
