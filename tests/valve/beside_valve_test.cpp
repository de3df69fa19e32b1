// The plugin beside each of Valve's real libsteam_api.so with no Steam client at all, as on a
// machine without Steam: it loads, binds, fails to start cleanly and says why, and every
// service export gives its "no service" result. And the binding objects against Valve's own
// registration: the library sets and clears our flags byte and writes our ID field as we lay
// them out. run_beside_valve.cmake runs this once per library, with that library first on the
// library path and HOME pointed at an empty scratch folder, so no Steam installation counts.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>
#include <string.h>

#include <new>
#include <string>

#include "rehearsal/loader/plugin_host.h"
#include "tavrix/exports/export_table.h"
#include "tavrix/steam/steam_callback.h"
#include "tests/support/engine_values.h"

namespace {

// The library this run is about, as the driver names it.
std::string expectedLibrary() {
    const char* path = getenv("TAVRIX_VALVE_LIBRARY");
    return path != nullptr ? path : "";
}

// The file the process took SteamAPI_RegisterCallback from.
std::string loadedLibrary() {
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&SteamAPI_RegisterCallback), &info) == 0 ||
        info.dli_fname == nullptr)
        return "";
    char resolved[4096];
    return realpath(info.dli_fname, resolved) != nullptr ? resolved : info.dli_fname;
}

bool hasNewerStart() {
    return dlsym(RTLD_DEFAULT, "SteamInternal_SteamAPI_Init") != nullptr;
}

struct Owner {
    int calls = 0;
    void onStats(UserStatsReceived_t*) { ++calls; }
    void onFind(LeaderboardFindResult_t*, bool) { ++calls; }
};

// The header fields as the library sees them, read from the object's bytes: the flags byte
// after the table pointer, the ID at the next 4-byte boundary (8 and 12 in a 64-bit build).
struct Header {
    uint8_t flags;
    int32_t id;
};
__attribute__((noinline)) Header headerOf(const void* object) {
    const size_t flagsAt = sizeof(void*);
    const size_t idAt = sizeof(void*) + 4;
    // Read as raw bytes also after the object's end (the storage outlives it).
    const volatile unsigned char* bytes = static_cast<const volatile unsigned char*>(object);
    unsigned char id[sizeof(int32_t)];
    for (size_t i = 0; i < sizeof(id); ++i)
        id[i] = bytes[idAt + i];
    Header h;
    h.flags = bytes[flagsAt];
    memcpy(&h.id, id, sizeof(h.id));
    return h;
}

} // namespace

TEST(BesideValve, RunsAgainstValvesLibrary) {
    ASSERT_FALSE(expectedLibrary().empty()) << "TAVRIX_VALVE_LIBRARY names the library";
    char resolved[4096];
    ASSERT_NE(realpath(expectedLibrary().c_str(), resolved), nullptr) << expectedLibrary();
    EXPECT_EQ(loadedLibrary(), std::string(resolved));
}

TEST(BesideValve, ThePluginLoadsAndFailsToStartCleanly) {
    PluginHost host;
    std::string error;
    ASSERT_TRUE(host.load(PluginHost::defaultPluginPath(), error)) << error;
    EXPECT_EQ(host.bind(), 630);
    GuardedRecord reason(1024, "stale");
    EXPECT_EQ(host.call("getSteamInitError", reason.get()), 0);
    EXPECT_EQ(reason.text(), "");

    EXPECT_EQ(host.call("initSteam"), 0);
    EXPECT_EQ(host.call("getSteamInitError", reason.get()), kEngineTrue);
    EXPECT_NE(reason.text(), "");
    if (hasNewerStart())
        EXPECT_EQ(reason.text().find("Failed to load module"), 0u) << reason.text();
    else
        EXPECT_NE(reason.text().find("steam_appid.txt"), std::string::npos) << reason.text();
    EXPECT_TRUE(reason.intact());

    // Every export of a service gives its row's "no service" result, and a record it was
    // handed stays as it was.
    for (const ScriptExport& e : kScriptExports) {
        if (e.service == script_export::Service::Lifecycle)
            continue;
        GuardedRecord record(64, "kept");
        ExportArgument args[script_export::kMaxArguments];
        for (int i = 0; i < e.arguments.count; ++i)
            args[i] = {num(1), record.get()};
        const EngineNumber result = host.call(e, args);
        if (e.noService != script_export::kNothing) {
            EXPECT_EQ(result, static_cast<EngineNumber>(e.noService * 1024)) << e.name;
        }
        EXPECT_EQ(record.text(), "kept") << e.name;
        EXPECT_TRUE(record.intact()) << e.name;
    }
    GuardedRecord name(64, "kept");
    EXPECT_EQ(host.call("getPlayerName", name.get()), 0);
    EXPECT_EQ(name.text(), "");
    host.call("runSteamCallbacks");
    host.call("shutdownSteam");
    host.call("runSteamCallbacks");
    EXPECT_EQ(host.stackFaults(), 0) << host.lastStackFault();
}

// Registering sets bit 0 and writes the ID; destroying the callback unregisters it, which
// clears bit 0 and leaves the ID.
TEST(BesideValve, ACallbacksFlagsAndIdAreWrittenAsOurs) {
    Owner owner;
    typedef CCallback<Owner, UserStatsReceived_t> Callback;
    alignas(Callback) static unsigned char storage[sizeof(Callback)];
    Callback* callback = new (storage) Callback(&owner, &Owner::onStats);
    EXPECT_TRUE(callback->base()->isRegistered());
    EXPECT_EQ(callback->base()->callbackId(), UserStatsReceived_t::k_iCallback);
    EXPECT_EQ(headerOf(storage).flags, 1);
    callback->~Callback();
    EXPECT_EQ(headerOf(storage).flags, 0);
    EXPECT_EQ(headerOf(storage).id, UserStatsReceived_t::k_iCallback);
    EXPECT_EQ(owner.calls, 0);
}

// Arming and re-arming a call result registers it with each call in turn; the library touches
// none of its fields, so the ID is still the payload's and the pending call is ours.
TEST(BesideValve, ACallResultKeepsItsFieldsAsOurs) {
    Owner owner;
    CCallResult<Owner, LeaderboardFindResult_t> result;
    result.Set(1234, &owner, &Owner::onFind);
    EXPECT_EQ(headerOf(result.base()).flags, 0);
    EXPECT_EQ(result.base()->callbackId(), LeaderboardFindResult_t::k_iCallback);
    EXPECT_EQ(result.pendingCall(), 1234u);
    result.Set(5678, &owner, &Owner::onFind);
    EXPECT_EQ(headerOf(result.base()).flags, 0);
    EXPECT_EQ(result.base()->callbackId(), LeaderboardFindResult_t::k_iCallback);
    EXPECT_EQ(result.pendingCall(), 5678u);
    result.Set(0, &owner, &Owner::onFind);
    EXPECT_FALSE(result.IsActive());
    EXPECT_EQ(owner.calls, 0);
}
