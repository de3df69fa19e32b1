// Bad input at the boundary for the app and DLC exports: app IDs as text that is no plain
// decimal number of 32 bits, the edges Steam answers in its own way, every text writer under
// every capacity, DLC indexes across the whole raw range, and more installs than are kept. Each
// call must give its row's result, write nothing outside its buffers, and leave the state where
// the model says.
#include <gtest/gtest.h>
#include <limits.h>

#include <string>
#include <vector>

#include "rehearsal/loader/debug_capture.h"
#include "rehearsal/standin/steamsim.h"
#include "tavrix/exports/exports.h"
#include "tests/model/records.h"
#include "tests/model/sequence_check.h"
#include "tests/model/step_values.h"
#include "tests/support/engine_values.h"

namespace {

using model::Step;
using model::StepKind;

class AppsBadInput : public ::testing::Test {
  protected:
    void SetUp() override { debug_capture::take(); }
    void play(const Step& s) { ASSERT_EQ(lock.play(s), "") << model::describe(s); }
    void agree(const std::string& what) { EXPECT_EQ(lock.compareState(), "") << what; }
    void start() { play(model::makeStep(StepKind::initSteam)); }

    model::Lockstep lock;
};

// The exports that read an app ID, and the Steam method each asks.
struct AppIdReader {
    const char* name;
    const char* steamMethod;
    EngineNumber refusedResult;
    EngineNumber (*call)(EngineString* id, EngineString* out);
};
const AppIdReader kAppIdReaders[] = {
    {"isSubscribedApp", "BIsSubscribedApp", kEngineError,
     [](EngineString* id, EngineString*) { return isSubscribedApp(id); }},
    {"isDlcInstalled", "BIsDlcInstalled", kEngineError,
     [](EngineString* id, EngineString*) { return isDlcInstalled(id); }},
    {"installDLC", "InstallDLC", 0, [](EngineString* id, EngineString*) { return installDLC(id); }},
    {"uninstallDLC", "UninstallDLC", 0,
     [](EngineString* id, EngineString*) { return uninstallDLC(id); }},
    {"getEarliestPurchaseUnixTime", "GetEarliestPurchaseUnixTime", 0,
     [](EngineString* id, EngineString* out) { return getEarliestPurchaseUnixTime(id, out); }},
    {"getAppInstallDir", "GetAppInstallDir", 0,
     [](EngineString* id, EngineString* out) { return getAppInstallDir(id, out); }},
};

TEST_F(AppsBadInput, AnAppIdThatIsNoPlainDecimalNumberIsRefusedAndSaysSo) {
    start();
    const std::string bad[] = {"",
                               "-1",
                               "+480",
                               " 480",
                               "480 ",
                               "4.8",
                               "48a",
                               "0x1E0",
                               "4294967296",
                               "18446744073709551616",
                               std::string(10000, '9'),
                               "\xC3\xA9",
                               "4\xC3\xA9"};
    for (const AppIdReader& r : kAppIdReaders) {
        for (const std::string& text : bad) {
            GuardedRecord id(static_cast<uint32_t>(text.size() + 1), text.c_str());
            GuardedRecord out(64, "stale");
            EXPECT_EQ(r.call(id.get(), out.get()), r.refusedResult) << r.name << " " << text;
            EXPECT_EQ(out.text(), "stale") << r.name << ": a refused ID writes nothing";
            EXPECT_TRUE(id.intact() && out.intact()) << r.name;
            const std::vector<std::string> lines = debug_capture::take();
            ASSERT_EQ(lines.size(), 1u) << r.name << " " << text;
            const std::string expected = std::string(r.name) + " failed: ";
            EXPECT_EQ(lines[0].substr(0, expected.size()), expected) << lines[0];
            EXPECT_LE(lines[0].size(), 255u);
            EXPECT_EQ(lines[0].back(), '\n');
        }
        EXPECT_EQ(steamsim_call_count(r.steamMethod), 0) << r.name;
    }
}

// What Steam is asked for the texts that are plain decimal numbers: leading zeros count for
// nothing, and 0 and 4294967295 reach Steam as they are.
TEST_F(AppsBadInput, PlainDecimalAppIdsReachSteamAsTheirNumber) {
    start();
    const struct {
        const char* text;
        const char* line;
        EngineNumber result;
    } cases[] = {
        {"0", "BIsSubscribedApp(0) -> false", 0},
        {"4294967295", "BIsSubscribedApp(4294967295) -> true", kEngineTrue},
        {"00480", "BIsSubscribedApp(480) -> true", kEngineTrue},
        {"1234560", "BIsSubscribedApp(1234560) -> true", kEngineTrue},
        {"1234562", "BIsSubscribedApp(1234562) -> false", 0},
    };
    for (const auto& c : cases) {
        GuardedRecord id(32, c.text);
        EXPECT_EQ(isSubscribedApp(id.get()), c.result) << c.text;
        EXPECT_STREQ(steamsim_last_call("BIsSubscribedApp"), c.line);
    }
    EXPECT_TRUE(debug_capture::take().empty());
}

// Every writer of one record under every output shape, each text the model knows; the model
// checks the result, the text cut at whole characters, and the guards.
TEST_F(AppsBadInput, EveryTextWriterUnderEveryCapacity) {
    start();
    const StepKind writers[] = {StepKind::getAppID,
                                StepKind::getAppOwner,
                                StepKind::getAppBuildId,
                                StepKind::getCurrentBetaName,
                                StepKind::getCurrentGameLanguage,
                                StepKind::getAvailableGameLanguages,
                                StepKind::getSteamUILanguage};
    for (StepKind kind : writers)
        for (int shape = 0; shape < model::kOutputShapeCount; ++shape)
            play(model::makeStep(kind, shape));
    for (StepKind kind : {StepKind::getEarliestPurchaseUnixTime, StepKind::getAppInstallDir,
                          StepKind::getLaunchQueryParam})
        for (int text = 0; text < model::textsReadBy(kind).count; ++text)
            for (int shape = 0; shape < model::kOutputShapeCount; ++shape)
                play(model::makeStep(kind, text, model::kInExactFit, shape));
    agree("after every writer");
}

// The DLC index across the whole raw range, with both records in every shape.
TEST_F(AppsBadInput, DlcIndexesAcrossTheRawRange) {
    start();
    const int32_t indexes[] = {INT_MIN, -1025, -1024, -1,   0,     1023,   1024,
                               2047,    3072,  4096,  5120, 65536, INT_MAX};
    for (int32_t raw : indexes)
        for (int first = 0; first < model::kOutputShapeCount; ++first)
            for (int second : {0, 1, 2, 3, 8, 9, 10, 12})
                play(model::makeStep(StepKind::getDLCData, raw, first, second));
    agree("after every index");
}

// Installs beyond the 16 kept: the oldest is dropped with a line, and the rest come out oldest
// first; a missing record takes nothing.
TEST_F(AppsBadInput, MoreInstallsThanAreKept) {
    start();
    for (int i = 0; i < 18; ++i)
        play(model::makeStep(StepKind::installDLC, 1, model::kInExactFit));
    play(model::makeStep(StepKind::runSteamCallbacks));
    EXPECT_EQ(takeInstalledDLC(nullptr), 0);
    for (int i = 0; i < 17; ++i)
        play(model::makeStep(StepKind::takeInstalledDLC, model::kOutCap64));
    agree("after taking every install");
}

} // namespace
