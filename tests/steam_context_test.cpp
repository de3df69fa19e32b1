// The context fill: order, version strings, the stop at the first missing interface, the
// refill after a shutdown, and the plugin's own generation for a library without
// SteamInternal_ContextInit.
#include <string>
#include <vector>

#include "tavrix/steam/steam_context.h"
#include "tavrix/steam/steam_start.h"
#include "tests/support/service_fixture.h"

namespace {

// In the order the fill must ask for them. The tests compare by position and use the index as the
// point where the fill stops, so a new interface belongs at its place in the sequence.
const char* const kVersions[] = {
    "SteamUser019",
    "SteamFriends015",
    "SteamUtils009",
    "SteamMatchMaking009",
    "SteamMatchMakingServers002",
    "STEAMUSERSTATS_INTERFACE_VERSION011",
    "STEAMAPPS_INTERFACE_VERSION008",
    "SteamNetworking005",
    "STEAMREMOTESTORAGE_INTERFACE_VERSION014",
    "STEAMSCREENSHOTS_INTERFACE_VERSION003",
    "STEAMHTTP_INTERFACE_VERSION002",
    "STEAMUNIFIEDMESSAGES_INTERFACE_VERSION001",
    "SteamController005",
    "STEAMUGC_INTERFACE_VERSION010",
    "STEAMAPPLIST_INTERFACE_VERSION001",
    "STEAMMUSIC_INTERFACE_VERSION001",
    "STEAMMUSICREMOTE_INTERFACE_VERSION001",
    "STEAMHTMLSURFACE_INTERFACE_VERSION_003",
    "STEAMINVENTORY_INTERFACE_V002",
    "STEAMVIDEO_INTERFACE_V002",
};
// One less than the 21 pointers checked below: the client pointer comes first in the context and
// isn't obtained through a logged GetISteam call.
const int kInterfaceCount = 20;

// The version strings the fill asked the client for, in order, from the stand-in's log.
std::vector<std::string> askedVersions() {
    std::vector<std::string> asked;
    for (int i = 0; i < steamsim_log_count(); ++i) {
        const std::string line = steamsim_log_line(i);
        // Compares the first seven characters, the length of "GetISte", to skip log lines of other
        // calls.
        if (line.compare(0, 7, "GetISte") != 0)
            continue;
        const size_t open = line.find('"');
        // Takes the text between the first two quotes: with quotes at 20 and 33, the length is 33
        // - 20 - 1 = 12, as in SteamUser019. Each matching line must therefore quote its version.
        asked.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
    }
    return asked;
}

// Reads the context as an array, which holds only while SteamContext starts with 21 plain pointers
// in fill order.
void* const* pointers(const SteamContext& c) {
    return reinterpret_cast<void* const*>(&c);
}

} // namespace

class SteamContextTest : public ServiceTest {};

TEST_F(SteamContextTest, FillsAllInterfacesInOrderWithTheirVersions) {
    ASSERT_TRUE(SteamAPI_Init());
    // Drops what initialization logged, so that only the fill's requests are compared.
    steamsim_log_clear();
    const SteamContext& c = steamContext();
    EXPECT_EQ(askedVersions(), std::vector<std::string>(kVersions, kVersions + kInterfaceCount));
    for (int i = 0; i < 21; ++i)
        EXPECT_NE(pointers(c)[i], nullptr) << "pointer " << i;
    EXPECT_NE(std::string(steamsim_last_call("GetISteamUtils")).find("SteamUtils009"),
              std::string::npos);
    // Fetched afresh but filled once per Steam session.
    steamContext();
    EXPECT_EQ(steamsim_call_count("GetISteamUser"), 1);
    SteamAPI_Shutdown();
}

TEST_F(SteamContextTest, StopsAtTheFirstMissingInterface) {
    for (int missing = 0; missing < kInterfaceCount; ++missing) {
        // Lifts the previous round's withholding, so exactly one interface is missing each time.
        steamsim_reset();
        steamsim_withhold_interface(kVersions[missing]);
        ASSERT_TRUE(SteamAPI_Init());
        steamsim_log_clear();
        const SteamContext& c = steamContext();
        // The refused request is logged too. With missing = 2 the fill asks for three versions,
        // and pointers 0 to 2 are set: the client, user and friends. The rest stay null.
        EXPECT_EQ(askedVersions().size(), static_cast<size_t>(missing + 1)) << kVersions[missing];
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(pointers(c)[i] != nullptr, i <= missing) << kVersions[missing] << " " << i;
        SteamAPI_Shutdown();
    }
}

TEST_F(SteamContextTest, NoClientMeansNoInterfaces) {
    // Initialization still succeeds without the client, so callers can't take it as proof that the
    // context is filled.
    steamsim_withhold_interface("SteamClient017");
    ASSERT_TRUE(SteamAPI_Init());
    const SteamContext& c = steamContext();
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(pointers(c)[i], nullptr);
    SteamAPI_Shutdown();
}

TEST_F(SteamContextTest, IsRefilledAfterShutdownAndRestart) {
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_NE(steamContext().friends, nullptr);
    SteamAPI_Shutdown();
    // Asking while Steam is down must clear the old session's pointers, not hand them out again.
    const SteamContext& stopped = steamContext();
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(pointers(stopped)[i], nullptr) << "pointer " << i;
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_NE(steamContext().userStats, nullptr);
    // One fill for each session; the call made in between, with Steam down, asked for nothing.
    EXPECT_EQ(steamsim_call_count("GetISteamUser"), 2);
    SteamAPI_Shutdown();
}

// The stand-in's library has SteamInternal_ContextInit: the first fetch settled on it.
TEST_F(SteamContextTest, UsesTheLibrarysContextInitWhereItHasOne) {
    steamContext();
    EXPECT_NE(g_steamContextInitFunction, &ownSteamContextInit);
    EXPECT_EQ(steamsim_call_count("SteamInternal_ContextInit"), 1);
}

// On the plugin's own generation: a current block stays as it is until the plugin starts Steam
// (a start it did not make moves nothing), is filled once after each start the plugin makes and
// emptied after its shutdown; what the scripts see is the same.
TEST_F(SteamContextTest, OwnGenerationMovesAtThePluginsStartsAndShutdowns) {
    const SteamContextInitFunction library = g_steamContextInitFunction;
    g_steamContextInitFunction = &ownSteamContextInit;
    steamContext(); // current from here on, with Steam down: no interfaces
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_EQ(steamContext().friends, nullptr);
    EXPECT_EQ(steamsim_call_count("GetISteamUser"), 0);
    start();
    EXPECT_NE(steamContext().friends, nullptr);
    EXPECT_NE(steamContext().userStats, nullptr);
    EXPECT_EQ(steamsim_call_count("GetISteamUser"), 1) << "filled once per start";
    EXPECT_EQ(steamsim_call_count("SteamInternal_ContextInit"), 0);
    shutdownSteam();
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(pointers(steamContext())[i], nullptr) << "pointer " << i;
    start();
    EXPECT_NE(steamContext().user, nullptr);
    EXPECT_EQ(steamsim_call_count("GetISteamUser"), 2);
    shutdownSteam();
    g_steamContextInitFunction = library;
}
