// What the lobby binds of its commerce and rewards.
#pragma once

namespace ZUVI {

class Boostrap;

/// The shop, the coin packs, the VIP levels and the daily wheel, in the lobby scene.
void BindCommerce(Boostrap& boostrap);

}  // namespace ZUVI
