// ISteamUser, ISteamFriends and ISteamUtils: who the player is, and other users' names.
//
// Guarantees: the player's persona name is always known; another configured user's name is
// known from the start (delay 0) or once its delay has run out after RequestUserInformation
// asked for it; until then, and for unknown users, GetFriendPersonaName gives "". A nickname
// is null when none is set. GetSteamID (on Windows) writes only through a pointer into the
// calling thread's stack. Nothing here allocates.
#include <inttypes.h>
#include <string.h>

#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/thread_stack.h"
#include "rehearsal/standin/world/world.h"
#include "tavrix/steam/steam_api.h"

namespace {

const char* boolText(bool value) {
    return value ? "true" : "false";
}

const int32_t kImmediateFriends = 0x04; // EFriendFlags: the player's own friends

} // namespace

namespace sim_user019 {

bool SIM_SLOT BLoggedOn(SimSelf) {
    simCount(SIM_BLoggedOn);
    const bool loggedOn = g_simConfig.loggedOn;
    simCallLine(SIM_BLoggedOn, true, "BLoggedOn() -> %s", boolText(loggedOn));
    return loggedOn;
}

#if defined(_WIN32)
CSteamID* SIM_SLOT GetSteamID(SimSelf, CSteamID* result) {
    simCount(SIM_GetSteamID);
    const CSteamID id = g_simConfig.playerId;
    if (!simOnThreadStack(result, sizeof(CSteamID))) {
        simCallLine(SIM_GetSteamID, true, "GetSteamID(result=%p) -> not written", result);
        simViolation("GetSteamID: the result pointer %p is not on the calling thread's stack (a "
                     "caller that declares the method as returning the ID by value passes none)",
                     static_cast<void*>(result));
        return result;
    }
    memcpy(result, &id, sizeof(id));
    simCallLine(SIM_GetSteamID, true, "GetSteamID() -> %" PRIu64, id);
    return result;
}
#else
uint64_t SIM_SLOT GetSteamID(SimSelf) {
    simCount(SIM_GetSteamID);
    const CSteamID id = g_simConfig.playerId;
    simCallLine(SIM_GetSteamID, true, "GetSteamID() -> %" PRIu64, id);
    return id;
}
#endif

} // namespace sim_user019

namespace sim_friends015 {

const char* SIM_SLOT GetPersonaName(SimSelf) {
    simCount(SIM_GetPersonaName);
    const char* name = g_simConfig.playerName;
    simCallLine(SIM_GetPersonaName, true, "GetPersonaName() -> \"%s\"", name);
    return name;
}

const char* SIM_SLOT GetFriendPersonaName(SimSelf, uint64_t user) {
    simCount(SIM_GetFriendPersonaName);
    const char* name = "";
    if (user == g_simConfig.playerId) {
        name = g_simConfig.playerName;
    } else if (const SimUser* u = simFindUser(user)) {
        if (simNameKnown(*u))
            name = u->personaName;
    }
    simCallLine(SIM_GetFriendPersonaName, true, "GetFriendPersonaName(%" PRIu64 ") -> \"%s\"", user,
                name);
    return name;
}

const char* SIM_SLOT GetPlayerNickname(SimSelf, uint64_t user) {
    simCount(SIM_GetPlayerNickname);
    const SimUser* u = simFindUser(user);
    const char* nickname = u != nullptr ? u->nickname : nullptr;
    if (nickname != nullptr)
        simCallLine(SIM_GetPlayerNickname, true, "GetPlayerNickname(%" PRIu64 ") -> \"%s\"", user,
                    nickname);
    else
        simCallLine(SIM_GetPlayerNickname, true, "GetPlayerNickname(%" PRIu64 ") -> null", user);
    return nickname;
}

// Immediate friends only (flag 4), in the order the world added them; any other flag counts none.
int32_t SIM_SLOT GetFriendCount(SimSelf, int32_t flags) {
    simCount(SIM_GetFriendCount);
    const int32_t count = (flags & kImmediateFriends) != 0 ? simFriendCount() : 0;
    simCallLine(SIM_GetFriendCount, true, "GetFriendCount(flags=%d) -> %d", static_cast<int>(flags),
                static_cast<int>(count));
    return count;
}

namespace {

uint64_t friendAt(int32_t index, int32_t flags) {
    const SimUser* user = (flags & kImmediateFriends) != 0 ? simFriendAt(index) : nullptr;
    const uint64_t id = user != nullptr ? user->steamId : 0;
    simCallLine(SIM_GetFriendByIndex, true, "GetFriendByIndex(%d, flags=%d) -> %" PRIu64,
                static_cast<int>(index), static_cast<int>(flags), id);
    return id;
}

} // namespace

// In each platform's form of a class result, as GetSteamID; ID 0 for an index that names no
// friend.
#if defined(_WIN32)
CSteamID* SIM_SLOT GetFriendByIndex(SimSelf, CSteamID* result, int32_t index, int32_t flags) {
    simCount(SIM_GetFriendByIndex);
    if (!simOnThreadStack(result, sizeof(CSteamID))) {
        simViolation("GetFriendByIndex: the result pointer %p is not on the calling thread's "
                     "stack (a caller that declares the method as returning the ID by value "
                     "passes none)",
                     static_cast<void*>(result));
        return result;
    }
    const uint64_t id = friendAt(index, flags);
    memcpy(result, &id, sizeof(id));
    return result;
}
#else
uint64_t SIM_SLOT GetFriendByIndex(SimSelf, int32_t index, int32_t flags) {
    simCount(SIM_GetFriendByIndex);
    return friendAt(index, flags);
}
#endif

// A request for a user nobody configured is sent too, and nothing ever arrives for it.
bool SIM_SLOT RequestUserInformation(SimSelf, uint64_t user, bool requireNameOnly) {
    simCount(SIM_RequestUserInformation);
    bool sent = true;
    if (user == g_simConfig.playerId) {
        sent = false;
    } else if (SimUser* u = simFindUser(user)) {
        if (simNameKnown(*u)) {
            sent = false;
        } else if (!u->requested) {
            u->requested = true;
            u->requestFrame = simFrame();
        }
    }
    simCallLine(SIM_RequestUserInformation, true,
                "RequestUserInformation(%" PRIu64 ", nameOnly=%d) -> %s", user,
                requireNameOnly ? 1 : 0, boolText(sent));
    return sent;
}

} // namespace sim_friends015

namespace sim_utils009 {

AppId_t SIM_SLOT GetAppID(SimSelf) {
    simCount(SIM_GetAppID);
    const AppId_t app = g_simConfig.appId;
    simCallLine(SIM_GetAppID, true, "GetAppID() -> %u", static_cast<unsigned>(app));
    return app;
}

} // namespace sim_utils009
