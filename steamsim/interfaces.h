// The interface objects the client hands out; each is one static object for the library's life.
#pragma once

#include "steam/steam_api.h"

ISteamUser* simSteamUser();
ISteamFriends* simSteamFriends();
ISteamUtils* simSteamUtils();
ISteamUserStats* simSteamUserStats();
