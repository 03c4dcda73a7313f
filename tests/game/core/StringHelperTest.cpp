/*
 * Checks the text helpers for numbers, config parts and characters, mostly at the edges of their
 * input. Unusable input is expected to give a fallback or a plain result, and the number test also
 * compares the error lines that were logged.
 */
#include "game/core/StringHelper.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using twofold::StringHelper;

namespace {

// Collects error lines while alive.
class ErrorLog {
  public:
    // The callback holds this object's address, which is why copying is deleted below. The lines
    // are declared before the id, so the vector already exists when the subscription starts, and
    // the destructor unsubscribes before the vector goes away.
    ErrorLog()
        : id_(engine::Log::Subscribe([this](engine::LogKind kind, const std::string& text) {
              if (kind == engine::LogKind::Error) lines.push_back(text);
          })) {}
    ~ErrorLog() { engine::Log::Unsubscribe(id_); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> lines;

  private:
    int id_;
};

// The cached range is tested at both ends, 0 and 9999, and just outside it. A negative number is
// logged with the same "num > max" wording as one that is too large.
TEST(StringHelper, NumberTextsFromCacheAndOutsideIt) {
    ErrorLog log;
    EXPECT_EQ(StringHelper::GetStringNum(0), "0");
    EXPECT_EQ(StringHelper::GetStringNum(7), "7");
    EXPECT_EQ(StringHelper::ToStringFast(9999), "9999");
    EXPECT_TRUE(log.lines.empty());

    // Outside the cache: logged, and still the right text rather than a read past its end.
    EXPECT_EQ(StringHelper::GetStringNum(10000), "10000");
    EXPECT_EQ(StringHelper::ToStringFast(-1), "-1");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"num > max string num, num: 10000",
                                                   "num > max string num, num: -1"}));
}

TEST(StringHelper, ParsingConfigPartsFallsBackOnAnythingUnusable) {
    // Spaces around a number are ignored when parsing but kept in the text. An int must use up the
    // whole part, so "1.5" and "3e2" give the fallback and not 1 or 3, while as floats they give
    // 1.5 and 300.
    const std::vector<std::string> parts = {"12", " -7 ", "", "abc", "1.5", "3e2", "99999999999"};
    const struct {
        int index;
        int asInt;
        float asFloat;
        const char* asString;
    } cases[] = {
        {0, 12, 12.0f, "12"},
        {1, -7, -7.0f, " -7 "},
        {2, -1, -1.0f, "dflt"},  // empty part
        {3, -1, -1.0f, "abc"},   // present but not a number
        {4, -1, 1.5f, "1.5"},
        {5, -1, 300.0f, "3e2"},
        {6, -1, 99999999999.0f, "99999999999"},  // above 32 bits as an int
        {7, -1, -1.0f, "dflt"},                  // past the end
        {-1, -1, -1.0f, "dflt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringHelper::IntParse(parts, c.index, -1), c.asInt) << c.index;
        EXPECT_FLOAT_EQ(StringHelper::FloatParse(parts, c.index, -1.0f), c.asFloat) << c.index;
        EXPECT_EQ(StringHelper::StringParse(parts, c.index, "dflt"), c.asString) << c.index;
    }
    EXPECT_EQ(StringHelper::IntParse({}, 0, 4), 4);
    // This is the largest int, so a bounds check that adds 1 to the index would overflow here.
    EXPECT_EQ(StringHelper::IntParse(parts, 2147483647, 4), 4);
}

// For a count of n the element at n - 1 must exist and not be empty. With "a", "b", "" a count of
// 2 passes on "b", while 3 fails on the empty last element. A count of 0 has no last element and
// is false.
TEST(StringHelper, LengthAvailableNeedsTheLastAskedElement) {
    const std::vector<std::string> full = {"a", "b", "c"};
    const std::vector<std::string> lastEmpty = {"a", "b", ""};
    EXPECT_TRUE(StringHelper::IsStringLengthAvailable(full, 3));
    EXPECT_TRUE(StringHelper::IsStringLengthAvailable(lastEmpty, 2));
    EXPECT_FALSE(StringHelper::IsStringLengthAvailable(lastEmpty, 3));
    EXPECT_FALSE(StringHelper::IsStringLengthAvailable(full, 4));
    EXPECT_FALSE(StringHelper::IsStringLengthAvailable(full, 0));
    EXPECT_FALSE(StringHelper::IsStringLengthAvailable({}, 1));
}

TEST(StringHelper, SplitsIntoWholeCharacters) {
    EXPECT_TRUE(StringHelper::SpiltEachCharToString("").empty());
    EXPECT_EQ(StringHelper::SpiltEachCharToString("ab"), (std::vector<std::string>{"a", "b"}));
    // The three escaped bytes form one UTF-8 character and must stay together. The literal is
    // split before the b because a hex escape would otherwise take that letter in as another
    // digit.
    EXPECT_EQ(StringHelper::SpiltEachCharToString("a\xE4\xB8\xAD"
                                                  "b"),
              (std::vector<std::string>{"a", "\xE4\xB8\xAD", "b"}));
    // A broken sequence does not swallow the characters after it.
    EXPECT_EQ(StringHelper::SpiltEachCharToString("\xE4\xB8"
                                                  "c\xFF"),
              (std::vector<std::string>{"\xE4", "\xB8", "c", "\xFF"}));
}

TEST(StringHelper, RandomBehindStaysInRange) {
    std::set<char> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(StringHelper::GetRandomBehind('a', 1), 'a');
        seen.insert(StringHelper::GetRandomBehind('a', 3));
    }
    // The second argument is a count that includes the start letter, so 3 gives a, b or c and not
    // d. With even draws, missing one of the three in 200 tries is practically impossible.
    EXPECT_EQ(seen, (std::set<char>{'a', 'b', 'c'}));
}

}  // namespace
