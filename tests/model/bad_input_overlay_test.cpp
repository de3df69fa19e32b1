// Bad input at the boundary for the overlay, rich presence, friends and utilities: Steam IDs
// and app IDs given as text (plain decimal numbers at the edges of their range, and texts that
// are none), friend indexes across the whole raw range, the country and the server time under
// every capacity, and rich presence at Steam's limits. Each call must give the model's result,
// write nothing outside its buffer, ask Steam nothing for a refused text, and leave the state
// where the model says.
#include <gtest/gtest.h>
#include <limits.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rehearsal/loader/debug_capture.h"
#include "rehearsal/standin/steamsim.h"
#include "tavrix/exports/exports.h"
#include "tests/model/records.h"
#include "tests/model/sequence_check.h"
#include "tests/model/step_values.h"
#include "tests/model/world_data.h"
#include "tests/support/engine_values.h"

namespace {

using model::Step;
using model::StepKind;

class OverlayBadInput : public ::testing::Test {
  protected:
    void SetUp() override { play(model::makeStep(StepKind::initSteam)); }
    void play(const Step& s) { ASSERT_EQ(lock.play(s), "") << model::describe(s); }
    void agree(const std::string& what) { EXPECT_EQ(lock.compareState(), "") << what; }

    model::Lockstep lock;
};

// A Steam ID is a plain decimal number of at most 64 bits; anything else is refused with its
// line before Steam is asked.
TEST_F(OverlayBadInput, SteamIdsAsTextAreTakenOnlyAsPlainDecimalNumbers) {
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"76561198000000102", true},
        {"0", true},
        {"18446744073709551615", true},
        {"00000000000000000000000001", true},
        {"18446744073709551616", false},
        {"99999999999999999999", false},
        {"-1", false},
        {"+1", false},
        {" 1", false},
        {"1 ", false},
        {"1.5", false},
        {"0x10", false},
        {"", false},
        {"7656\xC3\xA9", false},
    };
    for (const auto& c : cases) {
        GuardedRecord id(64, c.text);
        GuardedRecord dialog(64, "chat");
        const int before = steamsim_call_count("SetPlayedWith");
        const int overlayBefore = steamsim_call_count("ActivateGameOverlayToUser");
        debug_capture::take();
        EXPECT_EQ(setPlayedWith(id.get()), c.taken ? kEngineTrue : 0) << c.text;
        EXPECT_EQ(activateGameOverlayToUser(dialog.get(), id.get()), c.taken ? kEngineTrue : 0)
            << c.text;
        EXPECT_EQ(steamsim_call_count("SetPlayedWith") - before, c.taken ? 1 : 0) << c.text;
        EXPECT_EQ(steamsim_call_count("ActivateGameOverlayToUser") - overlayBefore, c.taken ? 1 : 0)
            << c.text;
        const std::vector<std::string> lines = debug_capture::take();
        if (c.taken) {
            EXPECT_TRUE(lines.empty()) << c.text;
        } else {
            ASSERT_EQ(lines.size(), 2u) << c.text;
            EXPECT_EQ(lines[0], std::string("setPlayedWith failed: ") + c.text + "\n");
            EXPECT_EQ(lines[1], std::string("activateGameOverlayToUser failed: ") + c.text + "\n");
        }
        EXPECT_TRUE(id.intact() && dialog.intact()) << c.text;
        EXPECT_EQ(id.text(), c.text);
    }
}

// An app ID is a plain decimal number of at most 32 bits; the store flag is 0, 1 or 2.
TEST_F(OverlayBadInput, TheStorePageTakesAnAppIdOf32BitsAndAKnownFlag) {
    const struct {
        const char* app;
        EngineNumber flag;
        bool taken;
    } cases[] = {
        {"480", num(0), true},           {"4294967295", num(2), true},    {"0", num(1), true},
        {"4294967296", num(0), false},   {"-480", num(0), false},         {"480", num(3), false},
        {"480", num(-1), false},         {"480", INT_MIN, false},         {"480", INT_MAX, false},
        {"480", 1023, true /* 0.999 */}, {"480", -1, false /* -0.001 */},
    };
    for (const auto& c : cases) {
        GuardedRecord app(64, c.app);
        const int before = steamsim_call_count("ActivateGameOverlayToStore");
        debug_capture::take();
        EXPECT_EQ(activateGameOverlayToStore(app.get(), c.flag), c.taken ? kEngineTrue : 0)
            << c.app << " " << c.flag;
        EXPECT_EQ(steamsim_call_count("ActivateGameOverlayToStore") - before, c.taken ? 1 : 0)
            << c.app << " " << c.flag;
        const std::vector<std::string> lines = debug_capture::take();
        EXPECT_EQ(lines.size(), c.taken ? 0u : 1u) << c.app << " " << c.flag;
        EXPECT_TRUE(app.intact());
    }
}

