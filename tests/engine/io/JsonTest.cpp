#include "engine/io/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// Only whole numbers inside 32 bits are read; everything else (larger, fractional, text) is
// none, so a reply field never wraps into a different number.
TEST(JsonInt32, ReadsWholeNumbersThatFitAndNothingElse) {
    struct Case {
        const char* json;
        std::optional<int32_t> expected;
    };
    const Case cases[] = {
        {"7", 7},
        {"-7", -7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"1.5", std::nullopt},
        {"\"7\"", std::nullopt},
        {"null", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<engine::Json> value = engine::ParseJson(c.json);
        ASSERT_TRUE(value) << c.json;
        EXPECT_EQ(engine::JsonInt32(*value), c.expected) << c.json;
    }
}

}  // namespace
