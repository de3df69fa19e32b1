// EngineNumber conversions, the EngineString capacity rule, the one UTF-8 cut beneath it and the
// debug-line formatter that cuts with it.
#include <gtest/gtest.h>
#include <limits.h>

#include "rehearsal/loader/debug_capture.h"
#include "tavrix/engine/debug_output.h"
#include "tavrix/engine/utf8_fit.h"
#include "tests/support/engine_values.h"

// An EngineNumber holds 1024 steps to the unit, so raw 1 is 1/1024 and becomes 0, while raw -1
// lies just below zero and becomes -1. Cutting toward zero would wrongly turn -0.5 into 0. INT_MAX
// / 1024 is 2097151.99..., hence 2097151.
TEST(EngineNumber, InputRoundsTowardMinusInfinity) {
    const struct {
        EngineNumber raw;
        int32_t expected;
    } cases[] = {
        {num(2.5), 2},        {num(-0.5), -1}, {num(9.99), 9}, {num(10), 10}, {num(-1), -1},
        {num(1234.75), 1234}, {0, 0},          {1, 0},         {-1, -1},      {INT_MAX, 2097151},
        {INT_MIN, -2097152},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engineToInt(c.raw), c.expected) << "raw " << c.raw;
}

// Multiplying by 1024 moves the value up ten bits, leaving room for 22 of its 32. INT_MAX has all
// its low 22 bits set, which read as -1 and give -1024; INT_MIN has none of them set and gives 0.
TEST(EngineNumber, OutputKeepsLow22BitsWithoutOverflow) {
    const struct {
        int32_t value;
        EngineNumber expected;
    } cases[] = {
        {1, 1024},
        {0, 0},
        {-1, -1024},
        {(1 << 21) - 1, ((1 << 21) - 1) * 1024},
        {-(1 << 21), INT_MIN},
        {1 << 21, INT_MIN},        // 2^21 arrives as -2^21
        {(1 << 22) + 5, 5 * 1024}, // only the low 22 bits survive
        {INT_MAX, -1024},
        {INT_MIN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engineFromInt(c.value), c.expected) << "value " << c.value;
    // True is the number 1, so it arrives as 1024 and not as raw 1.
    EXPECT_EQ(engineFromBool(true), 1024);
    EXPECT_EQ(engineFromBool(false), 0);
}

TEST(EngineString, MissingRecordOrBufferIsRefused) {
    EXPECT_EQ(engineStringText(nullptr), nullptr);
    EXPECT_FALSE(engineStringWrite(nullptr, "x"));
    // The capacity of 16 is there to show that a null buffer is refused whatever size the record
    // claims.
    EngineString noBuffer = {{0, 0, 0}, nullptr, 16};
    EXPECT_EQ(engineStringText(&noBuffer), nullptr);
    EXPECT_FALSE(engineStringWrite(&noBuffer, "x"));
}

TEST(EngineString, WriteObeysCapacityAndCutsAtCharacterBoundary) {
    // "ä" is 2 bytes, "€" 3, "𝄞" 4.
    const char* mixed = "a\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E"
                        "b"; // a ä € 𝄞 b: 11 bytes
    // Capacity counts the closing NUL, so "Gordon" needs 7. In the mixed text the characters end
    // at bytes 1, 3, 6, 10 and 11. Capacity 10 leaves 9 bytes, which would split the four-byte
    // character, so the cut falls back to byte 6; capacity 6 leaves 5 and falls back to byte 3.
    const struct {
        const char* text;
        uint32_t capacity;
        const char* expected;
    } cases[] = {
        {"Gordon", 64, "Gordon"},
        {"Gordon", 7, "Gordon"},
        {"Gordon", 6, "Gordo"},
        {"Gordon", 2, "G"},
        {"Gordon", 1, ""},
        {"", 8, ""},
        {mixed, 12, mixed},
        {mixed, 11, "a\xC3\xA4\xE2\x82\xAC\xF0\x9D\x84\x9E"},
        {mixed, 10, "a\xC3\xA4\xE2\x82\xAC"},
        {mixed, 9, "a\xC3\xA4\xE2\x82\xAC"},
        {mixed, 8, "a\xC3\xA4\xE2\x82\xAC"},
        {mixed, 7, "a\xC3\xA4\xE2\x82\xAC"},
        {mixed, 6, "a\xC3\xA4"},
        {mixed, 5, "a\xC3\xA4"},
        {mixed, 4, "a\xC3\xA4"},
        {mixed, 3, "a"},
        {mixed, 2, "a"},
        {"\xC3\xA4", 2, ""},
        // Not UTF-8: stray continuation bytes are kept as bytes rather than emptied out.
        {"\x80\x80\x80\x80\x80\x80", 5, "\x80\x80\x80\x80"},
    };
    for (const auto& c : cases) {
        // Each case gets a new record that already holds text, so a write that left old characters
        // behind would show. The write reports success even when it had to cut.
        GuardedRecord s(c.capacity, "previous");
        ASSERT_TRUE(engineStringWrite(s.get(), c.text));
        EXPECT_EQ(s.text(), c.expected) << "capacity " << c.capacity;
        EXPECT_TRUE(s.intact()) << "capacity " << c.capacity;
    }
}

// The cut itself, with the length given apart from the text: the kept board name and the debug
// lines ask it with a length that strnlen capped at the capacity.
TEST(Utf8Fit, KeepsWholeCharactersBelowTheCapacity) {
    const char* euro = "ab\xE2\x82\xAC"; // a b €: 5 bytes
    const struct {
        const char* text;
        size_t length;
        size_t capacity;
        size_t expected;
    } cases[] = {
        {"abc", 3, 0, 0},
        {"abc", 3, 4, 3},
        {"abc", 3, 3, 2}, // the NUL needs its byte
        {"abc", 2, 3, 2}, // a length below the capacity is taken as given
        {euro, 5, 6, 5},
        {euro, 5, 5, 2}, // "€" would be split after its first 2 bytes: it goes whole
        {euro, 5, 4, 2},
        {euro, 5, 3, 2},
        {euro, 4, 4, 2},
        {"\xE2\x82\xAC", 3, 2, 0},
        {"\x80\x80\x80\x80\x80", 5, 5, 4}, // not UTF-8: keeps capacity - 1 bytes
        {"\x80\xAC", 2, 2, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8Fit(c.text, c.length, c.capacity), c.expected)
            << c.length << " bytes, capacity " << c.capacity;
}

TEST(DebugLine, JoinsItsPiecesAndCutsTheDetailAtACharacterBoundary) {
    debug_capture::install();
    debug_capture::take();
    writeDebugLine("getStatInt", " failed: ", "races");
    // 13 bytes of "what failed: " and 240 of x leave 1 byte before the line feed: no room for "€".
    const std::string detail = std::string(240, 'x') + "\xE2\x82\xAC" + "tail";
    writeDebugLine("what", " failed: ", detail.c_str());
    writeDebugLine("", "", "");
    const std::vector<std::string> lines = debug_capture::take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "getStatInt failed: races\n");
    EXPECT_EQ(lines[1], "what failed: " + std::string(240, 'x') + "\n");
    EXPECT_EQ(lines[2], "\n");
    const std::string longest(300, 'y');
    writeDebugLine(longest.c_str(), longest.c_str(), longest.c_str());
    EXPECT_EQ(debug_capture::take(), std::vector<std::string>{std::string(254, 'y') + "\n"});
}

// With no room even for the NUL, the write must leave the buffer alone, yet it still returns true,
// since the record and its buffer exist.
TEST(EngineString, CapacityZeroWritesNothing) {
    GuardedRecord s(0);
    char* before = s.get()->chars;
    const char sentinel = before[0];
    ASSERT_TRUE(engineStringWrite(s.get(), "anything"));
    EXPECT_EQ(before[0], sentinel);
    EXPECT_TRUE(s.intact());
}

TEST(EngineNumber, FloatsArriveRoundedDownAndClampedToTheRange) {
    const float kInf = INFINITY;
    // Values are scaled by 1024 and rounded down, so -1/2048 becomes -0.5 and then -1. Anything
    // past either end has to be clamped before the conversion, because turning an out-of-range
    // float or a NaN into an integer is undefined in C++.
    const struct {
        float value;
        EngineNumber expected;
    } cases[] = {
        {1.5f, 1536},
        {0.0f, 0},
        {-0.0f, 0},
        {0.3f, 307},   // 307.2 rounds down
        {-0.3f, -308}, // -307.2 rounds down, away from zero
        {1.0f / 2048, 0},
        {-1.0f / 2048, -1},
        {12.5f, 12800},
        {-2097152.0f, INT32_MIN},
        {2097151.0f, 2097151 * 1024},
        {2097151.875f, 2147483520}, // the largest float below the top end
        {2097152.0f, INT32_MAX},    // just past the top: the top end
        {-2097153.0f, INT32_MIN},
        {1e30f, INT32_MAX},
        {-1e30f, INT32_MIN},
        {kInf, INT32_MAX},
        {-kInf, INT32_MIN},
        {NAN, 0},
        {-NAN, 0},
        {1e-40f, 0},   // subnormal
        {-1e-40f, -1}, // a negative subnormal is below 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(engineFromFloat(c.value), c.expected) << "value " << c.value;
}

TEST(EngineNumber, NumbersLeaveAsTheNearestFloat) {
    EXPECT_EQ(engineToFloat(num(1.5)), 1.5f);
    EXPECT_EQ(engineToFloat(num(-0.5)), -0.5f);
    EXPECT_EQ(engineToFloat(1), 1.0f / 1024);
    EXPECT_EQ(engineToFloat(INT32_MIN), -2097152.0f);
    EXPECT_EQ(engineToFloat(INT32_MAX), 2097152.0f); // 2^31 - 1 has no float: the nearest
    // A float keeps 24 significant bits, so these numbers survive the round trip, the largest
    // being 7777777 in size against 16777216. Raw 16777217 would come back as 16777216.
    for (EngineNumber raw : {0, 1, -1, 1536, -308, 123456, -7777777})
        EXPECT_EQ(engineFromFloat(engineToFloat(raw)), raw) << raw; // exact below 2^24
}
