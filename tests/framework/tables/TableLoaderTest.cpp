/*
 * Checks how table text becomes typed rows: one line of captions, one of column names, then a row
 * for each value line, with cells separated by tabs. Columns are matched to members by name, and a
 * bad cell is logged and leaves its member at the default while the rest of the line still loads.
 * Only a file with too few lines, a failed decoding or a missing resource gives no rows at all.
 * Most tests parse strings directly; the last goes through files in a temporary asset folder.
 */
#include "framework/tables/TableLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tables/Base64.h"
#include "tests/framework/tables/DataTestSupport.h"

namespace pl {
namespace {

using engine::LogLevel;
using test::LogCapture;

enum class Kind { None = 0, Coin = 1, Star = 2 };
// Lets a cell give the value by name or by number, so "Star" and "2" mean the same.
constexpr EnumName kKindNames[] = {{"None", 0}, {"Coin", 1}, {"Star", 2}};

// Has one member for each kind of cell the tests use. The defaults are zero or empty, so a cell
// that was skipped or refused shows up as such.
struct AllTypes : TableRow {
  std::int32_t ID = 0;
  std::uint16_t Small = 0;
  std::uint8_t Tiny = 0;
  float Ratio = 0;
  double Exact = 0;
  Kind Kind_ = Kind::None;
  std::string Text;

  std::int32_t Key() const override { return ID; }
  static std::span<const TableColumn> Columns() {
    // Static because the returned span only points at the array, which must outlive the call.
    static constexpr TableColumn columns[] = {
        Column<&AllTypes::ID>("ID"),         Column<&AllTypes::Small>("Small"),
        Column<&AllTypes::Tiny>("Tiny"),     Column<&AllTypes::Ratio>("Ratio"),
        Column<&AllTypes::Exact>("Exact"),   EnumColumn<&AllTypes::Kind_>("Kind", "Kind", kKindNames),
        Column<&AllTypes::Text>("Text"),
    };
    return columns;
  }
};

constexpr const char* kHeader = "编号\t小\t字节\t比例\t精确\t类别\t文本\nID\tSmall\tTiny\tRatio\tExact\tKind\tText\n";

std::optional<std::vector<AllTypes>> Parse(const std::string& text) {
  return TableLoader::Parse<AllTypes>(text, "T");
}

TEST(TableLoader, TooFewLinesIsAnErrorAndOneValueLineIsOneRow) {
  // The last text has many line ends but only two non-empty lines, so it is still one short.
  const std::string tooFew[] = {"", "captions", "captions\nID", "\r\n\r\ncaptions\r\n\r\nID\tText\r\n\r\n"};
  for (const std::string& text : tooFew) {
    LogCapture log;
    EXPECT_FALSE(Parse(text)) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：T")) << text;
  }
  const auto rows = Parse(std::string(kHeader) + "7\t1\t2\t0.5\t0.25\tStar\thello");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  const AllTypes& r = (*rows)[0];
  EXPECT_EQ(r.ID, 7);
  EXPECT_EQ(r.Small, 1);
  EXPECT_EQ(r.Tiny, 2);
  EXPECT_FLOAT_EQ(r.Ratio, 0.5f);
  EXPECT_DOUBLE_EQ(r.Exact, 0.25);
  EXPECT_EQ(r.Kind_, Kind::Star);
  EXPECT_EQ(r.Text, "hello");
}

TEST(TableLoader, LineEndsBlankLinesEmptyAndExtraCells) {
  // CR, LF and CRLF mixed, blank lines anywhere; an empty cell keeps the default, cells past
  // the named columns are ignored, missing trailing cells leave defaults.
  const std::string text =
      "\r\n编号\t文本\r\n\r\nID\tText\rx\t\n\n5\t\textra\n\t\t\n9\tlast\tmore\tcells\r\n";
  const auto rows = TableLoader::Parse<AllTypes>(text, "T");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 4u);
  EXPECT_EQ((*rows)[0].ID, 0);  // "x" in the int column is a bad cell
  EXPECT_EQ((*rows)[0].Small, 0);
  EXPECT_EQ((*rows)[1].ID, 5);
  EXPECT_EQ((*rows)[1].Text, "");
  // This line held nothing but tabs. It is not blank, so it counts as a row, with each member at
  // its default.
  EXPECT_EQ((*rows)[2].ID, 0);
  EXPECT_EQ((*rows)[3].ID, 9);
  EXPECT_EQ((*rows)[3].Text, "last");
}

TEST(TableLoader, EncodedFileLoadsLikeThePlainOne) {
  // The second row has empty number cells, an enum given by number, text outside ASCII and a
  // closing CRLF, so decoding must return the exact bytes.
  const std::string plain = std::string(kHeader) +
                            "1\t2\t3\t1.5\t2.5\tCoin\t\"quoted \"\"x\"\"\"\n2\t\t\t\t\t2\t中文\r\n";
  const auto expected = Parse(plain);
  ASSERT_TRUE(expected);
  const std::string encoded = EncodeBase64(plain);
  // The marker may stand anywhere, any number of times; white space between groups is fine.
  const std::string variants[] = {
      "brovane" + encoded,
      encoded.substr(0, 8) + "brovane" + encoded.substr(8) + "brovane",
      "brovane" + encoded.substr(0, 12) + "\r\n" + encoded.substr(12) + "\n",
  };
  // The marker is made of letters that are also valid base64, so it has to be taken out before
  // decoding or it would be read as data. The cuts at 8 and 12 are multiples of four and so fall
  // between groups.
  for (const std::string& text : variants) {
    const auto rows = Parse(text);
    ASSERT_TRUE(rows) << text;
    ASSERT_EQ(rows->size(), expected->size());
    for (std::size_t i = 0; i < rows->size(); ++i) {
      EXPECT_EQ((*rows)[i].ID, (*expected)[i].ID);
      EXPECT_EQ((*rows)[i].Kind_, (*expected)[i].Kind_);
      EXPECT_EQ((*rows)[i].Text, (*expected)[i].Text);
      EXPECT_EQ((*rows)[i].Ratio, (*expected)[i].Ratio);
    }
  }
  EXPECT_EQ((*expected)[1].Text, "中文");

  LogCapture log;
  // An asterisk is not a base64 character, and dropping the last character below leaves an
  // incomplete group of four. Both refuse the whole file.
  EXPECT_FALSE(Parse("brovane" + encoded + "*"));
  EXPECT_FALSE(Parse("brovane" + encoded.substr(0, encoded.size() - 1)));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "表格文件解码失败：T"));
}

