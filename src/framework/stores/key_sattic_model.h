// Keys of `StaticModel`, and the key parts of the facade's data store.
#pragma once

namespace ZUVI::KeySatticModel {

inline constexpr char isBackFromDuvEz[] = "bacbFBC";
inline constexpr char isBackFromCardGame[] = "backFCard";
inline constexpr char isOnProcessLinkAccount[] = "isOnLinkAcc";
inline constexpr char isOnProcessChangeAccount[] = "isOnChangeAcc";
inline constexpr char isNotDisplaySlot[] = "isNoSlot";
inline constexpr char key_DuvEz_myAvatar[] = "my_avatar";
inline constexpr char key_DuvEz_prefix_flag[] = "flag_";
inline constexpr char key_DuvEz_prefix_VIP[] = "vip_";
inline constexpr char key_DuvEz_myVIP[] = "my_VIP";
inline constexpr char dataSlot[] = "dataSlot";
inline constexpr char dataCard[] = "dataCard";
inline constexpr char userName[] = "userName";
inline constexpr char userID[] = "userID";
/// How the first-run tutorial ended, for its reward's request: 1 finished, -1 skipped, absent when it is not over.
/// The fish room's tutorial sets it too, and cannot see the lobby's tutorial model.
inline constexpr char tutorialResult[] = "tutResult";

}  // namespace ZUVI::KeySatticModel
