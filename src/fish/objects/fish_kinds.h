// What the fish room knows of each fish kind: sizes, speeds, coin effects and pay labels.
#pragma once

#include <string>

#include "net/wire/records/kinds.h"

namespace ZUVI {

enum class EnumViewMode;

/// Kinds 0-31 are ordinary fish; 35 is the gift box.
constexpr bool IsOrdinaryKind(int kind) { return kind >= 0 && kind <= 31; }
constexpr int kGiftBoxKind = 35;
/// Kinds that the client can show in every view: the ordinary ones and the gift box.
constexpr bool IsShownKind(int kind) { return IsOrdinaryKind(kind) || kind == kGiftBoxKind; }

/// The design size of a kind in the CC2D view, in pixels of the 1440x900 design space; 150 for a kind not listed.
float CCMapFishSize(int kind);
/// The CC2D speed of a kind: a fish crosses the screen in 115 minus this many seconds.
float CCFishSpeeds(int kind);
/// How many coins fly from an ordinary catch.
int FishCoinCount(int kind);

enum class CoinTier { Normal, Medium, Big, Super };
/// The coin effect that a catch of the kind plays.
CoinTier CoinTierOf(int kind);

/// The payout label of a kind, "x2" or "x(9-45)"; empty for a kind without one.
std::string RateLabel(int kind);

/// How much larger than its template a kind swims in the 2D view; 1 for a kind not listed.
float TopFishScale(int kind);

/// The name of the kind's template in a view: "CCFish12", "fish12" or "topfish12".
std::string FishTemplateName(EnumViewMode view, int kind);

}  // namespace ZUVI
