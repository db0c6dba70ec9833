// Resource ids of the fish room's coin and debuff effects.
#pragma once

namespace ZUVI::KeyResDuvEz {

// Names effect resources by constants whose text repeats the constant's own name. The text is what
// identifies the resource, so renaming a constant alone changes nothing, while changing its text
// asks for another resource.
inline constexpr char My_PlayNormalCoin[] = "My_PlayNormalCoin";
inline constexpr char My_PlayMediumCoin[] = "My_PlayMediumCoin";
inline constexpr char My_PlayBigCoin[] = "My_PlayBigCoin";
inline constexpr char My_PlaySuperCoin[] = "My_PlaySuperCoin";
inline constexpr char My_PlayNormalTextCoin[] = "My_PlayNormalTextCoin";
// The double "p" is part of the id, unlike in `My_PlaySuperCoin`.
inline constexpr char My_PlaySupperTextCoin[] = "My_PlaySupperTextCoin";
// This group has no normal coin and no text coins, so not every `My_` id has an `Orther_`
// counterpart.
inline constexpr char Orther_PlayMediumCoin[] = "Orther_PlayMediumCoin";
inline constexpr char Orther_PlayBigCoin[] = "Orther_PlayBigCoin";
inline constexpr char Orther_PlaySuperCoin[] = "Orther_PlaySuperCoin";
inline constexpr char My_FontTextCoin[] = "My_FontTextCoin";
inline constexpr char Orther_FontTextCoin[] = "Orther_FontTextCoin";
inline constexpr char Effect_DebuffBurn[] = "Effect_DebuffBurn";
inline constexpr char Effect_DebuffFreeze[] = "Effect_DebuffFreeze";
inline constexpr char Effect_DebuffStun[] = "Effect_DebuffStun";
inline constexpr char Effect_PrefabsCCViewIce[] = "Effect_PrefabsCCViewIce";
inline constexpr char Effect_Pic3DViewIce[] = "Effect_Pic3DViewIce";
inline constexpr char Effect_Pic3DViewRock[] = "Effect_Pic3DViewRock";

}  // namespace ZUVI::KeyResDuvEz
