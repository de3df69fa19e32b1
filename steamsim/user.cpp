// ISteamUser, ISteamFriends and ISteamUtils: who the player is, and other users' names.
//
// Guarantees: the player's persona name is always known; another configured user's name is
// known from the start (delay 0) or once its delay has run out after RequestUserInformation
// asked for it; until then, and for unknown users, GetFriendPersonaName gives "". A nickname
// is null when none is set. Nothing here allocates.
#include <inttypes.h>

#include "steam/steam_api.h"
#include "steamsim/answers.h"
#include "steamsim/interfaces.h"
#include "steamsim/log.h"
#include "steamsim/world.h"

namespace {

const char* boolText(bool value) {
    return value ? "true" : "false";
}

class UserInterface final : public ISteamUser {
  public:
    bool BLoggedOn() override {
        simCount(SIM_BLoggedOn);
        const bool loggedOn = g_simConfig.loggedOn;
        simCallLine(SIM_BLoggedOn, true, "BLoggedOn() -> %s", boolText(loggedOn));
        return loggedOn;
    }
    CSteamID GetSteamID() override {
        simCount(SIM_GetSteamID);
        const CSteamID id = g_simConfig.playerId;
        simCallLine(SIM_GetSteamID, true, "GetSteamID() -> %" PRIu64, id);
        return id;
    }
};

class FriendsInterface final : public ISteamFriends {
  public:
    const char* GetPersonaName() override {
        simCount(SIM_GetPersonaName);
        const char* name = g_simConfig.playerName;
        simCallLine(SIM_GetPersonaName, true, "GetPersonaName() -> \"%s\"", name);
        return name;
    }
    const char* GetFriendPersonaName(CSteamID user) override {
        simCount(SIM_GetFriendPersonaName);
        const char* name = "";
        if (user == g_simConfig.playerId) {
            name = g_simConfig.playerName;
        } else if (const SimUser* u = simFindUser(user)) {
            if (simNameKnown(*u))
                name = u->personaName;
        }
        simCallLine(SIM_GetFriendPersonaName, true, "GetFriendPersonaName(%" PRIu64 ") -> \"%s\"",
                    user, name);
        return name;
    }
    const char* GetPlayerNickname(CSteamID user) override {
        simCount(SIM_GetPlayerNickname);
        const SimUser* u = simFindUser(user);
        const char* nickname = u != nullptr ? u->nickname : nullptr;
        if (nickname != nullptr)
            simCallLine(SIM_GetPlayerNickname, true, "GetPlayerNickname(%" PRIu64 ") -> \"%s\"",
                        user, nickname);
        else
            simCallLine(SIM_GetPlayerNickname, true, "GetPlayerNickname(%" PRIu64 ") -> null",
                        user);
        return nickname;
    }
    // A request for a user nobody configured is sent too, and nothing ever arrives for it.
    bool RequestUserInformation(CSteamID user, bool requireNameOnly) override {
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
};

class UtilsInterface final : public ISteamUtils {
  public:
    AppId_t GetAppID() override {
        simCount(SIM_GetAppID);
        const AppId_t app = g_simConfig.appId;
        simCallLine(SIM_GetAppID, true, "GetAppID() -> %u", static_cast<unsigned>(app));
        return app;
    }
};

UserInterface g_user;
FriendsInterface g_friends;
UtilsInterface g_utils;

} // namespace

ISteamUser* simSteamUser() {
    return &g_user;
}
ISteamFriends* simSteamFriends() {
    return &g_friends;
}
ISteamUtils* simSteamUtils() {
    return &g_utils;
}
