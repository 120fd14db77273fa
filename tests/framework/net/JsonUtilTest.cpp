/*
 * Checks JSON writing against exact strings and reading against expected values, using two local
 * records whose JsonFields tuples tie member names to member pointers. Reading yields an optional:
 * bad text or a wrong type gives an empty one and a logged error, while "null" gives an empty one
 * silently, which is why several tests pair the result with a LogCapture. The last tests cover the
 * wrappers that store a map or a list as an object with named arrays.
 */
#include "framework/net/JsonUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/net/Serialization.h"
#include "framework/tables/PtUnit.h"
#include "tests/framework/tables/DataTestSupport.h"

namespace pl {
namespace {

using engine::LogLevel;
using test::LogCapture;

struct Inner {
  std::string name = "none";
  bool flag = false;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"name", &Inner::name}, JsonField{"flag", &Inner::flag}};
  }
};

// Has one member of each shape the tests need: number, float, nested record, list and optional. _Z
// starts at 1, so a kept default can be told from a zeroed member.
struct Outer {
  int _Z = 1;
  float _A = 0.0f;
  Inner _Inner;
  std::vector<Inner> _List;
  std::optional<int> _Maybe;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField{"_Z", &Outer::_Z}, JsonField{"_A", &Outer::_A},
                      JsonField{"_Inner", &Outer::_Inner}, JsonField{"_List", &Outer::_List},
                      JsonField{"_Maybe", &Outer::_Maybe}};
  }
};

