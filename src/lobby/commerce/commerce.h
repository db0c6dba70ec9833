// What the lobby binds of its commerce and rewards.
#pragma once

namespace ZUVI {

class Boostrap;

/// The shop, the coin packs, the VIP levels and the daily wheel, in the lobby scene.
void BindCommerce(Boostrap& boostrap);
/// The coin packs' popup and their purchases through the store, alone.
void BindCoinPacks(Boostrap& boostrap);

}  // namespace ZUVI
