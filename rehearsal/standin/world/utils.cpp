// What Steam tells of the session and the machine: the getters of SteamUtils009 and the Steam
// Deck query of SteamUtils010, answered from the world at once.
#include <stdio.h>

#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/world.h"

namespace {

const char* boolText(bool value) {
    return value ? "true" : "false";
}

bool answerBool(SimFunction function, bool value) {
    simCount(function);
    simCallLine(function, true, "%s() -> %s", kSimFunctionNames[function], boolText(value));
    return value;
}

uint32_t answerNumber(SimFunction function, uint32_t value) {
    simCount(function);
    simCallLine(function, true, "%s() -> %u", kSimFunctionNames[function],
                static_cast<unsigned>(value));
    return value;
}

} // namespace

namespace sim_utils009 {

uint32_t SIM_SLOT GetSecondsSinceAppActive(SimSelf) {
    return answerNumber(SIM_GetSecondsSinceAppActive, g_simConfig.secondsSinceAppActive);
}

uint32_t SIM_SLOT GetServerRealTime(SimSelf) {
    return answerNumber(SIM_GetServerRealTime, g_simConfig.serverRealTime);
}

const char* SIM_SLOT GetIPCountry(SimSelf) {
    simCount(SIM_GetIPCountry);
    simCallLine(SIM_GetIPCountry, true, "GetIPCountry() -> \"%s\"", g_simConfig.ipCountry);
    return g_simConfig.ipCountry;
}

uint8_t SIM_SLOT GetCurrentBatteryPower(SimSelf) {
    return static_cast<uint8_t>(answerNumber(SIM_GetCurrentBatteryPower, g_simConfig.batteryPower));
}

bool SIM_SLOT IsSteamRunningInVR(SimSelf) {
    return answerBool(SIM_IsSteamRunningInVR, g_simConfig.runningInVR);
}

bool SIM_SLOT IsSteamInBigPictureMode(SimSelf) {
    return answerBool(SIM_IsSteamInBigPictureMode, g_simConfig.bigPicture);
}

} // namespace sim_utils009

namespace sim_utils010 {

AppId_t SIM_SLOT GetAppID(SimSelf) {
    return g_simConfig.appId;
}

bool SIM_SLOT IsSteamRunningOnSteamDeck(SimSelf) {
    return answerBool(SIM_IsSteamRunningOnSteamDeck, g_simConfig.steamDeck);
}

} // namespace sim_utils010

// ---- control API ----

void STEAMSIM_API steamsim_set_machine(int steamDeck, int runningInVR, int bigPicture,
                                       int batteryPower) {
    g_simConfig.steamDeck = steamDeck != 0;
    g_simConfig.runningInVR = runningInVR != 0;
    g_simConfig.bigPicture = bigPicture != 0;
    g_simConfig.batteryPower = static_cast<uint8_t>(batteryPower);
}

void STEAMSIM_API steamsim_set_country(const char* code) {
    snprintf(g_simConfig.ipCountry, sizeof(g_simConfig.ipCountry), "%s",
             code != nullptr ? code : "");
}

void STEAMSIM_API steamsim_set_times(uint32_t serverRealTime, uint32_t secondsSinceAppActive) {
    g_simConfig.serverRealTime = serverRealTime;
    g_simConfig.secondsSinceAppActive = secondsSinceAppActive;
}
