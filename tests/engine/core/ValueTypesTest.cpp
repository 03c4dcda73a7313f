/*
 * Checks number parsing and formatting, word splitting, seeded random numbers, vectors, colours,
 * rectangles and the clamped conversion to integers. Table tests walk rows of input and expected
 * result and print the input on failure. The parsers return success as a bool and write the value
 * through a reference. Formatting is tested by reading its text back with those parsers, and the
 * random tests use fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Random.h"
#include "engine/core/WordReader.h"

namespace {

using engine::NumberFormat;
using engine::Random;

// ---- NumberFormat ----

struct IntCase {
    const char* text;
    bool ok;
    int32_t value;
};

// The default syntax trims ASCII white space and takes one sign, + or -. Length does not decide
// overflow: 42 behind a long run of zeros still parses, while 2147483648, one past INT32_MAX,
// fails.
TEST(NumberFormat, ParseIntTable) {
    const std::vector<IntCase> cases = {
        {"42", true, 42},
        {"  -7\t\n", true, -7},
        {"+5", true, 5},
        {"-0", true, 0},
        {"2147483647", true, INT32_MAX},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999", false, 0},
        {"-000000000000000042", true, -42},
        {"00000000000000000000042", true, 42},
        {"", false, 0},
        {"   ", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"12a", false, 0},
        {"1 2", false, 0},
        {"+-1", false, 0},
        {"--1", false, 0},
        {"++1", false, 0},
        {"0x10", false, 0},
        {"1e3", false, 0},
        {"1.0", false, 0},
        {"\xC2\xA0"
         "1",
         false, 0},  // non-ASCII space is not trimmed
    };
    for (const IntCase& c : cases) {
        // A refused text must leave out as it was, hence a preset that no case expects as its
        // value.
        int32_t out = 99;
        EXPECT_EQ(NumberFormat::ParseInt(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : 99) << '"' << c.text << '"';
    }
}

TEST(NumberFormat, ParseInt64Limits) {
    int64_t out = 0;
    EXPECT_TRUE(NumberFormat::ParseInt64(" 9223372036854775807 ", out));
    EXPECT_EQ(out, INT64_MAX);
    EXPECT_TRUE(NumberFormat::ParseInt64("-9223372036854775808", out));
    EXPECT_EQ(out, INT64_MIN);
    EXPECT_FALSE(NumberFormat::ParseInt64("9223372036854775808", out));
    // The refused text, INT64_MAX + 1, leaves the value of the parse before it.
    EXPECT_EQ(out, INT64_MIN);
    // Around the most digits read without the general parser.
    EXPECT_TRUE(NumberFormat::ParseInt64("-999999999999999999", out));
    EXPECT_EQ(out, -999'999'999'999'999'999);
    EXPECT_TRUE(NumberFormat::ParseInt64("1000000000000000000", out));
    EXPECT_EQ(out, 1'000'000'000'000'000'000);
}

struct FloatCase {
    const char* text;
    bool ok;
    float value;
};

// Floats also take a bare leading point and an exponent that has digits. The words nan and inf and
// values beyond FLT_MAX are refused, so what these cases parse is finite.
TEST(NumberFormat, ParseFloatTable) {
    const std::vector<FloatCase> cases = {
        {"1e3", true, 1000.0f},
        {"-0.5", true, -0.5f},
        {" +2.25\r\n", true, 2.25f},
        {".5", true, 0.5f},
        {"7", true, 7.0f},
        {"1E-2", true, 0.01f},
        {"3.4028235e38", true, FLT_MAX},
        {"1e40", false, 0},  // beyond float
        {"1,5", false, 0},   // decimal comma is never taken
        {"1.5f", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"-infinity", false, 0},
        {"0x1p3", false, 0},
        {"", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},
        {"+-1", false, 0},
    };
    for (const FloatCase& c : cases) {
        float out = 99.0f;
        EXPECT_EQ(NumberFormat::ParseFloat(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : 99.0f) << '"' << c.text << '"';
    }
    double d = 0;
    // 1e40 passes here though ParseFloat refuses it, since a double reaches about 1.8e308; 1e400
    // is beyond that too.
    EXPECT_TRUE(NumberFormat::ParseDouble("1e40", d));
    EXPECT_EQ(d, 1e40);
    EXPECT_FALSE(NumberFormat::ParseDouble("1e400", d));
    EXPECT_TRUE(NumberFormat::ParseDouble(" 0.1 ", d));
    EXPECT_EQ(d, 0.1);
}

TEST(NumberFormat, StrictTakesTheNumberAloneInEveryWidth) {
    struct Case {
        const char* text;
        // nullopt marks a text the parser must refuse. "-0.5" and "1e3" have a real value but no
        // whole one, although 1e3 equals 1000: the integer parsers take no exponent.
        std::optional<int64_t> whole;  // what the integer parsers give
        std::optional<double> real;    // what the floating parsers give
    };
    const Case cases[] = {
        {"42", 42, 42.0},
        {"-7", -7, -7.0},
        {"-0.5", std::nullopt, -0.5},
        {"1e3", std::nullopt, 1000.0},
        {"+5", std::nullopt, std::nullopt},
        {"+0.5", std::nullopt, std::nullopt},
        {" 5", std::nullopt, std::nullopt},
        {"5 ", std::nullopt, std::nullopt},
        {"5\n", std::nullopt, std::nullopt},
        {"\t5", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"-inf", std::nullopt, std::nullopt},
    };
    // Strict drops the trimming and the leading + of the default form, so " 5" and "+5" fail here.
    constexpr auto STRICT = NumberFormat::Syntax::Strict;
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        int32_t i32 = 99;
        int64_t i64 = 99;
        float f = 99.0f;
        double d = 99.0;
        EXPECT_EQ(NumberFormat::ParseInt(c.text, i32, STRICT), c.whole.has_value());
        EXPECT_EQ(NumberFormat::ParseInt64(c.text, i64, STRICT), c.whole.has_value());
        EXPECT_EQ(NumberFormat::ParseFloat(c.text, f, STRICT), c.real.has_value());
        EXPECT_EQ(NumberFormat::ParseDouble(c.text, d, STRICT), c.real.has_value());
        // A refused text falls back to 99, the preset, so one line checks both the parsed value
        // and the untouched output.
        EXPECT_EQ(i32, c.whole.value_or(99));
        EXPECT_EQ(i64, c.whole.value_or(99));
        EXPECT_EQ(f, static_cast<float>(c.real.value_or(99.0)));
        EXPECT_EQ(d, c.real.value_or(99.0));
    }
    // Range is checked as in the lenient form.
    int32_t i32 = 0;
    EXPECT_FALSE(NumberFormat::ParseInt("2147483648", i32, STRICT));
    float f = 0.0f;
    EXPECT_FALSE(NumberFormat::ParseFloat("1e40", f, STRICT));
}

TEST(NumberFormat, IgnoresProcessLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because the text that setlocale returns may be overwritten by the next setlocale
    // call.
    const std::string saved = previous != nullptr ? previous : "C";
    const char* set = nullptr;
    // These locales write 1.5 as "1,5". Their names differ between systems, so the first one
    // installed is taken.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if ((set = std::setlocale(LC_NUMERIC, name)) != nullptr) break;
    }
    if (set == nullptr) GTEST_SKIP() << "no comma-decimal locale installed";
    float f = 0;
    // Results are gathered first and checked after the old locale is back, so neither the checks
    // nor later tests run under the comma locale.
    const bool parsedDot = NumberFormat::ParseFloat("1.5", f);
    float g = 0;
    const bool parsedComma = NumberFormat::ParseFloat("1,5", g);
    const std::string text = NumberFormat::FormatFloat(1.5f);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_TRUE(parsedDot);
    EXPECT_EQ(f, 1.5f);
    EXPECT_FALSE(parsedComma);
    EXPECT_EQ(text, "1.5");
}

TEST(NumberFormat, FormatIsShortestAndReadsBack) {
    EXPECT_EQ(NumberFormat::FormatFloat(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::FormatFloat(1.0f), "1");
    EXPECT_EQ(NumberFormat::FormatFloat(-2.5f), "-2.5");
    EXPECT_EQ(NumberFormat::FormatDouble(0.1), "0.1");
    EXPECT_EQ(NumberFormat::FormatInt(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(NumberFormat::FormatInt(0), "0");

    // Edge values: both zeros, the smallest normal and subnormal, the largest finite, and
    // 16777217, which a float can only store as 16777216.
    std::vector<float> floats = {0.0f,     -0.0f, FLT_MIN,     FLT_TRUE_MIN, FLT_MAX,
                                 -FLT_MAX, 1e20f, 3.14159265f, 16777217.0f,  0.3f};
    Random random(7);
    while (floats.size() < 20000) {
        // Any 32 bits make a float, so tiny, huge and negative ones turn up. NaN and infinity are
        // left out, as the parser refuses them.
        const float f = std::bit_cast<float>(static_cast<uint32_t>(random.NextU64()));
        if (std::isfinite(f)) floats.push_back(f);
    }
    for (const float f : floats) {
        const std::string text = NumberFormat::FormatFloat(f);
        float back = 0;
        ASSERT_TRUE(NumberFormat::ParseFloat(text, back)) << text;
        // Comparing bits tells -0.0 from 0.0, which == does not.
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f)) << text;
        // The widened double must still narrow to the same float.
        const double wide = NumberFormat::WidenForText(f);
        ASSERT_EQ(std::bit_cast<uint32_t>(static_cast<float>(wide)), std::bit_cast<uint32_t>(f));
    }
    EXPECT_EQ(NumberFormat::WidenForText(0.1f), 0.1);

    for (const double d : {0.1, -1e-300, DBL_MAX, DBL_TRUE_MIN, 123456.789}) {
        double back = 0;
        ASSERT_TRUE(NumberFormat::ParseDouble(NumberFormat::FormatDouble(d), back));
        EXPECT_EQ(back, d);
    }
}

// ---- WordReader ----

TEST(WordReader, SplitsAtAnyOfItsSeparators) {
    struct Case {
        const char* text;
        const char* separators;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"  7 key  97 down ", " ", {"7", "key", "97", "down"}},
        {"7\tkey 97", " ", {"7\tkey", "97"}},
        {"7\tkey \t97", " \t", {"7", "key", "97"}},
        {"one", " ", {"one"}},
        {"", " ", {}},
        {" \t ", " \t", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + std::string(c.text) + '"');
        engine::WordReader reader(c.text, c.separators);
        std::vector<std::string> words;
        // An empty word means the end, so two separators in a row must not produce one. The last
        // call also passes over trailing separators, after which Rest has nothing left.
        for (std::string_view w = reader.NextWord(); !w.empty(); w = reader.NextWord())
            words.emplace_back(w);
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(reader.Rest(), "");
    }
}

TEST(WordReader, RestKeepsTheTextAfterTheLastWordAsItIs) {
    engine::WordReader reader("3 text  two  spaces ", " ");
    EXPECT_EQ(reader.NextWord(), "3");
    EXPECT_EQ(reader.NextWord(), "text");
    // Rest starts right behind the last word, separators included, and consumes nothing: the next
    // NextWord still returns "two".
    EXPECT_EQ(reader.Rest(), "  two  spaces ");
    EXPECT_EQ(reader.NextWord(), "two");
    EXPECT_EQ(reader.Rest(), "  spaces ");
}

// ---- Random ----

TEST(Random, SameSeedGivesSameSequence) {
    Random a(12345);
    Random b(12345);
    Random c(12346);
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        const uint64_t x = a.NextU64();
        ASSERT_EQ(x, b.NextU64());
        // Once a difference is found, || no longer draws from c; a and b go on being compared for
        // all 200 draws.
        differs = differs || x != c.NextU64();
    }
    EXPECT_TRUE(differs);

    // Reseeding restarts the sequence, whatever was drawn before.
    Random d(99);
    const float first = d.Value();
    d.Range(0, 10);
    d.Seed(99);
    EXPECT_EQ(d.Value(), first);
}

// Fixed outputs: a change here breaks saved replays and seeded levels on every platform.
TEST(Random, SequenceIsPinned) {
    Random r(0);
    EXPECT_EQ(r.NextU64(), 0x99EC5F36CB75F2B4ULL);
    EXPECT_EQ(r.NextU64(), 0xBF6E1F784956452AULL);
    Random s(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i)
        ints.push_back(s.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{42, 2, 9, 93, 76, 84}));
}

TEST(Random, IntRangeStaysInBoundsAndCoversIt) {
    Random r(1);
    std::vector<int> counts(7, 0);
    for (int i = 0; i < 70000; ++i) {
        const int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        // Shifts -3..3 to 0..6. Seven values over 70000 draws give about 10000 each; a fair count
        // strays by about 93, so 600 leaves wide room.
        ++counts[static_cast<size_t>(v + 3)];
    }
    for (const int n : counts)
        EXPECT_NEAR(n, 10000, 600);

    // An empty or reversed range returns its first argument.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    EXPECT_EQ(r.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    for (int i = 0; i < 1000; ++i) {
        // The span is 4294967295, more than an int holds, so the width cannot be computed as a
        // signed int.
        const int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeAndValueStayInBounds) {
    Random r(2);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        sum += v;
        const float f = r.Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        // The upper end is allowed here, unlike in the int form: as a float, 2 + 0.99999994 rounds
        // to 3.
        ASSERT_LE(f, 3.0f);
        const float g = r.Range(3.0f, -1.0f);  // reversed ends still bound the result
        ASSERT_GE(g, -1.0f);
        ASSERT_LE(g, 3.0f);
    }
    // The mean of 20000 uniform draws strays by about 0.002, so 0.01 is some five times that.
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    EXPECT_EQ(r.Range(4.5f, 4.5f), 4.5f);
}

}  // namespace

// ---- Vectors, colours and rectangles

TEST(ValueTypes, ApproximateEqualityAndRects) {
    using engine::Color;
    using engine::Rect;
    using engine::Vector2;
    using engine::Vector3;
    EXPECT_TRUE(Vector2::Approximately({0.1f + 0.2f, 1}, {0.3f, 1}));
    EXPECT_FALSE(Vector2::Approximately({0.3f, 1}, {0.31f, 1}));
    // The tolerance grows with the size of canvas values.
    EXPECT_TRUE(Vector3::Approximately({1920.0001f, -540, 0}, {1920, -540, 0}));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_TRUE(Color::Approximately(Color::Lerp(Color::Black(), Color::White(), 0.5f),
                                     Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_EQ(Color::FromBytes(255, 0, 0, 255), Color(1, 0, 0, 1));
    // Given as x, y, width and height, so it runs from -54 to -54 + 108 = 54. The low edges belong
    // to it and the high ones do not: (54, 0) is outside, and a rectangle that starts at x = 54
    // touches without overlapping.
    const Rect r(-54, -54, 108, 108);
    EXPECT_TRUE(r.Contains({0, 0}));
    EXPECT_TRUE(r.Contains({-54, -54}));
    EXPECT_FALSE(r.Contains({54, 0}));
    EXPECT_TRUE(r.Overlaps(Rect(50, 50, 10, 10)));
    EXPECT_FALSE(r.Overlaps(Rect(54, 0, 10, 10)));
    EXPECT_EQ(r.Center(), Vector2(0, 0));
}

// A plain cast of an out-of-range double to an integer is undefined in C++; TruncToInt clamps to
// the ends of the target type instead and turns NaN into 0.
TEST(ValueTypes, TruncToIntSaturatesInsteadOfOverflowing) {
    using engine::Mathf;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int expected;
    } ints[] = {
        {12.9, 12},
        {-12.9, -12},
        {-0.5, 0},
        {3e11, INT_MAX},
        {-3e11, INT_MIN},
        {2147483647.0, INT_MAX},
        {2147483648.0, INT_MAX},
        {-2147483648.0, INT_MIN},
        {-2147483649.0, INT_MIN},
        {inf, INT_MAX},
        {-inf, INT_MIN},
        {std::nan(""), 0},
    };
    for (const auto& c : ints)
        EXPECT_EQ(Mathf::TruncToInt(c.value), c.expected) << c.value;
    EXPECT_EQ(Mathf::TruncToInt<int64_t>(9.3e18), INT64_MAX);
    EXPECT_EQ(Mathf::TruncToInt<int64_t>(-9223372036854775808.0), INT64_MIN);
    // The double next to INT64_MIN, 1024 nearer to zero, has to convert exactly instead of being
    // clamped.
    EXPECT_EQ(Mathf::TruncToInt<int64_t>(-9.2233720368547748e18), -9223372036854774784);
    EXPECT_EQ(Mathf::TruncToInt<int64_t>(3e11), 300000000000);
}