TEST(JsonUtil, IntArraysRoundTripAsBareArrays) {
  EXPECT_EQ(JsonUtil::toJson(std::vector<int>{1, 2, 3}), "[1,2,3]");
  EXPECT_EQ(JsonUtil::toJson(std::vector<int>{}), "[]");
  EXPECT_EQ(JsonUtil::fromJson<std::vector<int>>("[1,2,3]"), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(JsonUtil::fromJson<std::vector<int>>(" [ -4 , 0 ] "), (std::vector<int>{-4, 0}));
  // Both ends of the int range. The lowest is written as a subtraction because 2147483648 by
  // itself does not fit an int.
  const std::vector<int> big{2147483647, -2147483647 - 1};
  EXPECT_EQ(JsonUtil::fromJson<std::vector<int>>(JsonUtil::toJson(big)), big);
}

TEST(JsonUtil, NullMeansNoValue) {
  LogCapture log;
  EXPECT_EQ(JsonUtil::toJson(nullptr), "null");
  EXPECT_EQ(JsonUtil::toJson(std::optional<std::vector<int>>()), "null");
  EXPECT_EQ(JsonUtil::fromJson<std::vector<PtUnit>>("null"), std::nullopt);
  EXPECT_FALSE(JsonUtil::fromJson<Outer>("null"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);  // "null" is a value, not an error
}

TEST(JsonUtil, RecordsByFieldNameInDeclarationOrder) {
  EXPECT_EQ(JsonUtil::toJson(std::vector<PtUnit>{{3, 25}, {7, 99}}),
            "[{\"_ID\":3,\"_PtNum\":25},{\"_ID\":7,\"_PtNum\":99}]");
  Outer o;
  o._Z = 5;
  o._A = 0.1f;
  o._Inner.flag = true;
  o._List = {Inner{"a\"b", false}};
  // The float is written in its short form 0.1, not with the extra digits it would show as a
  // double. An empty optional is still written, as null, instead of being left out.
  EXPECT_EQ(JsonUtil::toJson(o),
            "{\"_Z\":5,\"_A\":0.1,\"_Inner\":{\"name\":\"none\",\"flag\":true},"
            "\"_List\":[{\"name\":\"a\\\"b\",\"flag\":false}],\"_Maybe\":null}");
  const auto back = JsonUtil::fromJson<Outer>(JsonUtil::toJson(o));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->_Z, 5);
  EXPECT_FLOAT_EQ(back->_A, 0.1f);
  EXPECT_TRUE(back->_Inner.flag);
  ASSERT_EQ(back->_List.size(), 1u);
  EXPECT_EQ(back->_List[0].name, "a\"b");
  EXPECT_FALSE(back->_Maybe);
}

TEST(JsonUtil, InvalidUtf8IsReplacedOnWriting) {
  // FF can never occur in UTF-8, and C3 opens a two-byte sequence that is cut off here. Each bad
  // byte turns into its own U+FFFD (EF BF BD), so two of them follow "ok".
  const Inner bad{std::string("ok\xFF\xC3"), false};
  const std::string text = JsonUtil::toJson(bad);
  EXPECT_EQ(text, "{\"name\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD\",\"flag\":false}");
  const auto back = JsonUtil::fromJson<Inner>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->name, "ok\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(JsonUtil, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  const auto units = JsonUtil::fromJson<std::vector<PtUnit>>("[{\"_ID\":4},{\"_PtNum\":2,\"extra\":[1]}]");
  ASSERT_TRUE(units);
  // The first object lacks _PtNum and the second lacks _ID, so each missing number stays 0;
  // "extra" is skipped along with its nested array.
  EXPECT_EQ(*units, (std::vector<PtUnit>{{4, 0}, {0, 2}}));
  const auto o = JsonUtil::fromJson<Outer>("{\"_Inner\":{},\"_Maybe\":8}");
  ASSERT_TRUE(o);
  EXPECT_EQ(o->_Z, 1);
  EXPECT_EQ(o->_Inner.name, "none");
  EXPECT_EQ(o->_Maybe, 8);
}

TEST(JsonUtil, BadTextOrWrongTypeIsLoggedAndEmpty) {
  // One bad element refuses the whole array, with no partial result. Nothing is converted: "2" in
  // quotes, 1.5, true and null are not ints, and 2147483648 is one past the largest.
  const char* intArrays[] = {"", "[1,", "[1,2]x", "{\"data\":[1]}", "[1,\"2\"]", "[1.5]",
                             "[2147483648]", "[-2147483649]", "[true]", "[null]", "\"[1]\"", "nul"};
  for (const char* text : intArrays) {
    // A new capture for each text, so an error logged for an earlier one cannot satisfy the check.
    LogCapture log;
    EXPECT_EQ(JsonUtil::fromJson<std::vector<int>>(text), std::nullopt) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Json解析错误")) << text;
  }
  // Even 1e3, a whole number in value, is refused for an int member because of its spelling.
  const char* unitLists[] = {"[{\"_ID\":\"3\"}]", "[[1]]", "{\"_ID\":1}", "[{\"_PtNum\":1e3}]"};
  for (const char* text : unitLists) {
    LogCapture log;
    EXPECT_EQ(JsonUtil::fromJson<std::vector<PtUnit>>(text), std::nullopt) << text;
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << text;
  }
  LogCapture log;
  EXPECT_FALSE(JsonUtil::fromJson<Outer>("{\"_Inner\":{\"flag\":1}}"));
  // The message has to name the member that failed, even when it sits inside a nested record.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "flag"));
}

TEST(Serialization, DictionaryWrittenAsKeysAndValues) {
  const std::map<int, int> dict{{3, 1}, {7, 0}};
  const std::string text = JsonUtil::toJson(Serialization<int, int>(dict));
  EXPECT_EQ(text, "{\"keys\":[3,7],\"values\":[1,0]}");
  const auto back = JsonUtil::fromJson<Serialization<int, int>>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToDictionary(), dict);
  EXPECT_EQ(JsonUtil::toJson(Serialization<int, int>(std::map<int, int>{})), "{\"keys\":[],\"values\":[]}");
}

TEST(Serialization, ShorterListWinsAndRepeatedKeyKeepsFirst) {
  // Keys and values are paired by position up to the shorter list, and an absent list counts as
  // empty. With keys 5,5,6 and values 1,2,3 the second 5 is dropped together with its value 2, so
  // 6 still gets 3.
  const std::pair<const char*, std::map<int, int>> cases[] = {
      {"{\"keys\":[1,2,3],\"values\":[10,20]}", {{1, 10}, {2, 20}}},
      {"{\"keys\":[1],\"values\":[10,20]}", {{1, 10}}},
      {"{\"keys\":[5,5,6],\"values\":[1,2,3]}", {{5, 1}, {6, 3}}},
      {"{\"values\":[1]}", {}},
      {"{}", {}},
  };
  for (const auto& [text, expected] : cases) {
    const auto d = JsonUtil::fromJson<Serialization<int, int>>(text);
    ASSERT_TRUE(d) << text;
    EXPECT_EQ(d->ToDictionary(), expected) << text;
  }
}

TEST(Serialization, ListWrittenAsTarget) {
  const Serialization<int> list(std::vector<int>{4, 5});
  EXPECT_EQ(JsonUtil::toJson(list), "{\"target\":[4,5]}");
  const auto back = JsonUtil::fromJson<Serialization<int>>("{\"target\":[4,5]}");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToList(), (std::vector<int>{4, 5}));
}

}  // namespace
}  // namespace pl
