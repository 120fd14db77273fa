// Every stored key of the app, by owner, with its kind and the default it is read with.
// Int keys go through PlayerPrefsMgr::GetInt unless marked "engine store" (read and written on
// the engine preferences directly). JSON values use the JSON format of framework/net.
#pragma once
#include <string_view>

namespace pl::PrefKeys {

// Language
inline constexpr std::string_view Lge = "lge";  // string: chosen language name

// Sound
inline constexpr std::string_view SoundValue = "_SoundValue";  // int, default 1: sound effects on
inline constexpr std::string_view BgSoundValue = "_BgSoundValue";  // int, default 1: music on
inline constexpr std::string_view OpenVibrator = "OpenVibrator";  // int, default 1: vibration on

// Levels
inline constexpr std::string_view KUVMaxNum = "KUVMaxNum";  // int, default 1: current level
inline constexpr std::string_view KUVMaxStar = "KUVMaxStar";  // int, default 0: total stars
inline constexpr std::string_view LvStatus = "LvStatus";  // string: JSON int array of the image sets
inline constexpr std::string_view LvClose = "LvClose";  // string: JSON int array of the image sets
inline constexpr std::string_view KUVWinDue = "KUVWinDue";  // string: JSON [level, stars, coins] of a win not yet settled

// Play
inline constexpr std::string_view BoxCurTime = "BoxCurTime";  // int, default 0, written now
inline constexpr std::string_view BoxMaxTime = "BoxMaxTime";  // int, default 0, written now
inline constexpr std::string_view StarNum = "StarNum";  // int, default 0, written now

// Props
inline constexpr std::string_view Tip_Num = "Tip_Num";  // int, default 3
inline constexpr std::string_view Refash_Num = "Refash_Num";  // int, default 3
inline constexpr std::string_view Bom_Num = "Bom_Num";  // int, default 3
inline constexpr std::string_view Pass_Num = "Pass_Num";  // int, default 1
inline constexpr std::string_view LightKey = "LightKey";  // int, default 0

// Challenges
inline constexpr std::string_view DailyChallengeWndKey = "DailyChallengeWnd.Key";  // string, engine store: JSON int array

// Jigsaw
inline constexpr std::string_view OpenTheme20Lv = "OpenTheme20Lv";  // int, default 0
inline constexpr std::string_view PtBgThemeKey = "PtBgThemeKey";  // string: JSON list of jigsaw units
inline constexpr std::string_view BgThemeKey = "BgThemeKey";  // string: JSON int array of the background states

// Tile-connect module
inline constexpr std::string_view KUV_GUIDE = "KUV_GUIDE";  // int, default 0
inline constexpr std::string_view BomTipWnd = "BomTipWnd";  // int, default 0
inline constexpr std::string_view CuiziTipWnd = "CuiziTipWnd";  // int, default 0
inline constexpr std::string_view UFOTipWnd = "UFOTipWnd";  // int, default 0
inline constexpr std::string_view OpenTheme20LvPause = "OpenTheme20LvPause";  // int, default 0
inline constexpr std::string_view ContinueWnd2Key = "ContinueWnd2.Key";  // int
inline constexpr std::string_view ContinueBomWnd2Key = "ContinueBomWnd2.Key";  // int
inline constexpr std::string_view MokaiPigParams = "Mokai.PigParams";  // int, default 0

// Block shapes
inline constexpr std::string_view ElsGroupsFormat = "ElsGroups_{0}";  // int, one key per offer slot: the slot number replaces {0}

// Block board
inline constexpr std::string_view ZfxDic = "ZfxDic";  // string: deleted when the board is cleared for a new game

// Block game
inline constexpr std::string_view Els1010Score = "Els1010Score";  // int, default 0
inline constexpr std::string_view MaxEls1010Score = "MaxEls1010Score";  // int, default 0
inline constexpr std::string_view FreeRotateNum = "_FreeRotateNum";  // int, default 3
inline constexpr std::string_view ToolsNum = "_ToolsNum";  // int, default 0, written to the engine store
inline constexpr std::string_view ToolsScore7Day = "_ToolsScore7Day";  // string: JSON int array, written to the engine store

// Block windows
inline constexpr std::string_view ElsGuide = "ElsGuide";  // int, default 0
inline constexpr std::string_view ElsContinueWndKey = "ElsContinueWnd.Key";  // int, default 0

// Calendar
inline constexpr std::string_view LastPaidDayKey = "LastPaidDayKey";  // int, default 0: year * 1000 + day of the latest daily gift

// Sign-in
inline constexpr std::string_view DayIndex = "_DayIndex";  // int, default 0
inline constexpr std::string_view SignDay = "_SignDay";  // int, default 0

// Spin
inline constexpr std::string_view SpinKey = "SpinKey";  // int, default 0

// Day and online rewards
inline constexpr std::string_view DayRewardWndKey = "DayRewardWnd.Key";  // int, default 0
inline constexpr std::string_view DayRewardWndDayTime = "DayRewardWnd._DayTime";  // int, default 0
inline constexpr std::string_view OnlinesBtn = "OnlinesBtn";  // int, default 600000
inline constexpr std::string_view OnlinesInAppBtn = "OnlinesInAppBtn";  // int, default 86400000
inline constexpr std::string_view OnlineInAppBtnClaimed = "OnlineInAppBtn_Claimed";  // int, default 0

// Coins
inline constexpr std::string_view RXCoin = "RXCoin";  // int, default 100: the coin balance
inline constexpr std::string_view REMOVE_ADS = "REMOVE_ADS";  // int, default 0
inline constexpr std::string_view FirstLoginGame = "FirstLoginGame";  // int, engine store, default -1

// Tasks
inline constexpr std::string_view TaskDataMgrKey = "TaskDataMgrKey";  // string: JSON task records

// Native bridge
inline constexpr std::string_view OpenScreenNum = "OpenScreenNum";  // int, default 0

// Analytics
inline constexpr std::string_view LastVersion = "_LastVersion";  // float, engine store

// Cross-promotion
inline constexpr std::string_view MoreGameKey = "MoreGameKey";  // string, engine store
inline constexpr std::string_view MatrixDailyNewUser = "_Matrix_daily_new_user";  // int, engine store, default 0

// Main flow
inline constexpr std::string_view FirstLogin = "FirstLogin";  // int, default 0
inline constexpr std::string_view AutoFirst = "AutoFirst";  // int, default 0

// Settings
inline constexpr std::string_view OpenedStore = "_OpenedStore";  // int, default 0

// Block-puzzle statistics
inline constexpr std::string_view SuduLogYear = "SuduLog Year";  // int keys: prefix + year
inline constexpr std::string_view SuduLogMonth = "SuduLog Month";  // int keys: prefix + year*10+month
inline constexpr std::string_view SuduLogWeek = "SuduLog Week";  // int keys: prefix + year*100+week
inline constexpr std::string_view SuduLogDay = "SuduLog Day";  // int keys: prefix + year*1000+day of year

}  // namespace pl::PrefKeys
