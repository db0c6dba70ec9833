#include "lobby/commerce/commerce.h"

#include "framework/notify/boostrap.h"
#include "lobby/commerce/shop/shop_controller.h"

namespace ZUVI {

void BindCommerce(Boostrap& boostrap) { boostrap.BindingController<ShopController>(); }

}  // namespace ZUVI
