// Resource ids of the lobby's views and popups, the tags of its canvases and the names of their panels.
#pragma once

namespace ZUVI::KeyResLobby {

// Gives code a fixed name for each text by which a view, canvas or panel is found. The prefix
// tells the kinds apart: `LOADER_` for resource ids, `TAG_` for canvas tags and `NAME_` for panel
// names. Many texts differ from their constant's name, so take the text from here and do not
// derive it. The constants are character arrays: compare them as strings, since `==` between two
// of them compares addresses.
inline constexpr char LOADER_NewLB_Background[] = "NewLB_Pre_Background";
// The text ends in "Pnl" where the constant says "Panel"; the same holds for the middle, bottom
// and top panels below.
inline constexpr char LOADER_NewLB_Pre_RegisterPanel[] = "NewLB_Pre_RegisterPnl";
inline constexpr char LOADER_NewLB_Pre_MidPanelView[] = "NewLB_Pre_MidPnl";
// The plain constant holds the text with "_Global", and the one after it the text without.
// Swapping them still compiles but selects the other list.
inline constexpr char LOADER_NewLb_Pre_ListSlot[] = "NewLb_Pre_ListSlot_Global";
inline constexpr char LOADER_NewLb_Pre_ListSlot_InReview[] = "NewLb_Pre_ListSlot";
inline constexpr char LOADER_NewLB_Pre_BotPanelView[] = "NewLB_Pre_BotPnl_Global";
inline constexpr char LOADER_NewLB_Pre_TopPanelView[] = "NewLB_Pre_TopPnl_Global";
// Spelled "NewLb", while the panels above have "NewLB". The two are different texts, so keep the
// case of each.
inline constexpr char LOADER_NewLb_Pre_PanelInfoUser[] = "NewLb_Pre_PanelInfoUser_Global";
// This text and the next two share no prefix with their constants; a search of the code for the
// resource's name leads only to the value.
inline constexpr char LOADER_NewLB_Pre_LoginPanel[] = "ZENTAB_PopupLogin";
inline constexpr char LOADER_NewLB_Pre_UpdateUserProfilePanel[] = "ZENTAB_PopupUpdateProfile";
inline constexpr char LOADER_NewLB_Pre_PopupChooseCountry[] = "ZENTAB_PopupChooseCountry";
inline constexpr char LOADER_NewLb_Pre_ListCardGame[] = "QZ_ListCardGame";
inline constexpr char LOADER_NewLb_Pre_LitstRoomGillrun[] = "NewLb_Pre_LitstRoomGillrun";
inline constexpr char LOADER_NewLb_Pre_PopupSetting[] = "QZ_PopupSetting";
inline constexpr char LOADER_NewLb_Pre_PopupUserProfile[] = "NewLb_Pre_PopupUserProfile";
inline constexpr char LOADER_NewLb_Pre_PanelAchievement[] = "NewLb_Pre_PanelAchievement";
// The text ends in "Icon", which the constant does not show.
inline constexpr char LOADER_NewLb_Pre_PopupMiniGame[] = "QZ_PopupMiniGameIcon";
inline constexpr char LOADER_NewLb_Pre_RegisterFace[] = "QZ_PopupRegisterFace";
// Four separate resources make up the mini popups, one for waiting and three that differ in their
// buttons. "Wating" is part of the id.
inline constexpr char LOADER_NewLb_Pre_MiniPopupWating[] = "NewLb_Pre_MiniPopupWating";
inline constexpr char LOADER_NewLb_Pre_MiniPopupOneBtn[] = "NewLb_Pre_MiniPopupOneBtn";
inline constexpr char LOADER_NewLb_Pre_MiniPopupTwoBtn[] = "NewLb_Pre_MiniPopupTwoBtn";
inline constexpr char LOADER_NewLb_Pre_MiniPopupNoBtn[] = "NewLb_Pre_MiniPopupNoBtn";
inline constexpr char LOADER_NewLb_Pre_PopupEventLobby[] = "QZ_EventLobby";
inline constexpr char LOADER_NewLb_Pre_RewardEventLobby[] = "QZ_RewardEventLobby";
inline constexpr char LOADER_NewLb_Pre_PopupWebView[] = "ZENTAB_PopupWebView";
// From here to `LOADER_NewLb_Pre_FriendsRequested` each text is the constant's name without
// "LOADER_".
inline constexpr char LOADER_NewLb_Pre_PopupEmailGiftCode[] = "NewLb_Pre_PopupEmailGiftCode";
inline constexpr char LOADER_NewLb_Pre_PanelGiftCode[] = "NewLb_Pre_PanelGiftCode";
inline constexpr char LOADER_NewLb_Pre_PanelMail[] = "NewLb_Pre_PanelMail";
inline constexpr char LOADER_NewLb_Pre_PopupGroupTabEvents[] = "NewLb_Pre_PopupGroupTabEvents";
inline constexpr char LOADER_NewLb_Pre_PanelEvents[] = "NewLb_Pre_PanelEvents";
inline constexpr char LOADER_NewLb_Pre_PopupGroupTabIAP[] = "NewLb_Pre_PopupGroupTabIAP";
inline constexpr char LOADER_NewLb_Pre_PanelIAP[] = "NewLb_Pre_PanelIAP";
inline constexpr char LOADER_NewLb_Pre_CoinHistory[] = "NewLb_Pre_CoinHistory";
inline constexpr char LOADER_NewLb_Pre_Instruction[] = "NewLb_Pre_Instruction";
inline constexpr char LOADER_NewLb_Pre_Shop[] = "NewLb_Pre_Shop";
inline constexpr char LOADER_NewLb_Pre_TopTotalWin[] = "NewLb_Pre_TopTotalWin";
inline constexpr char LOADER_NewLb_Pre_Inventory[] = "NewLb_Pre_Inventory";
inline constexpr char LOADER_UIGame_ExitPopup[] = "UIGame_ExitPopup";
inline constexpr char LOADER_UIGame_Ratepopup[] = "UIGame_Ratepopup";
inline constexpr char LOADER_NewLb_Pre_Chat[] = "NewLb_Pre_Chat";
inline constexpr char LOADER_NewLb_Pre_Friends[] = "NewLb_Pre_Friends";
inline constexpr char LOADER_NewLb_Pre_FriendsFind[] = "NewLb_Pre_FriendsFind";
inline constexpr char LOADER_NewLb_Pre_FriendsRequested[] = "NewLb_Pre_FriendsRequested";
// The general tutorial and the fishing one are separate resources, and neither text contains the
// word "Panel" from its constant.
inline constexpr char LOADER_TutorialPanel[] = "NewTutorial";
inline constexpr char LOADER_FishingTutorialPanel[] = "FishingTutorial";
inline constexpr char LOADER_TutorialChooseDuvEz_Slot[] = "TutorialChooseDuvEz_Slot";
inline constexpr char LOADER_NewLb_SpriteContainer[] = "QZ_SpriteContainer";
inline constexpr char LOADER_NewLb_Pre_PopupVIPLevelUp[] = "QZ_PopupVIPLevelUp";
inline constexpr char LOADER_NewLb_Pre_RewardPopupVIPLevelUp[] = "QZ_RewardVIPLevelUp";
inline constexpr char LOADER_NewLb_Pre_PopupUsersOnline[] = "QZ_PopupUsersOnline";
inline constexpr char LOADER_NewLb_Pre_PopupUsersOnlineDetail[] = "QZ_UserOnlineDetail";
inline constexpr char LOADER_NewLb_Pre_PageCircle[] = "QZ_PagePrefab";
// Each tag is the constant's name without "TAG_".
inline constexpr char TAG_MainCanvas[] = "MainCanvas";
inline constexpr char TAG_TopCanvas[] = "TopCanvas";
inline constexpr char TAG_BotCanvas[] = "BotCanvas";
inline constexpr char TAG_MidCanvas[] = "MidCanvas";
inline constexpr char TAG_PopupCanvas[] = "PopupCanvas";
// Panel names begin with an underscore and a small letter, unlike the canvas tags above.
inline constexpr char NAME_PanelTop[] = "_panelTop";
inline constexpr char NAME_PanelBot[] = "_panelBot";
inline constexpr char NAME_PanelMid[] = "_panelMid";
inline constexpr char NAME_PanelPopup[] = "_panelPopup";
// The text has "pane" and not "panel"; a name built on the pattern of its neighbours would not
// match it.
inline constexpr char NAME_PanelAdsBanner[] = "_paneAdsBanner";
// The words stand in another order than in the constant. This name is distinct from "_panelPopup"
// above, so the two panels can be told apart.
inline constexpr char NAME_PanelMiniPopup[] = "_miniPanelPopup";
inline constexpr char NAME_PanelBackground[] = "_panelBackground";
inline constexpr char LOADER_NewLb_Pre_PopupVip[] = "NewLb_Pre_PopupVip";
inline constexpr char LOADER_NewLB_Pre_ChooseLang[] = "NewLB_Pre_ChooseLang";
// The text looks like a panel name, but the constant belongs to the `LOADER_` ids.
inline constexpr char LOADER_NewLB_Pre_BtnOutside[] = "_animBtnOutside";

}  // namespace ZUVI::KeyResLobby