// Every raw index: the model's result, and a record left alone for an index that names no
// friend.
TEST_F(OverlayBadInput, FriendIndexesAcrossTheRawRange) {
    const int32_t raws[] = {INT_MIN, -1048576, -1025, -1024, -1,   0,       1,      1023,
                            1024,    2047,     4096,  5120,  6144, 1 << 30, INT_MAX};
    for (int32_t raw : raws) {
        for (StepKind kind : {StepKind::getFriendSteamID, StepKind::getFriendPersonaName}) {
            for (int shape : {model::kOutCap64, model::kOutExactFit, model::kOutCap1}) {
                play(model::makeStep(kind, raw, shape));
            }
        }
    }
    agree("after the friend readers");
}

TEST_F(OverlayBadInput, CountryAndServerTimeUnderEveryCapacity) {
    const std::string time = std::to_string(model::kWorldServerTime);
    for (uint32_t capacity = 0; capacity <= time.size() + 2; ++capacity) {
        GuardedRecord country(capacity, "");
        GuardedRecord now(capacity, "");
        EXPECT_EQ(getIPCountry(country.get()), kEngineTrue) << capacity;
        EXPECT_EQ(getServerRealTime(now.get()), kEngineTrue) << capacity;
        EXPECT_TRUE(country.intact() && now.intact()) << capacity;
        if (capacity > 0) {
            EXPECT_EQ(country.text(), model::fitText(model::kWorldCountry, capacity)) << capacity;
            EXPECT_EQ(now.text(), model::fitText(time, capacity)) << capacity;
        }
    }
    agree("after the text readers");
}

// Steam keeps keys below 64 bytes, values below 256 and at most 20 keys; an empty value removes
// a key and frees its place. The plugin gives Steam's answer, with the failure line for a
// refusal.
TEST_F(OverlayBadInput, RichPresenceAtSteamsLimits) {
    const auto set = [&](const std::string& key, const std::string& value) {
        GuardedRecord k(static_cast<uint32_t>(key.size()) + 1, key);
        GuardedRecord v(static_cast<uint32_t>(value.size()) + 1, value);
        const EngineNumber result = setRichPresence(k.get(), v.get());
        EXPECT_TRUE(k.intact() && v.intact()) << key;
        return result;
    };
    EXPECT_EQ(set(std::string(63, 'k'), "x"), kEngineTrue);
    EXPECT_EQ(set(std::string(64, 'k'), "x"), 0);
    EXPECT_EQ(set("status", std::string(255, 'v')), kEngineTrue);
    EXPECT_EQ(set("status", std::string(256, 'v')), 0);
    EXPECT_STREQ(steamsim_rich_presence("status"), std::string(255, 'v').c_str());
    for (int i = 2; i < 20; ++i)
        EXPECT_EQ(set("key" + std::to_string(i), "v"), kEngineTrue) << i;
    EXPECT_EQ(steamsim_rich_presence_count(), 20);
    EXPECT_EQ(set("one more", "v"), 0);
    EXPECT_EQ(set("status", ""), kEngineTrue);
    EXPECT_EQ(set("one more", "v"), kEngineTrue);
    EXPECT_EQ(set("never set", ""), kEngineTrue);
    EXPECT_EQ(steamsim_rich_presence_count(), 20);
    const std::vector<std::string> lines = debug_capture::take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "setRichPresence failed: " + std::string(64, 'k') + "\n"),
              1);
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), std::string("setRichPresence failed: status\n")), 1);
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), std::string("setRichPresence failed: one more\n")),
        1);
}

} // namespace
