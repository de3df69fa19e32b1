// Starting Steam with either form of the library, and what getSteamInitError tells a script.
// The same tests run against the older stand-in (SteamAPI_Init) and the newer one (SDK 1.58 and
// later: SteamInternal_SteamAPI_Init with a result code and a message).
#include <string>

#include "tests/support/service_fixture.h"

namespace {

bool newer() {
    return steamsim_newer_init() != 0;
}

// What the plugin says when the library gives no reason: the usual causes, by name.
void expectUsualCauses(const std::string& text) {
    for (const char* cause : {"Steam client is not running", "steam_appid.txt", "does not own"})
        EXPECT_NE(text.find(cause), std::string::npos) << text;
}

} // namespace

class InitTest : public ServiceTest {};

TEST_F(InitTest, AsksTheLibrarysOwnStartRoutine) {
    start();
    if (newer()) {
        EXPECT_EQ(steamsim_call_count("SteamInternal_SteamAPI_Init"), 1);
        // No version list: nothing is checked, as the older routine did.
        EXPECT_EQ(std::string(steamsim_last_call("SteamInternal_SteamAPI_Init")),
                  "SteamInternal_SteamAPI_Init(null, message) -> 0 \"\"");
        EXPECT_EQ(steamsim_call_count("SteamAPI_InitFlat"), 0);
    } else {
        EXPECT_EQ(steamsim_call_count("SteamAPI_Init"), 1);
    }
}

TEST_F(InitTest, EachFailureIsReportedWithItsReason) {
    const char* const kNoClient =
        "Cannot create IPC pipe to Steam client process.  Steam is probably not running.";
    const struct {
        int result;
        const char* message; // null: the failure's usual reason
        const char* newerText;
    } cases[] = {
        {STEAMSIM_INIT_NO_CLIENT, nullptr, kNoClient},
        {STEAMSIM_INIT_FAILED, "Failed to load module 'steamclient.so'",
         "Failed to load module 'steamclient.so'"},
        {STEAMSIM_INIT_FAILED, nullptr, "No appID found"},
        {STEAMSIM_INIT_NO_INTERFACE, nullptr, "No SteamUser023"},
    };
    for (const auto& c : cases) {
        steamsim_set_init_failure(c.result, c.message);
        EXPECT_EQ(initSteam(), kEngineFalse) << c.result;
        EXPECT_EQ(g_leaderboard, nullptr);
        GuardedRecord text(1024, "stale");
        EXPECT_EQ(getSteamInitError(text.get()), kEngineTrue) << c.result;
        if (newer())
            EXPECT_EQ(text.text().find(c.newerText), 0u) << text.text();
        else
            expectUsualCauses(text.text());
        EXPECT_TRUE(text.intact());
    }
    // initSteam writes nothing to the debug output.
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(InitTest, ASuccessfulStartClearsTheReason) {
    steamsim_set_available(0);
    EXPECT_EQ(initSteam(), kEngineFalse);
    steamsim_set_available(1);
    start();
    GuardedRecord text(64, "stale");
    EXPECT_EQ(getSteamInitError(text.get()), kEngineFalse);
    EXPECT_EQ(text.text(), "");
    EXPECT_TRUE(text.intact());
    // A later failed start (the services stay) has its reason again.
    shutdownSteam();
    steamsim_set_available(0);
    EXPECT_EQ(initSteam(), kEngineFalse);
    EXPECT_EQ(getSteamInitError(text.get()), kEngineTrue);
    EXPECT_NE(text.text(), "");
}

TEST_F(InitTest, TheReasonKeepsTheCapacityRule) {
    // The library writes at most 1023 characters and a NUL, whatever the reason's length.
    const std::string longReason = "Steam " + std::string(1500, 'x');
    steamsim_set_init_failure(STEAMSIM_INIT_FAILED, longReason.c_str());
    EXPECT_EQ(initSteam(), kEngineFalse);
    GuardedRecord full(2048);
    EXPECT_EQ(getSteamInitError(full.get()), kEngineTrue);
    if (newer())
        EXPECT_EQ(full.text(), longReason.substr(0, 1023));
    else
        expectUsualCauses(full.text());
    for (uint32_t capacity : {1u, 2u, 7u, 64u}) {
        GuardedRecord cut(capacity, "old");
        EXPECT_EQ(getSteamInitError(cut.get()), kEngineTrue);
        EXPECT_EQ(cut.text(), full.text().substr(0, capacity - 1)) << capacity;
        EXPECT_TRUE(cut.intact());
    }
    EngineString noBuffer = {{0, 0, 0}, nullptr, 16};
    EXPECT_EQ(getSteamInitError(nullptr), kEngineFalse);
    EXPECT_EQ(getSteamInitError(&noBuffer), kEngineFalse);
}