TEST(TableLoader, BadCellLogsItsPlaceAndTheRestOfTheLineLoads) {
  struct Case {
    const char* line;       // value line (third line of the file)
    std::size_t column;     // 1-based column of the bad cell
    const char* name;
    const char* want;
    const char* get;
  };
  // Several values sit just past a limit: 2147483648 for Int32, 65536 for UInt16 and 256 for Byte,
  // while 1e40 is too large for a float. Each line has one bad cell, and its other number cells
  // are 1.
  const Case cases[] = {
      {"abc\t1\t1\t1\t1\tCoin\tok", 1, "ID", "Int32", "abc"},
      {"12x\t1\t1\t1\t1\tCoin\tok", 1, "ID", "Int32", "12x"},
      {"2147483648\t1\t1\t1\t1\tCoin\tok", 1, "ID", "Int32", "2147483648"},
      {"+-5\t1\t1\t1\t1\tCoin\tok", 1, "ID", "Int32", "+-5"},  // one sign only
      {"1\t1\t1\t+-1.5\t1\tCoin\tok", 4, "Ratio", "Single", "+-1.5"},
      {"1\t65536\t1\t1\t1\tCoin\tok", 2, "Small", "UInt16", "65536"},
      {"1\t-1\t1\t1\t1\tCoin\tok", 2, "Small", "UInt16", "-1"},
      {"1\t1\t256\t1\t1\tCoin\tok", 3, "Tiny", "Byte", "256"},
      {"1\t1\t1\t1e40\t1\tCoin\tok", 4, "Ratio", "Single", "1e40"},
      {"1\t1\t1\t1\t0.5.5\tCoin\tok", 5, "Exact", "Double", "0.5.5"},
      {"1\t1\t1\t1\tnan\tCoin\tok", 5, "Exact", "Double", "nan"},
      {"1\t1\t1\t1\t1\tGold\tok", 6, "Kind", "Kind", "Gold"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const auto rows = Parse(std::string(kHeader) + c.line);
    ASSERT_TRUE(rows) << c.line;
    const std::string expected = std::string("表数据错误: Row=3 Column=") + std::to_string(c.column) +
                                 " Name=" + c.name + " Want=" + c.want + " Get=" + c.get;
    EXPECT_TRUE(log.Contains(LogLevel::Error, expected)) << expected;
    // Exactly one error, so the good cells after the bad one are read without complaint.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.line;
    const AllTypes& r = (*rows)[0];
    EXPECT_EQ(r.Text, "ok") << c.line;
    // Only the member under the bad cell keeps its default; the others have the line's 1, Coin and
    // "ok".
    EXPECT_EQ(r.ID, c.column == 1 ? 0 : 1) << c.line;
    EXPECT_EQ(r.Small, c.column == 2 ? 0 : 1) << c.line;
    EXPECT_EQ(r.Kind_, c.column == 6 ? Kind::None : Kind::Coin) << c.line;
  }

  // Row counts non-empty lines only: the blank lines before the bad one do not count.
  LogCapture log;
  // Counting non-empty lines gives captions 1, names 2, "1" 3, "2" 4 and "q" 5, hence Row=5.
  ASSERT_TRUE(Parse(std::string(kHeader) + "1\n\n\n\n2\n\nq\n"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "表数据错误: Row=5 Column=1 Name=ID Want=Int32 Get=q"));
}

TEST(TableLoader, NumberAndEnumSpellings) {
  // Spaces around a number and a single leading plus are accepted, and the integers include the
  // largest UInt16 and Byte and the lowest Int32.
  const auto rows = Parse(std::string(kHeader) +
                          " 7 \t+65535\t255\t-2.5\t1e-3\t1\tx\n"
                          "-2147483648\t0\t0\t3\t-0\tNone\tx\n");
  ASSERT_TRUE(rows);
  EXPECT_EQ((*rows)[0].ID, 7);
  EXPECT_EQ((*rows)[0].Small, 65535);
  EXPECT_EQ((*rows)[0].Tiny, 255);
  EXPECT_FLOAT_EQ((*rows)[0].Ratio, -2.5f);
  EXPECT_DOUBLE_EQ((*rows)[0].Exact, 0.001);
  EXPECT_EQ((*rows)[0].Kind_, Kind::Coin);  // by number
  EXPECT_EQ((*rows)[1].ID, -2147483648);
  EXPECT_EQ((*rows)[1].Kind_, Kind::None);  // by name
}

TEST(TableLoader, StringQuoteRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"plain text", "plain text"},
      {"\"quoted\"", "quoted"},
      {"\"say \"\"hi\"\"\"", "say \"hi\""},
      {"a\"\"b", "a\"b"},
      {"\"\"", "\""},          // doubled quote becomes one; too short to strip
      {"\"\"\"\"", "\"\""},    // two quotes left: not longer than two characters
      {"\"x\"", "x"},
      {"\"open", "\"open"},
      {"\"中\"", "中"},
  };
  // Doubled quotes are reduced first, then an outer pair is removed if more than two characters
  // remain. So "say ""hi""" becomes "say "hi"" and then say "hi", while four quotes become two and
  // stay. A lone opening quote is kept.
  for (const auto& [cell, expected] : cases) {
    // Six tabs lead to column 7, Text; the empty cells between keep their defaults and log nothing
    // that matters here.
    const auto rows = Parse(std::string(kHeader) + "1\t\t\t\t\t\t" + cell);
    ASSERT_TRUE(rows) << cell;
    EXPECT_EQ((*rows)[0].Text, expected) << cell;
  }
}

