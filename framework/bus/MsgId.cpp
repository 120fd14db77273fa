/*
 * Translates between message ids and their names in both directions from one hand-written list. Id
 * to name goes through an array indexed by the id's number, filled from the list at compile time,
 * so it is a bounds check and one read. Name to id walks the list itself and is therefore linear
 * in its length. Nothing here changes at run time, and the views returned point at string
 * literals, so they stay valid for the whole run.
 */
#include "framework/bus/MsgId.h"

#include <array>

namespace pl {
namespace {

// One row of the list. The view refers to a literal, so a row owns no memory and can be a
// compile-time constant.
struct NamedId {
  MsgId id;
  std::string_view name;
};

// The order of the rows does not matter for id to name, since each name is placed by the id's
// number. A new id needs a row here: without one it still travels over the bus, but MsgIdName
// gives an empty view and MsgIdFromName cannot find it. Spell the text exactly like the
// enumerator, including forms such as "RefashCoin", because lookups compare it letter by letter.
constexpr NamedId kNames[] = {
    {MsgId::OpenChallengeWnd, "OpenChallengeWnd"},
    {MsgId::CompleteTask, "CompleteTask"},
    {MsgId::OpenTaskWnd, "OpenTaskWnd"},
    {MsgId::CloseTaskWnd, "CloseTaskWnd"},
    {MsgId::HideTaskWnd, "HideTaskWnd"},
    {MsgId::TaskRed, "TaskRed"},
    {MsgId::GetTaskRed, "GetTaskRed"},
    {MsgId::TaskList, "TaskList"},
    {MsgId::OpenChengjiu, "OpenChengjiu"},
    {MsgId::ChengjiuTip, "ChengjiuTip"},
    {MsgId::ShowScoreTip, "ShowScoreTip"},
    {MsgId::OpenStopWnd, "OpenStopWnd"},
    {MsgId::OpenTheme, "OpenTheme"},
    {MsgId::MoreGameOpen, "MoreGameOpen"},
    {MsgId::MoreGameCanOpen, "MoreGameCanOpen"},
    {MsgId::RefashMoreGame, "RefashMoreGame"},
    {MsgId::SaveMoreGame, "SaveMoreGame"},
    {MsgId::UpdateMatrixGame, "UpdateMatrixGame"},
    {MsgId::OpenSettingWnd, "OpenSettingWnd"},
    {MsgId::OpenLanguageWnd, "OpenLanguageWnd"},
    {MsgId::OpenHelpWnd, "OpenHelpWnd"},
    {MsgId::SendEmail, "SendEmail"},
    {MsgId::OpenPrivacyURL, "OpenPrivacyURL"},
    {MsgId::ChangeLge, "ChangeLge"},
    {MsgId::OpenGoodWnd, "OpenGoodWnd"},
    {MsgId::SendGood, "SendGood"},
    {MsgId::CanReview, "CanReview"},
    {MsgId::OpenPauseWnd, "OpenPauseWnd"},
    {MsgId::UpLv, "UpLv"},
    {MsgId::GetLv, "GetLv"},
    {MsgId::GetExp, "GetExp"},
    {MsgId::PlayBeizer, "PlayBeizer"},
    {MsgId::PlayLoopBeizer, "PlayLoopBeizer"},
    {MsgId::OpenDayRewardWnd, "OpenDayRewardWnd"},
    {MsgId::AdsPos, "AdsPos"},
    {MsgId::ShowVideo, "ShowVideo"},
    {MsgId::HasVideo, "HasVideo"},
    {MsgId::HasInterstitialVideo, "HasInterstitialVideo"},
    {MsgId::ShowInterstitial, "ShowInterstitial"},
    {MsgId::ShowIntersVideo, "ShowIntersVideo"},
    {MsgId::OpenMain, "OpenMain"},
    {MsgId::HideMain, "HideMain"},
    {MsgId::OpenExitWnd, "OpenExitWnd"},
    {MsgId::OpenSplash, "OpenSplash"},
    {MsgId::OpenOnlineRewardWnd, "OpenOnlineRewardWnd"},
    {MsgId::OpenOnlineInAppWnd, "OpenOnlineInAppWnd"},
    {MsgId::OpenShop, "OpenShop"},
    {MsgId::CloseShop, "CloseShop"},
    {MsgId::HideShop, "HideShop"},
    {MsgId::OpendShop, "OpendShop"},
    {MsgId::GetCoin, "GetCoin"},
    {MsgId::UseCoin, "UseCoin"},
    {MsgId::InCome, "InCome"},
    {MsgId::RefashCoin, "RefashCoin"},
    {MsgId::RefashBg, "RefashBg"},
    {MsgId::OpenFreeCoins, "OpenFreeCoins"},
    {MsgId::OpenFreeGift, "OpenFreeGift"},
    {MsgId::OpenSignWnd, "OpenSignWnd"},
    {MsgId::OpenSign3Wnd, "OpenSign3Wnd"},
    {MsgId::OpenShowCoin, "OpenShowCoin"},
    {MsgId::GetFirstLoginDay, "GetFirstLoginDay"},
    {MsgId::OpenSpinWnd, "OpenSpinWnd"},
    {MsgId::PlayClipSound, "PlayClipSound"},
    {MsgId::SwitchSoundStatus, "SwitchSoundStatus"},
    {MsgId::SwitchBgSoundStatus, "SwitchBgSoundStatus"},
    {MsgId::GetSoundStatus, "GetSoundStatus"},
    {MsgId::GetBgSoundStatus, "GetBgSoundStatus"},
    {MsgId::PlayLoopSound, "PlayLoopSound"},
    {MsgId::StopLoopSound, "StopLoopSound"},
    {MsgId::PlayBgSound, "PlayBgSound"},
    {MsgId::SetVibrator, "SetVibrator"},
    {MsgId::OpenVibrator, "OpenVibrator"},
    {MsgId::VibratorStatus, "VibratorStatus"},
    {MsgId::OnShare, "OnShare"},
    {MsgId::OnYoutube, "OnYoutube"},
    {MsgId::OpenShareFriend, "OpenShareFriend"},
    {MsgId::AutoOpenWnd, "AutoOpenWnd"},
    {MsgId::Pause, "Pause"},
    {MsgId::Play, "Play"},
    {MsgId::OpenCj, "OpenCj"},
    {MsgId::OpenPhb, "OpenPhb"},
    {MsgId::ClosePhb, "ClosePhb"},
    {MsgId::OpenSourcePhb, "OpenSourcePhb"},
    {MsgId::ReportScore, "ReportScore"},
    {MsgId::BeginRealTimePhb, "BeginRealTimePhb"},
    {MsgId::CompareScore, "CompareScore"},
    {MsgId::GetRank, "GetRank"},
    {MsgId::GetMyRank, "GetMyRank"},
    {MsgId::GetPreScore, "GetPreScore"},
    {MsgId::RefashPhb, "RefashPhb"},
    {MsgId::GetPhbInfo, "GetPhbInfo"},
    {MsgId::NoClicksForLongTime, "NoClicksForLongTime"},
    {MsgId::InitMgrCtrl, "InitMgrCtrl"},
    {MsgId::UmengLog, "UmengLog"},
    {MsgId::FirebaseLog, "FirebaseLog"},
    {MsgId::FireLvEnter, "FireLvEnter"},
    {MsgId::FireLvSuccess, "FireLvSuccess"},
    {MsgId::UmengLvEnter, "UmengLvEnter"},
    {MsgId::UmengLvSuccess, "UmengLvSuccess"},
    {MsgId::UmengLvFail, "UmengLvFail"},
    {MsgId::RXLogLogin, "RXLogLogin"},
    {MsgId::GetTableStatus, "GetTableStatus"},
    {MsgId::OpenGuide, "OpenGuide"},
    {MsgId::Start1010AddOne, "Start1010AddOne"},
    {MsgId::Refash1010Group, "Refash1010Group"},
    {MsgId::ElsAddScore, "ElsAddScore"},
    {MsgId::RefashButtom, "RefashButtom"},
    {MsgId::SwitchButtom, "SwitchButtom"},
    {MsgId::Restart1010, "Restart1010"},
    {MsgId::Close1010, "Close1010"},
    {MsgId::GetDPos, "GetDPos"},
    {MsgId::SwitchBtm, "SwitchBtm"},
    {MsgId::PlayNoCoin, "PlayNoCoin"},
    {MsgId::OpenNoMoveWnd, "OpenNoMoveWnd"},
    {MsgId::Over1010, "Over1010"},
    {MsgId::Open1010OverWnd, "Open1010OverWnd"},
    {MsgId::PushD, "PushD"},
    {MsgId::ElsMaxScore, "ElsMaxScore"},
    {MsgId::ElsScore, "ElsScore"},
    {MsgId::ElsBest, "ElsBest"},
    {MsgId::ElsGuide1, "ElsGuide1"},
    {MsgId::ElsUnGuide1, "ElsUnGuide1"},
    {MsgId::ElsGuide2_1, "ElsGuide2_1"},
    {MsgId::ElsGuide2_2, "ElsGuide2_2"},
    {MsgId::ElsGuide3, "ElsGuide3"},
    {MsgId::ElsExitGuide, "ElsExitGuide"},
    {MsgId::ElsClearAllTip, "ElsClearAllTip"},
    {MsgId::ElsGuideStorage, "ElsGuideStorage"},
    {MsgId::PlareStar, "PlareStar"},
    {MsgId::AddShow, "AddShow"},
    {MsgId::RefashTools, "RefashTools"},
    {MsgId::OpenMasterRoadWnd, "OpenMasterRoadWnd"},
    {MsgId::OpenKUVThemeWnd, "OpenKUVThemeWnd"},
    {MsgId::OpenKUV, "OpenKUV"},
    {MsgId::NextKUV, "NextKUV"},
    {MsgId::CloseKUV, "CloseKUV"},
    {MsgId::RefashMasterRoad, "RefashMasterRoad"},
    {MsgId::OpenTipsWnd, "OpenTipsWnd"},
    {MsgId::OpenCuiziTipsWnd, "OpenCuiziTipsWnd"},
    {MsgId::OpenUFOTipsWnd, "OpenUFOTipsWnd"},
    {MsgId::OpenBomTipWnd, "OpenBomTipWnd"},
    {MsgId::OpenBuyToolsWnd, "OpenBuyToolsWnd"},
    {MsgId::KUVGuide, "KUVGuide"},
    {MsgId::KUVGuideUpdate, "KUVGuideUpdate"},
    {MsgId::OpenStarWnd, "OpenStarWnd"},
    {MsgId::KUV_UFO3Box, "KUV_UFO3Box"},
    {MsgId::OpenMoreGameWnd, "OpenMoreGameWnd"},
    {MsgId::OpenPtGameWnd, "OpenPtGameWnd"},
    {MsgId::OpenPtGameWndOnOver, "OpenPtGameWndOnOver"},
    {MsgId::ResumeGame, "ResumeGame"},
};

// Position-indexed view of kNames, built once at compile time.
constexpr std::array<std::string_view, MsgIdLast + 1> BuildByValue() {
  // One slot more than MsgIdLast, because the last value needs a slot as well: a last value of 9
  // would need the 10 slots 0 to 9. The braces start each slot as an empty view, which is what
  // numbers without a row keep.
  std::array<std::string_view, MsgIdLast + 1> table{};
  // Two rows with the same id would leave the later name in the slot, while both names would still
  // be found by MsgIdFromName.
  for (const auto& n : kNames) table[static_cast<std::uint16_t>(n.id)] = n.name;
  return table;
}
// Being constexpr makes the compiler run the fill, so a row whose id lies above MsgIdLast stops
// the build instead of writing past the array. MsgIdLast therefore has to grow together with the
// enum.
constexpr auto kByValue = BuildByValue();

}  // namespace

// An empty view means "no name known", either because the number lies above MsgIdLast or because
// its slot was not filled. Callers that print it should add the number too, as the bus does in its
// log line, or an unnamed id cannot be recognised.
std::string_view MsgIdName(MsgId id) {
  const auto v = static_cast<std::uint16_t>(id);
  // The check comes before the read because an id can be cast from any number. MsgIdLast itself is
  // still inside the array, hence <= and not <.
  return v <= MsgIdLast ? kByValue[v] : std::string_view{};
}

// The inverse of MsgIdName for listed ids: "GetCoin" gives MsgId::GetCoin, whose name is "GetCoin"
// again. The match is exact and case-sensitive, so "getcoin" or "GetCoin " gives nullopt.
std::optional<MsgId> MsgIdFromName(std::string_view name) {
  // MsgIdName answers an empty view for an unnamed id, so passing that result back in ends here
  // and does not turn into some id.
  if (name.empty()) return std::nullopt;
  // The first row with the name wins, so names have to be unique for each id to be reachable.
  for (const auto& n : kNames)
    if (n.name == name) return n.id;
  return std::nullopt;
}

}  // namespace pl
