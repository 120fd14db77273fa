/*
 * Checks the process-wide pool that keeps one list of free objects per class. Get takes the oldest
 * free object or makes a new one; Release resets an object and queues it on the list its _PoolType
 * names. Because the lists outlive a single test, counts such as CreatedCount hold only while each
 * test keeps to its own item classes.
 */
#include "framework/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include "tests/engine/TestSupport.h"

namespace pl {
namespace {

// Each test uses its own classes: the pool is process-wide and lives to the end.
struct Counted : IPoolable {
  void Reset() override {
    ++resets;
    value = 0;
  }
  int resets = 0;
  int value = 0;
};

struct FifoItem : Counted {};
struct DoubleItem : Counted {};
struct NeverPooled : Counted {};
struct FullItem : Counted {
  void Dispose() override { ++disposed; }
  // Static, so the count covers all objects of the class and can be read without touching an
  // object that was disposed.
  static inline int disposed = 0;
};

TEST(ObjectPoolTest, GetAfterReleaseReturnsTheSameObjectResetAndInUse) {
  auto* a = ObjectPool::Get<Counted>();
  a->value = 42;
  EXPECT_FALSE(a->_Reseted);
  ObjectPool::Release(a);
  // The flag is true while an object lies in the pool and false while it is handed out.
  EXPECT_TRUE(a->_Reseted);
  EXPECT_EQ(a->value, 0);

  auto* b = ObjectPool::Get<Counted>();
  EXPECT_EQ(b, a);
  EXPECT_FALSE(b->_Reseted);
  EXPECT_EQ(ObjectPool::Instance().FindPool<Counted>()->CreatedCount(), 1);
  ObjectPool::Release(b);
}

TEST(ObjectPoolTest, FreeObjectsComeBackOldestFirst) {
  FifoItem* items[3] = {ObjectPool::Get<FifoItem>(), ObjectPool::Get<FifoItem>(), ObjectPool::Get<FifoItem>()};
  // Released as 1, 0, 2, which differs from the order of creation, so the checks below can only
  // pass if the list follows the order of release.
  ObjectPool::Release(items[1]);
  ObjectPool::Release(items[0]);
  ObjectPool::Release(items[2]);
  EXPECT_EQ(ObjectPool::Get<FifoItem>(), items[1]);
  EXPECT_EQ(ObjectPool::Get<FifoItem>(), items[0]);
  EXPECT_EQ(ObjectPool::Get<FifoItem>(), items[2]);
  // All three were in use: the next one is new.
  auto* fresh = ObjectPool::Get<FifoItem>();
  EXPECT_NE(fresh, items[0]);
  EXPECT_EQ(ObjectPool::Instance().FindPool<FifoItem>()->CreatedCount(), 4);
  for (auto* i : items) ObjectPool::Release(i);
  ObjectPool::Release(fresh);
}

TEST(ObjectPoolTest, DoubleReleaseQueuesOnceAndResetsTwice) {
  auto* a = ObjectPool::Get<DoubleItem>();
  ObjectPool::Release(a);
  ObjectPool::Release(a);
  // The second release still runs Reset, but the object is not queued again; otherwise two callers
  // could be given the same one.
  EXPECT_EQ(a->resets, 2);
  PoolBase* pool = ObjectPool::Instance().FindPool<DoubleItem>();
  EXPECT_EQ(pool->FreeCount(), 1);
  EXPECT_EQ(ObjectPool::Get<DoubleItem>(), a);
  EXPECT_NE(ObjectPool::Get<DoubleItem>(), a);  // not handed out twice
}

TEST(ObjectPoolTest, ReleaseOfAClassWithoutListWarnsWithTheClassNameAndLeavesTheObject) {
  engine::test::LogCapture log;
  // Lives on the stack, and Get was never called for its class, so there is no list to return it
  // to. Release must leave it alone and, as the last check shows, must not create a list either.
  NeverPooled local;
  local.value = 7;
  ObjectPool::Release(&local);
  ObjectPool::Release(nullptr);  // ignored
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "pools not have type list pl::(anonymous namespace)::NeverPooled"));
  EXPECT_EQ(local.value, 7);
  EXPECT_FALSE(local._Reseted);
  EXPECT_EQ(ObjectPool::Instance().FindPool<NeverPooled>(), nullptr);
}

TEST(ObjectPoolTest, PastCapacityObjectsAreDisposedNotKept) {
  std::vector<FullItem*> taken;
  // Two more than fit, so exactly two must be disposed when all are released.
  for (int i = 0; i < PoolBase::Capacity + 2; ++i) taken.push_back(ObjectPool::Get<FullItem>());
  for (auto* t : taken) ObjectPool::Release(t);
  PoolBase* pool = ObjectPool::Instance().FindPool<FullItem>();
  EXPECT_EQ(pool->FreeCount(), PoolBase::Capacity);
  EXPECT_EQ(FullItem::disposed, 2);
  // The kept ones are the first released.
  EXPECT_EQ(ObjectPool::Get<FullItem>(), taken[0]);
  ObjectPool::Release(taken[0]);
}

// A class may send its objects back to a base class's list.
struct BaseItem : Counted {};
struct Redirected : BaseItem {
  // Release follows this type and not the object's own class.
  const std::type_info& _PoolType() const override { return typeid(BaseItem); }
};

TEST(ObjectPoolTest, PoolTypeNamesTheListAnObjectReturnsTo) {
  auto* base = ObjectPool::Get<BaseItem>();  // creates the base list
  auto* r = ObjectPool::Get<Redirected>();
  ObjectPool::Release(r);
  EXPECT_EQ(ObjectPool::Instance().FindPool<BaseItem>()->FreeCount(), 1);
  // Get made a list for Redirected as well, but that list stays empty.
  EXPECT_EQ(ObjectPool::Instance().FindPool<Redirected>()->FreeCount(), 0);
  // `base` is still in use, so `r` is the only free object a BaseItem caller can get.
  EXPECT_EQ(ObjectPool::Get<BaseItem>(), r);
  ObjectPool::Release(base);
  ObjectPool::Release(r);
}

}  // namespace
}  // namespace pl
