// What Steam tells of the session and the machine: time, country, battery, VR, Big Picture and
// the Steam Deck.
//
// Each asks Steam's utils interface at the call (the Steam Deck query SteamUtils010, on its
// own) and answers as "unknown" without it: false, a null text, battery -1. Inline: each is a
// reader a game may call every frame, and costs what its Steam call costs.
#pragma once

#include <stdint.h>

#include "tavrix/steam/steam_context.h"
#include "tavrix/steam/utils010_context.h"

namespace utilities {

const uint32_t kLargestScriptInt = (1u << 21) - 1;

// At most 2,097,151 (about 24 days): the largest whole number a script can be given.
inline int32_t secondsSinceAppActive() {
    ISteamUtils* utils = steamContext().utils;
    if (utils == nullptr)
        return 0;
    const uint32_t seconds = utils->GetSecondsSinceAppActive();
    return static_cast<int32_t>(seconds < kLargestScriptInt ? seconds : kLargestScriptInt);
}

inline bool serverRealTime(uint32_t& seconds) {
    ISteamUtils* utils = steamContext().utils;
    if (utils == nullptr)
        return false;
    seconds = utils->GetServerRealTime();
    return true;
}

inline const char* ipCountry() {
    ISteamUtils* utils = steamContext().utils;
    if (utils == nullptr)
        return nullptr;
    const char* country = utils->GetIPCountry();
    return country != nullptr ? country : "";
}

// 0 to 100 percent, 255 on mains power, -1 without Steam.
inline int32_t batteryPower() {
    ISteamUtils* utils = steamContext().utils;
    return utils != nullptr ? utils->GetCurrentBatteryPower() : -1;
}

inline bool runningInVR() {
    ISteamUtils* utils = steamContext().utils;
    return utils != nullptr && utils->IsSteamRunningInVR();
}

inline bool inBigPictureMode() {
    ISteamUtils* utils = steamContext().utils;
    return utils != nullptr && utils->IsSteamInBigPictureMode();
}

inline bool onSteamDeck() {
    ISteamUtils010* utils = steamUtils010();
    return utils != nullptr && utils->IsSteamRunningOnSteamDeck();
}

} // namespace utilities
