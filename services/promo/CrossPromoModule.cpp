/*
 * Carries the promotion from the stored list to saved icons, driven by the tick. InitMgr loads the
 * list and registers the message handlers; the first OnUpdate looks for installs, and once the
 * conditions hold a tick requests the count, whose answer leads to the list request, the merge and
 * the icon walk. The walk keeps its place in downloadPending_ and nextIndex_, so one DowloadImg
 * call deals with one entry and leaves the next to a later tick. Each download callback holds a
 * weak_ptr to alive_ and drops an answer that arrives after the module is gone.
 */
#include "services/promo/CrossPromoModule.h"

#include <algorithm>
#include <filesystem>

#include "economy/TaskType.h"
#include "engine/App.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/render/ImageFile.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/config/Settings.h"
#include "framework/core/GameCore.h"
#include "framework/net/DownloadJson.h"
#include "services/bridge/ISDKUtils.h"
#include "services/bridge/SDKUtils.h"
#include "services/promo/MoreGameWnd2.h"

namespace pl {
namespace {

// Field `index` of a "|"-separated text, "" when it has fewer fields.
std::string Field(const std::string& text, int index) {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = text.find('|', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  // For "a|b|c" and index 1, start is 2 and the next bar is at 3, which gives "b". For the last
  // field find returns npos, and the huge length that results makes substr stop at the end of the
  // text.
  return text.substr(start, text.find('|', start) - start);
}

std::string Trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// base + "/" + path, with exactly one "/" between them.
std::string Join(std::string base, std::string_view path) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return base + "/" + std::string(path);
}

// Null when no App exists; the callers then skip loading and saving.
engine::Prefs* EnginePrefs() { return engine::App::Exists() ? &engine::App::Current().prefs() : nullptr; }

}  // namespace

CrossPromoModule::CrossPromoModule(GateFn gate) : gate_(std::move(gate)) {}

CrossPromoModule::~CrossPromoModule() {
  // ReadyGames is static and outlives the module, but its pointers lead into games_, so it is
  // emptied before the entries are freed.
  ReadyGames.clear();
  CanOpen = false;
}

std::string CrossPromoModule::IconPath(const std::string& fileName) {
  const std::string folder = engine::App::Exists() ? engine::App::Current().device().DataPath() : std::string(".");
  return folder + "/" + fileName;
}

std::string CrossPromoModule::PromoAddress(std::string_view file) const { return Join(PromoHost, file); }

bool CrossPromoModule::IsInstalled(const std::string& pkgName) const {
  return SDKUtils::_inst != nullptr && SDKUtils::_inst->CheckAppInstalled(pkgName);
}

void CrossPromoModule::InitMgr() {
  const Settings& settings = Settings::Current();
  PromoHost = settings.GetString("promoHost");
  MatrixEndpoint = settings.GetString("matrixEndpoint");
  if (ISDKUtils* bridge = SDKUtils::_inst) {
    freeDisk_ = bridge->GetFreeDiskSpace();
    appKey_ = Field(bridge->RequestSign(), 1);
    ownPackage_ = bridge->GetPkgName();
  } else {
    engine::Log::Error("SDKUtils 未初始化：CrossPromoModule");
    ownPackage_ = settings.GetString("packageName");
  }
  if (engine::Prefs* prefs = EnginePrefs()) games_.Load(prefs->GetString(Key));
  // Icons saved in an earlier run make the window available at once, before any download.
  RebuildReady();

  Register(MsgId::MoreGameOpen, [this](IMsg* msg) -> IMsgResult* {
    auto* cb = dynamic_cast<MsgCallBackBool*>(msg);
    // Created at the first open and reused afterwards. A message of another type still opens the
    // window, with an empty close callback.
    if (!wnd_) wnd_ = std::make_unique<MoreGameWnd2>();
    wnd_->SetCloseCallback(cb ? cb->_Cb : nullptr);
    wnd_->Open();
    return nullptr;
  });
  Register(MsgId::MoreGameCanOpen, [](IMsg*) -> IMsgResult* { return MsgRstBool::Create(CanOpen); });
  Register(MsgId::RefashMoreGame, [this](IMsg*) -> IMsgResult* {
    if (wnd_ && wnd_->IsShowing()) wnd_->Init();
    return nullptr;
  });
  Register(MsgId::SaveMoreGame, [this](IMsg*) -> IMsgResult* {
    SaveMoreGame();
    return nullptr;
  });
  Register(MsgId::UpdateMatrixGame, [this](IMsg* msg) -> IMsgResult* {
    if (auto* m = dynamic_cast<MsgInt*>(msg)) OnUpdateMatrixGame(m->_Value);
    return nullptr;
  });
}

// Run at the first tick rather than in InitMgr: the task module is created after this one
// and registers its CompleteTask handler in its own InitMgr, so a step posted earlier is lost.
void CrossPromoModule::InstallCheck() {
  int installed = 0;
  for (std::size_t i = 0; i < games_.Size(); ++i) {
    MoreGame& g = games_.At(i);
    // Only a tapped app counts, and clearing the clicks makes it count once: three taps followed
    // by an install give one task step and one new install, and the next check passes the entry
    // by.
    if (g._ClickNum <= 0 || !IsInstalled(g.pkg_name)) continue;
    g._ClickNum = 0;
    MsgBus::PostTaskType(MsgId::CompleteTask, static_cast<int>(TaskType::Download), 1, 1);
    ++installed;
  }
  if (installed > 0) SaveMoreGame();
  // Posted even when nothing was found, because the handler then tries again to report a total
  // left over from an earlier run.
  MsgBus::PostInt(MsgId::UpdateMatrixGame, installed);
}

bool CrossPromoModule::OnUpdate(float) {
  if (!installChecked_) {
    installChecked_ = true;
    InstallCheck();
  }
  if (PromoHost.empty()) return false;
  // freeDisk_ is read once in InitMgr and stays 0 without the bridge, which stops here too; 50 is
  // refused and 51 passes. The gate is asked again on later ticks, so closing it also pauses the
  // icon walk.
  if (freeDisk_ <= MinFreeDisk || (gate_ && !gate_())) return false;
  if (!started_) {
    // Set before the lookup, so a missing DownloadJson is logged once rather than on every tick.
    started_ = true;
    DownloadJson* download = DownloadJson::Instance();
    if (!download) {
      engine::Log::Error("DownloadJson 未初始化：CrossPromoModule");
      return false;
    }
    download->DownloadText(PromoAddress("cfg/GetGameCount.json"),
                           [this, alive = std::weak_ptr<int>(alive_)](const std::string& text) {
                             if (!alive.expired()) OnCount(text);
                           });
  }
  if (downloadPending_ && !GameCore::IsPlaying) {
    // Cleared before the call because DowloadImg sets it again when it moves on. While an icon is
    // on its way it stays false, which keeps later ticks from requesting the same icon twice.
    downloadPending_ = false;
    DowloadImg(nextIndex_, 0);
  }
  return false;
}

void CrossPromoModule::OnCount(const std::string& text) {
  const auto count = MoreGameList::ReadCount(text);
  // The number only decides whether the list is fetched: "12" leads on, while "0" and unreadable
  // text fall back to the stored list. Empty text stops as well, without a warning.
  if (!count || *count == 0) {
    if (!text.empty() && !count) engine::Log::Warning("推广数量无法读取");
    RebuildReady();
    return;
  }
  DownloadJson* download = DownloadJson::Instance();
  if (!download) return;
  download->DownloadText(PromoAddress("cfg/more_game.json"),
                         [this, alive = std::weak_ptr<int>(alive_)](const std::string& list) {
                           if (!alive.expired()) OnList(list);
                         });
}

void CrossPromoModule::OnList(const std::string& text) {
  const auto records = MoreGameList::ReadRemote(text);
  if (!records || records->empty()) {
    if (!text.empty() && !records) engine::Log::Warning("推广列表格式错误，保留已存的列表");
    RebuildReady();
    return;
  }
  games_.Merge(*records, [this](const std::string& pkg) { return IsInstalled(pkg); });
  // The walk starts at entry 0 and covers stored entries too, so an icon whose flag Merge has
  // reset for a changed version is fetched again.
  downloadPending_ = true;
  nextIndex_ = 0;
}

void CrossPromoModule::DowloadImg(std::size_t index, int image) {
  // An index past the end finishes the walk: the flags are stored and the new icons become ready
  // together.
  if (index >= games_.Size()) {
    SaveMoreGame();
    RebuildReady();
    return;
  }
  MoreGame& game = games_.At(index);
  // An icon that is already saved costs one tick and no download.
  if (game.ImageFlag(image) == 1) {
    downloadPending_ = true;
    nextIndex_ = index + 1;
    return;
  }
  DownloadJson* download = DownloadJson::Instance();
  if (!download) return;
  download->DownloadTexture(
      PromoAddress("icon_ms/" + game.GetUrl(image)),
      [this, alive = std::weak_ptr<int>(alive_), index, image](std::optional<std::vector<std::uint8_t>> bytes) {
        if (alive.expired()) return;
        MoreGame& g = games_.At(index);  // entries are never removed
        // The flag is set only after the PNG has been written, so a failed write is not remembered
        // as a saved icon.
        if (bytes && engine::SaveImageAsPng(*bytes, IconPath(g.GetUrl(image)))) {
          g.ImageFlag(image) = 1;
          SaveMoreGame();
          downloadPending_ = true;
          nextIndex_ = index + 1;
          return;
        }
        // A failed download or write ends the walk, since downloadPending_ stays false; icons
        // saved up to here still become ready.
        engine::Log::Warning("推广图标下载失败：" + g.GetUrl(image));
        SaveMoreGame();
        RebuildReady();
      });
}

void CrossPromoModule::SaveMoreGame() {
  engine::Prefs* prefs = EnginePrefs();
  if (!prefs) return;
  // Image flags and click counts are stored with the records under one key, so each save writes
  // the complete list.
  prefs->SetString(Key, games_.ToJson());
  prefs->Save();
}

void CrossPromoModule::RebuildReady() {
  // The flag alone is not enough: the file must still be in the data folder. With the error_code
  // overload a file system error counts as a missing icon instead of throwing.
  ReadyGames = games_.Ready(ownPackage_, [](const MoreGame& g) {
    std::error_code ec;
    return std::filesystem::is_regular_file(IconPath(g.GetUrl(0)), ec);
  });
  CanOpen = !ReadyGames.empty();
}

// The count is stored before the report goes out and lowered by what was sent only when the
// service answers "Ok": a kill in between, or a second report while one is on its way,
// neither loses nor doubles an install.
void CrossPromoModule::OnUpdateMatrixGame(int n) {
  engine::Prefs* prefs = EnginePrefs();
  if (!prefs) return;
  const int total = prefs->GetInt(NewUserKey, 0) + n;
  if (total <= 0) return;
  // The window's refresh clears click counts without saving them, so they are stored here beside
  // the new total. Otherwise a restart could find the old clicks and count the same install again.
  SaveMoreGame();
  prefs->SetInt(NewUserKey, total);
  prefs->Save();
  // The total is already stored at this point, so without an endpoint or during a running report
  // it waits for a later call.
  if (MatrixEndpoint.empty() || reportInFlight_) return;
  DownloadJson* download = DownloadJson::Instance();
  if (!download) return;
  reportInFlight_ = true;
  const std::string url = Join(MatrixEndpoint, MatrixPath) + "?log=" +
                          engine::HttpClient::Escape(std::to_string(total) + "|" + appKey_);
  download->DownloadText(url, [this, alive = std::weak_ptr<int>(alive_), total](const std::string& answer) {
    if (alive.expired()) return;
    // Reset ahead of the checks below, so that a refused answer does not block later reports.
    reportInFlight_ = false;
    engine::Prefs* p = EnginePrefs();
    if (!p) return;
    if (Trimmed(answer) != "Ok") {
      engine::Log::Warning("新增安装上报未成功，下次再报");
      return;
    }
    // The store is read again because it may have grown: with 3 sent and one install added
    // meanwhile it holds 4, and 1 stays for the next report.
    p->SetInt(NewUserKey, std::max(0, p->GetInt(NewUserKey, 0) - total));
    p->Save();
  });
}

}  // namespace pl
