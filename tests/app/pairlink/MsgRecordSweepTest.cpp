// Every message id posted with every record kind into the assembled game: no handler may read a
// record as a kind it is not (the sanitizer build turns such a read into an abort), and a
// handler that gets a record of the wrong kind answers nothing and names the id in the log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/pairlink/GameSetup.h"
#include "engine/Log.h"
#include "framework/bus/MsgBus.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgVecRecords.h"
#include "framework/ui/UiStage.h"
#include "services/gameservices/MsgPhbInfo.h"
#include "tests/framework/core/FrameworkTestSupport.h"

namespace pl::test {
namespace {

// A factory rather than a record, so each post gets a newly created one that carries the id being
// posted. The name serves KindNamed's lookup and the failure messages.
struct Kind {
  const char* name;
  std::function<IMsg*(MsgId)> make;
};

// One record of each kind with its zero payload: empty callbacks, null object pointers.
const std::vector<Kind>& Kinds() {
  // Built on the first call and kept for the whole run, which keeps the references handed out by
  // KindNamed valid. A kind missing from this list is not covered by the sweep.
  static const std::vector<Kind> kinds = {
      {"MsgNil", [](MsgId id) { return MsgNil::Create(id); }},
      {"MsgInt", [](MsgId id) { return MsgInt::Create(id, 0); }},
      {"MsgInt2", [](MsgId id) { return MsgInt2::Create(id, 0, 0); }},
      {"MsgInt3", [](MsgId id) { return MsgInt3::Create(id, 0, 0, 0); }},
      {"MsgInt4", [](MsgId id) { return MsgInt4::Create(id, 0, 0, 0, 0); }},
      {"MsgInt2Cb", [](MsgId id) { return MsgInt2Cb::Create(id, 0, 0, {}); }},
      {"MsgLong", [](MsgId id) { return MsgLong::Create(id, 0); }},
      {"MsgString", [](MsgId id) { return MsgString::Create(id, ""); }},
      {"MsgString2", [](MsgId id) { return MsgString2::Create(id, "", ""); }},
      {"MsgString3", [](MsgId id) { return MsgString3::Create(id, "", "", ""); }},
      {"MsgStringInt", [](MsgId id) { return MsgStringInt::Create(id, "", 0); }},
      {"MsgStringLong", [](MsgId id) { return MsgStringLong::Create(id, "", 0); }},
      {"MsgStringCb", [](MsgId id) { return MsgStringCb::Create(id, "", 0, {}); }},
      {"MsgCallBackBool", [](MsgId id) { return MsgCallBackBool::Create(id, {}); }},
      {"MsgCallBackBoolStr", [](MsgId id) { return MsgCallBackBoolStr::Create(id, {}, ""); }},
      {"MsgTaskType", [](MsgId id) { return MsgTaskType::Create(id, 0, 0, 0); }},
      {"MsgCbVec2", [](MsgId id) { return MsgCbVec2::Create(id, {}, {}, {}); }},
      {"MsgCbVec2Img", [](MsgId id) { return MsgCbVec2Img::Create(id, {}, {}, {}, nullptr, 1.0f, "", 0, 0); }},
      {"MsgVec", [](MsgId id) { return MsgVec::Create(id, {}); }},
      {"MsgVec3", [](MsgId id) { return MsgVec3::Create(id, {}); }},
      {"MsgVec2B", [](MsgId id) { return MsgVec2B::Create(id, 0, {}); }},
      {"MsgIntVec2", [](MsgId id) { return MsgIntVec2::Create(id, 0, {}); }},
      {"MsgInt2Vec2", [](MsgId id) { return MsgInt2Vec2::Create(id, 0, 0, {}); }},
      {"MsgGuide", [](MsgId id) { return MsgGuide::Create(id, 0, 0, {}, nullptr); }},
      {"MsgPhbCb", [](MsgId id) { return MsgPhbCb::Create(id, "", 0, {}); }},
      {"MsgTaskData", [](MsgId id) { return MsgTaskData::Create(id, nullptr); }},
      {"Msg1010GroupUI", [](MsgId id) { return Msg1010GroupUI::Create(id, nullptr); }},
      {"MsgPhbInfo", [](MsgId id) { return MsgPhbInfo::Create(id, "", 0, {}); }},
  };
  return kinds;
}

// An unknown name marks the test as failed but does not stop it. The first kind, MsgNil, is
// returned so that the caller still has a valid reference.
const Kind& KindNamed(const std::string& name) {
  for (const Kind& k : Kinds())
    if (name == k.name) return k;
  ADD_FAILURE() << "no record kind " << name;
  return Kinds().front();
}

// Collects the log lines written during its own lifetime. The subscription captures this, so the
// destructor must end it before the lines go away. Keep lines declared above handle_: members are
// initialized in that order, and the callback needs the vector to exist as soon as Subscribe runs.
// Each text is copied, since a string_view does not own its characters.
class LogLines {
public:
  LogLines() : handle_(engine::Log::Subscribe([this](engine::LogLevel, std::string_view t) { lines.emplace_back(t); })) {}
  ~LogLines() { engine::Log::Unsubscribe(handle_); }
  // Both texts must stand in the same line; an id in one line and a kind in another do not count
  // as a match.
  bool Any(const std::string& a, const std::string& b) const {
    for (const std::string& l : lines)
      if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

private:
  int handle_;
};

class MsgRecordSweep : public ::testing::Test {
protected:
  // The preferences must be set before StartGame so that the game starts with them; KUV_GUIDE = 1
  // is the value a finished tutorial leaves. The app member already exists here although it is
  // declared below, because members are built before the constructor body runs. The 240 frames let
  // the game get going before a test posts its first message.
  MsgRecordSweep() {
    app.app->prefs().SetInt("KUV_GUIDE", 1);
    app.app->prefs().SetInt("FirstLogin", 1);
    StartGame(*app.app);
    if (UiStage* stage = UiStage::Current()) stage->SetDrawOnlyForScreenshots(true);
    app.Frames(240);
  }
  TestApp app;
};

// Handlers that read a payload: a record of another kind is refused with a named log line.
TEST_F(MsgRecordSweep, AWrongRecordIsRefusedWithTheIdAndTheExpectedKindInTheLog) {
  struct Case {
    MsgId id;
    const char* sent;
    const char* expected;
  };
  const Case cases[] = {
      {MsgId::PlayClipSound, "MsgNil", "MsgStringInt"},
      {MsgId::PlayClipSound, "MsgInt", "MsgStringInt"},
      {MsgId::SwitchSoundStatus, "MsgNil", "MsgInt"},
      {MsgId::SwitchBgSoundStatus, "MsgString", "MsgInt"},
      {MsgId::PlayLoopSound, "MsgInt", "MsgString"},
      {MsgId::PlayBgSound, "MsgNil", "MsgString"},
      {MsgId::SetVibrator, "MsgInt", "MsgInt2"},
      {MsgId::OpenVibrator, "MsgNil", "MsgInt"},
      {MsgId::RefashCoin, "MsgNil", "MsgInt"},
      {MsgId::UseCoin, "MsgString", "MsgInt"},
      {MsgId::InCome, "MsgNil", "MsgInt"},
      {MsgId::PlayBeizer, "MsgInt", "MsgCbVec2Img"},
      {MsgId::AdsPos, "MsgNil", "MsgInt"},
      {MsgId::ShowVideo, "MsgInt", "MsgCallBackBool"},
      {MsgId::UmengLog, "MsgInt", "MsgString2"},
      {MsgId::ReportScore, "MsgInt", "MsgStringLong"},
  };
  for (const Case& c : cases) {
    // A new collector for each case, so a line logged for an earlier one cannot satisfy this
    // check. PlayClipSound, for example, is sent twice with different wrong kinds and must be
    // refused with a log line both times.
    LogLines log;
    IMsgResult* answer = MsgBus::Instance()->Post(KindNamed(c.sent).make(c.id));
    EXPECT_EQ(answer, nullptr) << MsgIdName(c.id) << " with " << c.sent;
    EXPECT_TRUE(log.Any(std::string(MsgIdName(c.id)), c.expected)) << MsgIdName(c.id) << " with " << c.sent;
    app.Frames(1);
  }
}

// Every id with every kind: whatever a handler makes of it, the game keeps running, and a post
// whose record was refused answers nothing.
TEST_F(MsgRecordSweep, EveryIdWithEveryRecordKindKeepsTheGameRunning) {
  int posts = 0;
  // MsgIdLast is itself included. Numbers without a name are skipped, so gaps between the ids do
  // no harm.
  for (unsigned v = 0; v <= MsgIdLast; ++v) {
    const auto id = static_cast<MsgId>(v);
    if (MsgIdName(id).empty()) continue;
    for (const Kind& k : Kinds()) {
      LogLines log;
      IMsgResult* answer = MsgBus::Instance()->Post(k.make(id));
      ++posts;
      // The null answer is required only where a refusal was logged; other posts may answer as
      // they like. The phrase, which says that the record type does not match, must equal the
      // logged wording, because the check runs only when it is found.
      if (log.Any("消息记录类型不符", std::string(MsgIdName(id)))) {
        EXPECT_EQ(answer, nullptr) << MsgIdName(id) << " with " << k.name;
      }
    }
    app.Frames(2);
  }
  // Work that the posts put off to later frames gets time to run here, so a crash in it still
  // falls within this test.
  app.Frames(600);
  // Guards against a sweep that passes because every id was skipped.
  EXPECT_GT(posts, 0);
  EXPECT_NE(MsgBus::Instance(), nullptr);
}

}  // namespace
}  // namespace pl::test