TEST(TableLoader, UnknownAndEmptyNamesOnTheNameLine) {
  // The empty name (two tabs) is dropped before numbering, so "Bogus" is column 2 and "Text"
  // column 3 of every value line; "Bogus" matches no member and its column is ignored.
  LogCapture log;
  const auto rows = TableLoader::Parse<AllTypes>("captions\nID\t\tBogus\tText\t\n5\tq\thello\n", "T");
  ASSERT_TRUE(rows);
  EXPECT_EQ((*rows)[0].ID, 5);
  EXPECT_EQ((*rows)[0].Text, "hello");
  // A name that matches no member is skipped silently, not reported.
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(TableLoader, LoadReadsTheResourceUnderCfg) {
  test::DataApp app;
  {
    LogCapture log;
    EXPECT_FALSE(TableLoader::Load<AllTypes>(""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "表名有问题"));
  }
  {
    LogCapture log;
    EXPECT_FALSE(TableLoader::Load<AllTypes>("Missing"));
    bool bare = false;
    // Compared for equality, because the message must be the table name alone and not merely
    // contain it.
    for (const auto& [level, text] : log.Lines()) bare |= level == LogLevel::Error && text == "Missing";
    EXPECT_TRUE(bare);
  }
  // A table is asked for by its bare name and found with .txt, .tsv or no extension. Each file
  // carries its own name in Text, which shows that the right one was read.
  const std::pair<const char*, const char*> files[] = {{"cfg/A.txt", "A"}, {"cfg/B.tsv", "B"}, {"cfg/C", "C"}};
  for (const auto& [file, name] : files) {
    app.WriteAsset(file, std::string(kHeader) + "3\t\t\t\t\t\t" + name);
    const auto rows = TableLoader::Load<AllTypes>(name);
    ASSERT_TRUE(rows) << file;
    EXPECT_EQ((*rows)[0].Text, name);
  }
  app.WriteAsset("cfg/D", std::string(kHeader) + "3\t\t\t\t\t\tbare");
  app.WriteAsset("cfg/D.txt", std::string(kHeader) + "3\t\t\t\t\t\ttxt");
  // Both files answer to "D", and the one with .txt is preferred to the one without an extension.
  EXPECT_EQ((*TableLoader::Load<AllTypes>("D"))[0].Text, "txt");
}

}  // namespace
}  // namespace pl
