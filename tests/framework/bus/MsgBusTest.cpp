/*
 * Checks that a posted message reaches the handlers of its id in owner order, that the last
 * handler's answer is what the caller gets, and that records go back to the object pool. The
 * fixture holds a bus, which the static post calls find, and probes that write each handled
 * message to a shared journal, so a test can compare the exact order of calls. Answers stay
 * readable until the bus is ticked. The tests after the fixture's run without a bus and cover
 * result conversions, record reuse, the id names and the checked record cast; records they create
 * themselves they must also release.
 */
#include "framework/bus/MsgBus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "framework/bus/MsgRecords.h"
#include "framework/bus/MsgResults.h"
#include "framework/bus/MsgVecRecords.h"
#include "framework/bus/RecordAs.h"
#include "framework/pool/ObjectPool.h"
#include "tests/framework/core/FrameworkTestSupport.h"

namespace pl {
namespace {

using test::Journal;
using test::Probe;

class MsgBusTest : public ::testing::Test {
protected:
  // OnCreate comes before InitMgr, where the probe registers its handlers. The order of Add calls
  // is the order in which probes are asked. Clearing the journal drops the start-up lines, so a
  // test compares only dispatches. Each probe has its own allocation, which keeps returned
  // references valid when the vector grows.
  Probe& Add(const std::string& name, std::vector<MsgId> ids, Probe::Answer answer = {}) {
    probes_.push_back(std::make_unique<Probe>(name, journal, std::move(ids), std::move(answer)));
    probes_.back()->OnCreate();
    probes_.back()->InitMgr();
    journal.clear();
    return *probes_.back();
  }

  MsgBus bus;
  Journal journal;

private:
  // Declared last and so destroyed first, while the bus and the journal that the probes use still
  // exist.
  std::vector<std::unique_ptr<Probe>> probes_;
};

TEST_F(MsgBusTest, EveryHandlerRunsInOwnerOrderAndTheLastAnswerWins) {
  Add("A", {MsgId::TaskRed}, [](IMsg*) { return MsgRstInt::Create(1); });
  Add("skip", {MsgId::Pause});
  Add("B", {MsgId::TaskRed});  // answers null
  Add("C", {MsgId::TaskRed}, [](IMsg*) { return MsgRstInt::Create(3); });

  IMsgResult* r = MsgBus::PostInt(MsgId::TaskRed, 9);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->AsInt(), 3);
  EXPECT_EQ(journal, (Journal{"A:TaskRed", "B:TaskRed", "C:TaskRed"}));

