// Starting and stopping Steam, pumping its callbacks, and who the player is.
#include <new>

#include "tavrix/apps/apps.h"
#include "tavrix/cloud/cloud.h"
#include "tavrix/engine/decimal_text.h"
#include "tavrix/exports/exports.h"
#include "tavrix/exports/guard.h"
#include "tavrix/leaderboard/leaderboard.h"
#include "tavrix/overlay/overlay.h"
#include "tavrix/stats/achievements.h"
#include "tavrix/steam/steam_context.h"
#include "tavrix/steam/steam_start.h"

Leaderboard* g_leaderboard = nullptr;
Achivements* g_achievements = nullptr;
Apps* g_apps = nullptr;
Overlay* g_overlay = nullptr;
Cloud* g_cloud = nullptr;

// A repeated successful start keeps the services (and their registrations) and asks again for
// the stats the new connection has not delivered. A service that could not be allocated is
// created by a later call; until every service exists the result is 0. The services are
// created in order: leaderboard, achievements, apps, overlay, cloud.
EngineNumber initSteam() {
    if (!startSteam())
        return kEngineFalse;
    if (g_leaderboard == nullptr)
        g_leaderboard = new (std::nothrow) Leaderboard();
    if (g_leaderboard == nullptr)
        return kEngineFalse;
    if (g_achievements != nullptr)
        g_achievements->requestStats();
    else
        g_achievements = new (std::nothrow) Achivements();
    if (g_achievements == nullptr)
        return kEngineFalse;
    if (g_apps == nullptr)
        g_apps = new (std::nothrow) Apps();
    if (g_apps == nullptr)
        return kEngineFalse;
    if (g_overlay == nullptr)
        g_overlay = new (std::nothrow) Overlay();
    if (g_overlay == nullptr)
        return kEngineFalse;
    if (g_cloud == nullptr)
        g_cloud = new (std::nothrow) Cloud();
    return engineFromBool(g_cloud != nullptr);
}

// Steam never answers a request dropped here: each one still under way reads -1 from now on.
// It posts nothing more to a stopped game either: an open overlay counts as closed.
EngineNumber shutdownSteam() {
    if (g_leaderboard != nullptr)
        g_leaderboard->failRequestsInFlight();
    if (g_achievements != nullptr)
        g_achievements->failRequestsInFlight();
    if (g_cloud != nullptr)
        g_cloud->failRequestsInFlight();
    stopSteam();
    if (g_overlay != nullptr)
        g_overlay->steamStopped();
    return kNoResult;
}

EngineNumber runSteamCallbacks() {
    SteamAPI_RunCallbacks();
    return kNoResult;
}

// Without a friends interface no name can be had: an empty name and 0.
EngineNumber getPlayerName(EngineString* name) {
    return withRecord<row::getPlayerName>(name, [name]() {
        ISteamFriends* friends = steamContext().friends;
        engineStringWrite(name, friends != nullptr ? friends->GetPersonaName() : "");
        return engineFromBool(friends != nullptr);
    });
}

// Without Steam's user interface no ID can be had: an empty text and 0.
EngineNumber getPlayerSteamID(EngineString* id) {
    return withRecord<row::getPlayerSteamID>(id, [id]() -> EngineNumber {
        ISteamUser* user = steamContext().user;
        if (user == nullptr) {
            engineStringWrite(id, "");
            return kEngineFalse;
        }
        const CSteamID player = steamUserId(*user);
        char buffer[24];
        engineStringWrite(id, decimalText(player, buffer + sizeof(buffer) - 1));
        return kEngineTrue;
    });
}

// The reason is written even when it is empty, so that a stale text never stays in the record.
EngineNumber getSteamInitError(EngineString* text) {
    return withRecord<row::getSteamInitError>(text, [text]() {
        const char* reason = steamStartError();
        engineStringWrite(text, reason);
        return engineFromBool(reason[0] != '\0');
    });
}

TAVRIX_CHECK_EXPORT_TYPES()
