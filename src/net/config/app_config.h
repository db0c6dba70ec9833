// Constants of the whole application. Times are in seconds unless they say otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ZUVI::AppConfig {

// Start and platform.
inline constexpr double TimeNeedRestartApp = 180;
inline constexpr float SplashTime = 3;
inline constexpr float VersionStartUseNewGunAngle = 2.5f;
inline constexpr int InvalidId = -1;
inline constexpr int ERROR_TOKENTIMEOUT = 1002;

// Connections.
inline constexpr std::size_t SocketBufferSize = 102400;
inline constexpr int SocketTimeOut = 5000;  ///< Milliseconds.
inline constexpr int ReconnectTime = 2000;  ///< Milliseconds.

// Fish-room times and limits.
inline constexpr float StunFishTime = 10;
inline constexpr float TIME_CHANGE_BACKGROUND = 120;
inline constexpr float TIMEOVER_OUT_GAME = 30;
inline constexpr float TIME_COUNTER_OUT_GAME = 10;
inline constexpr float TIME_DISCONNECT_IN_GAME = 5;
inline constexpr float TIME_DISCONNECT_IN_LOBBY = 5;
inline constexpr float TIME_PLAY_BONUS_GAME = 30;
inline constexpr float DirectionLineShowTime = 1;
inline constexpr float MaxTimeToCancelCmd = 2;
inline constexpr float MaxTimeToShowTarget = 2;
inline constexpr float MaxTimeToShowBlood = 2;
inline constexpr float MEDUSA_ACTACK_EFFECT_TIME = 10;
inline constexpr float COUNTDOWN_SPECIAL_BULLET = 2;
inline constexpr int MaxGamerPlaces = 4;
inline constexpr int MaxBulletCanFire = 10;
inline constexpr int MaxTotalBulletDisplay = 30;
inline constexpr int MaxBulletCanFireLater = 30;
inline constexpr int MaxTotalBulletDisplayLater = 60;
inline constexpr int MaxObjectPoolingEachType = 5;
inline constexpr int MaxFishType = 5;
inline constexpr int NUM_FISH_DEAD_BY_POSEIDON = 5;
inline constexpr int PLAY_COUNT = 6;
inline constexpr int GAME_PLAYER = 8;

// Sound and colours.
inline constexpr float SCALE_SFX_VOLUME_WHILE_BOSS = 0.5f;
inline constexpr float DEFAULT_SFX_VOLUME = 1;
inline constexpr std::string_view DirectionLineColor = "#00FF00FF";
inline constexpr std::string_view AttackLineColor = "#FF0000FF";
inline constexpr std::string_view BloodNomalColor = "#00FF00FF";
inline constexpr std::string_view BloodNearDeadColor = "#FF0000FF";
inline constexpr std::string_view BACKGROUND_FREE_COLOR = "#7E7E7EFF";
inline constexpr std::string_view BACKGROUND_BIGGUN_COLOR = "#787878FF";
inline constexpr std::string_view BACKGROUND_SWITCHSCENE_COLOR = "#404040FF";
inline constexpr std::string_view FISH_FREE_COLOR = "#2B2B2BFF";
inline constexpr std::string_view FISH_BIGGUN_COLOR = "#222222FF";
inline constexpr std::string_view FISH_SWITCHSCENE_COLOR = "#1A1515FF";

// Games and rooms.
inline constexpr std::uint32_t GAME_NAME_ID_FREE = 33003206;
inline constexpr std::uint32_t GAME_KIND_ID_FREE = 1;
inline constexpr std::uint32_t GAME_NAME_ID_RICH = 50000000;
inline constexpr std::uint32_t GAME_KIND_ID_RICH = 4;
inline constexpr std::uint32_t GAME_NAME_ID_QUARV = 50000001;
inline constexpr std::uint32_t GAME_KIND_ID_QUARV = 5;
inline constexpr std::uint32_t GAME_NAME_ID = GAME_NAME_ID_FREE;
inline constexpr std::uint32_t GAME_KIND_ID = GAME_KIND_ID_FREE;
inline constexpr std::uint8_t GAME_STATUS_FREE = 0;
inline constexpr std::uint8_t GAME_STATUS_PLAY = 100;
inline constexpr std::uint8_t GAME_STATUS_WAIT = 200;

// "None" on the wire.
inline constexpr std::uint8_t INVALID_VALUE = 255;
inline constexpr std::uint8_t INVALID_DESKNO = 255;
inline constexpr std::uint8_t INVALID_DESKSTATION = 255;
inline constexpr int INVALID_USER_ID = -1;
inline constexpr int INVALID_FISHID = 0;
inline constexpr int NONE_PARENT_FISH_ID = -1;

// A user's states in a room.
inline constexpr std::uint8_t USER_LOOK_STATE = 1;
inline constexpr std::uint8_t USER_SITTING = 2;
inline constexpr std::uint8_t USER_ARGEE = 3;
inline constexpr std::uint8_t USER_WATCH_GAME = 4;
inline constexpr std::uint8_t USER_CUT_GAME = 20;
inline constexpr std::uint8_t USER_PLAY_GAME = 21;

// Chat.
inline constexpr int RoomChatType = 1;
inline constexpr int RoomEmotionType = 2;
inline constexpr int MaxCharCoincident = 2;
inline constexpr int MaxCoincidentContentChat = 3;
inline constexpr int LenListChatContent = 15;
inline constexpr int MinChatConvert = 1;
inline constexpr std::string_view CHAT_MY_NAME_COLOR = "#00ffffff";
inline constexpr std::string_view CHAT_OTHER_NAME_COLOR = "#008000ff";
inline constexpr std::string_view CHAT_TEXT_COLOR = "#ffffffff";
inline constexpr std::string_view ListTextRemover = R"(~`!@#$%^&*()_+={[}]:;"<>,.?/|'\ )";

}  // namespace ZUVI::AppConfig