  // Every answer, the null one included, waits for the next tick; then all go back to the pool.
  EXPECT_EQ(bus.QueuedResults(), 3u);
  EXPECT_FALSE(r->_Reseted);
  bus.OnUpdate(16.0f);
  EXPECT_EQ(bus.QueuedResults(), 0u);
  EXPECT_TRUE(r->_Reseted);
}

// A later owner that answers null hides the 5 given before it, so adding a second handler for a
// query id can change what callers read.
TEST_F(MsgBusTest, NullLastAnswerIsReturnedEvenAfterAnEarlierAnswer) {
  Add("A", {MsgId::GetCoin}, [](IMsg*) { return MsgRstInt::Create(5); });
  Add("B", {MsgId::GetCoin});
  EXPECT_EQ(MsgBus::PostNil(MsgId::GetCoin), nullptr);
}

TEST_F(MsgBusTest, UnhandledIdAnswersNullAndTheRequestGoesBackToThePool) {
  Add("A", {MsgId::Pause});
  // Post takes over the record even when nobody handles it. The test keeps the pointer only to see
  // that the reset turned the 4 back into 0.
  MsgInt* msg = MsgInt::Create(MsgId::OpenKUV, 4);
  EXPECT_EQ(bus.Post(msg), nullptr);
  EXPECT_TRUE(msg->_Reseted);
  EXPECT_EQ(msg->_Value, 0);
  EXPECT_TRUE(journal.empty());
}

TEST_F(MsgBusTest, NestedPostAnswersAtOnceAndTheOuterWalkContinues) {
  // Here -1 would mean the handler never ran and -2 that the inner post answered null.
  int nestedAnswer = -1;
  Add("A", {MsgId::OpenMain}, [&](IMsg*) {
    IMsgResult* inner = MsgBus::PostNil(MsgId::GetCoin);
    nestedAnswer = inner ? inner->AsInt() : -2;
    return MsgRstInt::One();
  });
  Add("B", {MsgId::OpenMain});
  Add("C", {MsgId::GetCoin}, [](IMsg*) { return MsgRstInt::Create(250); });

  MsgBus::PostNil(MsgId::OpenMain);
  EXPECT_EQ(nestedAnswer, 250);
  EXPECT_EQ(journal, (Journal{"A:OpenMain", "C:GetCoin", "B:OpenMain"}));
  // The three are C's 250, A's One and B's null.
  EXPECT_EQ(bus.QueuedResults(), 3u);  // the nested answer joins the same queue
}

TEST_F(MsgBusTest, OwnerAddedDuringADispatchIsAskedInThatDispatch) {
  // Held outside the handler so that the new probe outlives the call that creates it. The walk
  // must cope with the owner list growing under it: the probe added by A is asked before the same
  // post returns.
  std::unique_ptr<Probe> late;
  Add("A", {MsgId::InitMgrCtrl}, [&](IMsg*) {
    late = std::make_unique<Probe>("late", journal, std::vector<MsgId>{MsgId::InitMgrCtrl});
    late->OnCreate();
    late->InitMgr();
    return nullptr;
  });
  MsgBus::PostNil(MsgId::InitMgrCtrl);
  EXPECT_EQ(journal, (Journal{"A:InitMgrCtrl", "late.create", "late.init", "late:InitMgrCtrl"}));
}

TEST_F(MsgBusTest, HandlerSeesThePayloadOfItsOwnPostOnly) {
  std::vector<std::pair<std::string, int>> seen;
  Add("A", {MsgId::PlayClipSound}, [&](IMsg* m) {
    auto* rec = static_cast<MsgStringInt*>(m);
    // The payload is copied out because the record returns to the pool after the post. The second
    // post sends an empty text and 0, so anything left from the first would show up.
    seen.emplace_back(rec->_Text, rec->_Value);
    return MsgRstInt::One();
  });
  MsgBus::PlayClipSound("KUV_消除方块", 2);
  MsgBus::PlayClipSound("", 0);
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"KUV_消除方块", 2}, {"", 0}}));
}

TEST_F(MsgBusTest, NamedShortcutsPostTheirIdsAndReadTheirAnswers) {
  std::string umeng;
  Add("coins", {MsgId::InCome, MsgId::GetCoin, MsgId::HasVideo}, [](IMsg* m) -> IMsgResult* {
    if (m->_Id == MsgId::GetCoin) return MsgRstInt::Create(120);
    if (m->_Id == MsgId::HasVideo) return MsgRstInt::Create(2);  // only exactly 1 reads as true
    return MsgRstInt::One();
  });
  Add("analytics", {MsgId::UmengLog}, [&](IMsg* m) {
    auto* rec = static_cast<MsgString2*>(m);
    umeng = rec->_Text1 + "=" + rec->_Text2;
    return nullptr;
  });
  // One call posts two messages: the income itself, then an analytics record with the text InCome
  // and the source.
  MsgBus::InCome(30, "sign");
  EXPECT_EQ(journal, (Journal{"coins:InCome", "analytics:UmengLog"}));
  EXPECT_EQ(umeng, "InCome=sign");
  EXPECT_EQ(MsgBus::GetCoin(), 120);
  EXPECT_FALSE(MsgBus::HasVideo());
  EXPECT_FALSE(MsgBus::HasInterstitialVideo());  // nobody answers
}

