#include "tavrix/overlay/utilities.h"

#include "tavrix/steam/steam_context.h"
#include "tavrix/steam/utils010_context.h"

namespace utilities {

namespace {

const uint32_t kLargestScriptInt = (1u << 21) - 1;

} // namespace

int32_t secondsSinceAppActive() {
    ISteamUtils* utils = steamContext().utils;
    if (utils == nullptr)
        return 0;
    const uint32_t seconds = utils->GetSecondsSinceAppActive();
    return static_cast<int32_t>(seconds < kLargestScriptInt ? seconds : kLargestScriptInt);
}

bool serverRealTime(uint32_t& seconds) {
    ISteamUtils* utils = steamContext().utils;
    if (utils == nullptr)
        return false;
    seconds = utils->GetServerRealTime();
    return true;
}

const char* ipCountry() {
    ISteamUtils* utils = steamContext().utils;
    if (utils == nullptr)
        return nullptr;
    const char* country = utils->GetIPCountry();
    return country != nullptr ? country : "";
}

int32_t batteryPower() {
    ISteamUtils* utils = steamContext().utils;
    return utils != nullptr ? utils->GetCurrentBatteryPower() : -1;
}

bool runningInVR() {
    ISteamUtils* utils = steamContext().utils;
    return utils != nullptr && utils->IsSteamRunningInVR();
}

bool inBigPictureMode() {
    ISteamUtils* utils = steamContext().utils;
    return utils != nullptr && utils->IsSteamInBigPictureMode();
}

bool onSteamDeck() {
    ISteamUtils010* utils = steamUtils010();
    return utils != nullptr && utils->IsSteamRunningOnSteamDeck();
}

} // namespace utilities
