/*
 * Keeps the games in one constant table and lends it out as a span, which stays valid for the
 * whole run.
 */
#include "sandbox/boot/catalogue.h"

namespace ZUVI::sandbox {
namespace {

// The order of the rows is the order of the portal's lists. Each id, written as text, is also the
// name under which a game's bundle is sought.
constexpr CatalogueGame kCatalogue[] = {
    {34, "RazOvur", true},        {40, "TienLen", true},    {41, "Phom", true},         {42, "XiTo", true},
    {48, "TaiXiu", true},         {209, "XocDia", true},    {430, "BigTwo", true},      {431, "Baccarat", true},
    {425, "Poker", true},         {201, "VarOzi", true},    {402, "HoaQua", false},     {406, "Fortune88", false},
    {407, "Jackpot", false},      {408, "Lucky", false},    {410, "RongVang", false},   {411, "ZuvIzov", false},
    {416, "ReviRod", false},      {417, "ThanTai", false},  {419, "ThoDan", false},     {421, "Super777", false},
    {422, "ZarodIdidudi", false}, {423, "Monopoly", false}, {424, "LockItLink", false}, {420, "Vazizuz", false},
};

}  // namespace

std::span<const CatalogueGame> GameCatalogue() { return kCatalogue; }

}  // namespace ZUVI::sandbox