TEST(MsgBusNoBusTest, PostsWithoutABusLogAndAnswerNull) {
  engine::test::LogCapture log;
  // A plain TEST has no fixture bus, and this also confirms that the earlier tests left none
  // registered.
  ASSERT_EQ(MsgBus::Instance(), nullptr);
  EXPECT_EQ(MsgBus::PostInt(MsgId::OpenKUV, 1), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OpenKUV"));
  MsgNil* rec = MsgNil::Create(MsgId::OpenMain);
  EXPECT_EQ(MsgBus::PostRecord(rec), nullptr);
  EXPECT_TRUE(rec->_Reseted);  // given back, not lost
  EXPECT_EQ(MsgBus::GetCoin(), 0);
}

TEST(MsgResultTest, Readings) {
  struct Case {
    IMsgResult* r;
    int asInt;
    long long asLong;
    bool asBool;
    const char* asString;
    float asFloat;  // bool and string results offer none and read 0
  };
  // An int or float result is true at 1 but not at 2 or 2.9, while a long is true at 2 and -3.
  // Reading a long as int keeps the low 32 bits, so 0x100000005 gives 5. Floats are cut toward
  // zero, 2.9 to 2 and -2.9 to -2; 1e20 is held at the largest value of the type, and NaN reads as
  // 0.
  const Case cases[] = {
      {MsgRstInt::Create(1), 1, 1, true, "1", 1.0f},
      {MsgRstInt::Create(2), 2, 2, false, "2", 2.0f},
      {MsgRstInt::Create(-1), -1, -1, false, "-1", -1.0f},
      {MsgRstLong::Create(2), 2, 2, true, "2", 2.0f},
      {MsgRstLong::Create(0x100000005LL), 5, 0x100000005LL, true, "4294967301", 4294967301.0f},
      {MsgRstLong::Create(-3), -3, -3, true, "-3", -3.0f},
      {MsgRstFloat::Create(1.0f), 1, 1, true, "1", 1.0f},
      {MsgRstFloat::Create(2.9f), 2, 2, false, "2.9", 2.9f},
      {MsgRstFloat::Create(-2.9f), -2, -2, false, "-2.9", -2.9f},
      {MsgRstFloat::Create(1e20f), std::numeric_limits<int>::max(), std::numeric_limits<long long>::max(), false,
       "1e+20", 1e20f},
      {MsgRstFloat::Create(std::nanf("")), 0, 0, false, "nan", std::nanf("")},
      {MsgRstBool::Create(true), 1, 1, true, "True", 0.0f},
      {MsgRstBool::Create(false), 0, 0, false, "False", 0.0f},
      {MsgRstStr::Create("abc"), 0, 0, false, "abc", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asString);
    EXPECT_EQ(c.r->AsInt(), c.asInt);
    EXPECT_EQ(c.r->AsLong(), c.asLong);
    EXPECT_EQ(c.r->AsBool(), c.asBool);
    EXPECT_EQ(c.r->AsString(), c.asString);
    // NaN never equals itself, so an equality check would fail even on the right result.
    if (std::isnan(c.asFloat))
      EXPECT_TRUE(std::isnan(c.r->AsFloat()));
    else
      EXPECT_FLOAT_EQ(c.r->AsFloat(), c.asFloat);
    // No bus is ticked here to collect the results, so each is released by hand.
    ObjectPool::Release(c.r);
  }
}

TEST(MsgRecordTest, RecycledRecordCarriesOnlyTheNewPayload) {
  int firstCalls = 0;
  // Its address only serves as a non-null image pointer to compare; it does not point to a real
  // GObject.
  int marker = 0;
  auto* a = MsgCbVec2Img::Create(MsgId::PlayLoopBeizer, {1, 2}, {3, 4}, [&] { ++firstCalls; },
                                 reinterpret_cast<ui::GObject*>(&marker), 1.5f, "ui://Game/coin", 9, 1);
  ObjectPool::Release(a);
  // Reset cleared everything, including the callback (which may hold captures).
  EXPECT_FALSE(a->_Cb);
  EXPECT_EQ(a->_Img, nullptr);
  EXPECT_EQ(a->_URL, "");
  EXPECT_EQ(a->_Id, MsgId{0});

  auto* b = MsgCbVec2Img::Create(MsgId::PlayBeizer, {5, 6}, {7, 8}, nullptr, nullptr, 0.5f, "", 0, 0);
  // The pool must hand out the same object again, or the field checks below would prove nothing
  // about reuse.
  ASSERT_EQ(b, a);
  EXPECT_EQ(b->_Id, MsgId::PlayBeizer);
  EXPECT_EQ(b->_Vec2Start, (Vec2{5, 6}));
  EXPECT_EQ(b->_Vec2End, (Vec2{7, 8}));
  EXPECT_FALSE(b->_Cb);
  EXPECT_EQ(b->_Img, nullptr);
  EXPECT_EQ(b->_Scale, 0.5f);
  EXPECT_EQ(b->_URL, "");
  EXPECT_EQ(b->_Num, 0);
  EXPECT_EQ(b->_RandomDir, 0);
  ObjectPool::Release(b);

  auto* t = MsgTaskType::Create(MsgId::CompleteTask, 4, 1, 1);
  ObjectPool::Release(t);
  auto* t2 = MsgTaskType::Create(MsgId::CompleteTask, 7, 3, 0);
  ASSERT_EQ(t2, t);
  EXPECT_EQ(t2->_TaskType, 7);
  EXPECT_EQ(t2->_Value, 3);
  // The first use had set this to 1, so a 0 here shows the new value was really written.
  EXPECT_EQ(t2->_Flag, 0);
  ObjectPool::Release(t2);
  // Resetting the record drops its callback without calling it.
  EXPECT_EQ(firstCalls, 0);
}

TEST(MsgIdTest, NamesAtTheirPositions) {
  struct Case {
    int value;
    const char* name;
  };
  // The entries sit at the edges of the gaps, such as 54, 55 and 56, so an id inserted or removed
  // in the enum shifts a name and fails here.
  const Case cases[] = {{0, "OpenChallengeWnd"}, {43, "OpenSplash"}, {54, "RefashBg"},  {55, ""},
                        {56, "OpenFreeCoins"},   {93, "InitMgrCtrl"}, {102, "GetTableStatus"}, {103, ""},
                        {107, "OpenGuide"},      {160, ""},           {161, "Start1010AddOne"}, {188, "RefashTools"},
                        {189, ""},               {260, ""},           {261, "OpenMasterRoadWnd"},
                        {278, "OpenPtGameWndOnOver"}, {279, "ResumeGame"}, {280, ""}};
  for (const Case& c : cases) {
    const auto id = static_cast<MsgId>(c.value);
    EXPECT_EQ(MsgIdName(id), c.name) << c.value;
    if (*c.name != '\0') {
      EXPECT_EQ(MsgIdFromName(c.name), id) << c.name;
    }
  }
  // Every named id must map to its name and back, which also catches two ids sharing one name. The
  // total has to be updated whenever an id gains or loses a name.
  int named = 0;
  for (int v = 0; v <= MsgIdLast; ++v) {
    const auto name = MsgIdName(static_cast<MsgId>(v));
    if (name.empty()) continue;
    ++named;
    EXPECT_EQ(MsgIdFromName(name), static_cast<MsgId>(v));
  }
  EXPECT_EQ(named, 150);
  // Lookup is case-sensitive, and the empty name of the gaps does not map back to an id.
  EXPECT_EQ(MsgIdFromName("openmain"), std::nullopt);
  EXPECT_EQ(MsgIdFromName(""), std::nullopt);
}

// The checked record accessor: the right kind passes, a wrong one is null with a line naming
// the id, the kind wanted and the kind sent; an optional payload accepts a nil record silently.
TEST(RecordAsTest, AWrongKindIsNullAndNamedInTheLog) {
  std::vector<std::string> lines;
  // The listener writes to a local vector, so it has to be unsubscribed before the test ends.
  const int h = engine::Log::Subscribe([&](engine::LogLevel, std::string_view t) { lines.emplace_back(t); });
  MsgInt* right = MsgInt::Create(MsgId::UseCoin, 4);
  MsgNil* nil = MsgNil::Create(MsgId::PlayClipSound);
  MsgString* text = MsgString::Create(MsgId::OpenShop, "x");
  EXPECT_EQ(RecordAs<MsgInt>(right), right);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(RecordAs<MsgStringInt>(nil), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "消息记录类型不符：PlayClipSound 需要 MsgStringInt，收到 MsgNil");
  // A null record is not accepted silently: it gives null and adds the second log line.
  EXPECT_EQ(RecordAs<MsgInt>(nullptr), nullptr);
  EXPECT_EQ(lines.size(), 2u);

  // Starts non-null so that the nil record can be seen to clear it. Nil returns true with a null
  // out; a wrong kind also clears out but returns false and logs the third line.
  MsgInt* out = right;
  EXPECT_TRUE(RecordOrNil(nil, out));
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(RecordOrNil(right, out));
  EXPECT_EQ(out, right);
  EXPECT_FALSE(RecordOrNil(text, out));
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[2].find("OpenShop 需要 MsgInt，收到 MsgString"), std::string::npos);
  engine::Log::Unsubscribe(h);
  ObjectPool::Release(right);
  ObjectPool::Release(nil);
  ObjectPool::Release(text);
}

}  // namespace
}  // namespace pl
