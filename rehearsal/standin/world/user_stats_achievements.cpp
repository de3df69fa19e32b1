// ISteamUserStats: the player's stats and achievements in the world (world_stats.h), and the two
// global figures, the number of players and the achievement percentages.
//
// Guarantees:
// - GetStat and SetStat act on the world's stat of that name and kind at once; a name not
//   defined, or of the other kind, fails and changes nothing. ClearAchievement locks a defined
//   achievement and fails for any other name; GetAchievement, the display attributes and the
//   percent read the world's definition ("" for an attribute of a name not defined, or a key
//   other than "name", "desc" and "hidden"). IndicateAchievementProgress succeeds only for a
//   defined, still locked achievement with current below max, and then queues its
//   achievement-stored answer for the next frame.
// - GetNumberOfCurrentPlayers and RequestGlobalAchievementPercentages answer like the other
//   requests, made at request time: call-zero, no-answer and io-failure as there; not-found
//   answers success 0 (players) or result 2 (percentages), and so does a logged-off player's
//   request, flagged as an I/O failure.
// - Nothing here allocates.
#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/steam_api_face/registry.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/world.h"
#include "rehearsal/standin/world/world_stats.h"
#include "tavrix/steam/steam_api.h"

namespace {

const char* boolText(bool value) {
    return value ? "true" : "false";
}

const char* shown(const char* text) {
    return text != nullptr ? text : "(null)";
}

// A stat of the kind asked for, else null.
SimStat* statOfKind(const char* name, bool isFloat) {
    SimStat* stat = simFindStat(name);
    return stat != nullptr && stat->isFloat == isFloat ? stat : nullptr;
}

// A call for a request of `kind` and its answer, made now, as the kind's fault says.
// `failed` is the answer for not-found, and logged off (flagged as an I/O failure).
SteamAPICall_t answerRequest(int kind, int callbackId, const void* answer, const void* failed,
                             int size) {
    const int fault = simFault(kind);
    if (fault == STEAMSIM_FAULT_CALL_ZERO)
        return 0;
    const SteamAPICall_t call = simIssueCall();
    const bool offline = simLoggedOff();
    if (fault != STEAMSIM_FAULT_NO_ANSWER)
        simQueueCallResult(call, call, callbackId,
                           fault == STEAMSIM_FAULT_NOT_FOUND || offline ? failed : answer, size,
                           fault == STEAMSIM_FAULT_IO_FAILURE || offline, false, simDelay(kind));
    return call;
}

} // namespace

namespace sim_user_stats011 {

bool SIM_SLOT GetStatFloat(SimSelf, const char* name, float* value) {
    simCount(SIM_GetStatFloat);
    const SimStat* stat = statOfKind(name, true);
    const bool ok = stat != nullptr && value != nullptr;
    if (ok)
        *value = stat->floatValue;
    simCallLine(SIM_GetStatFloat, true, "GetStatFloat(\"%s\") -> %s (%.9g)", shown(name),
                boolText(ok), ok ? static_cast<double>(stat->floatValue) : 0.0);
    return ok;
}

bool SIM_SLOT GetStatInt32(SimSelf, const char* name, int32_t* value) {
    simCount(SIM_GetStatInt32);
    const SimStat* stat = statOfKind(name, false);
    const bool ok = stat != nullptr && value != nullptr;
    if (ok)
        *value = stat->intValue;
    simCallLine(SIM_GetStatInt32, true, "GetStatInt32(\"%s\") -> %s (%d)", shown(name),
                boolText(ok), ok ? static_cast<int>(stat->intValue) : 0);
    return ok;
}

bool SIM_SLOT SetStatFloat(SimSelf, const char* name, float value) {
    simCount(SIM_SetStatFloat);
    SimStat* stat = statOfKind(name, true);
    if (stat != nullptr)
        stat->floatValue = value;
    simCallLine(SIM_SetStatFloat, true, "SetStatFloat(\"%s\", %.9g) -> %s", shown(name),
                static_cast<double>(value), boolText(stat != nullptr));
    return stat != nullptr;
}

bool SIM_SLOT SetStatInt32(SimSelf, const char* name, int32_t value) {
    simCount(SIM_SetStatInt32);
    SimStat* stat = statOfKind(name, false);
    if (stat != nullptr)
        stat->intValue = value;
    simCallLine(SIM_SetStatInt32, true, "SetStatInt32(\"%s\", %d) -> %s", shown(name),
                static_cast<int>(value), boolText(stat != nullptr));
    return stat != nullptr;
}

bool SIM_SLOT GetAchievement(SimSelf, const char* name, bool* achieved) {
    simCount(SIM_GetAchievement);
    const SimAchievement* a = simFindAchievement(name);
    const bool ok = a != nullptr && achieved != nullptr;
    if (ok)
        *achieved = a->unlocked;
    simCallLine(SIM_GetAchievement, true, "GetAchievement(\"%s\") -> %s%s", shown(name),
                boolText(ok),
                !ok           ? ""
                : a->unlocked ? " (unlocked)"
                              : " (locked)");
    return ok;
}

bool SIM_SLOT ClearAchievement(SimSelf, const char* name) {
    simCount(SIM_ClearAchievement);
    SimAchievement* a = simFindAchievement(name);
    if (a != nullptr)
        a->unlocked = false;
    simCallLine(SIM_ClearAchievement, true, "ClearAchievement(\"%s\") -> %s", shown(name),
                boolText(a != nullptr));
    return a != nullptr;
}

const char* SIM_SLOT GetAchievementDisplayAttribute(SimSelf, const char* name, const char* key) {
    simCount(SIM_GetAchievementDisplayAttribute);
    const SimAchievement* a = simFindAchievement(name);
    const char* text = "";
    if (a != nullptr && key != nullptr) {
        if (strcmp(key, "name") == 0)
            text = a->displayName;
        else if (strcmp(key, "desc") == 0)
            text = a->description;
        else if (strcmp(key, "hidden") == 0)
            text = a->hidden ? "1" : "0";
    }
    simCallLine(SIM_GetAchievementDisplayAttribute, true,
                "GetAchievementDisplayAttribute(\"%s\", \"%s\") -> \"%s\"", shown(name), shown(key),
                text);
    return text;
}

bool SIM_SLOT IndicateAchievementProgress(SimSelf, const char* name, uint32_t current,
                                          uint32_t max) {
    simCount(SIM_IndicateAchievementProgress);
    const SimAchievement* a = simFindAchievement(name);
    const bool ok = a != nullptr && !a->unlocked && current < max;
    if (ok) {
        UserAchievementStored_t progress;
        memset(&progress, 0, sizeof(progress));
        progress.gameID = g_simConfig.appId;
        snprintf(progress.achievementName, sizeof(progress.achievementName), "%s", name);
        progress.curProgress = current;
        progress.maxProgress = max;
        simQueueCallback(UserAchievementStored_t::k_iCallback, &progress, sizeof(progress), 0);
    }
    simCallLine(SIM_IndicateAchievementProgress, true,
                "IndicateAchievementProgress(\"%s\", %" PRIu32 ", %" PRIu32 ") -> %s", shown(name),
                current, max, boolText(ok));
    return ok;
}

uint32_t SIM_SLOT GetNumAchievements(SimSelf) {
    simCount(SIM_GetNumAchievements);
    const uint32_t count = static_cast<uint32_t>(simAchievementCount());
    simCallLine(SIM_GetNumAchievements, true, "GetNumAchievements() -> %" PRIu32, count);
    return count;
}

const char* SIM_SLOT GetAchievementName(SimSelf, uint32_t index) {
    simCount(SIM_GetAchievementName);
    const SimAchievement* a =
        index <= INT32_MAX ? simAchievementAt(static_cast<int>(index)) : nullptr;
    const char* name = a != nullptr ? a->apiName : nullptr;
    simCallLine(SIM_GetAchievementName, true, "GetAchievementName(%" PRIu32 ") -> %s%s%s", index,
                name != nullptr ? "\"" : "", name != nullptr ? name : "null",
                name != nullptr ? "\"" : "");
    return name;
}

uint64_t SIM_SLOT GetNumberOfCurrentPlayers(SimSelf) {
    simCount(SIM_GetNumberOfCurrentPlayers);
    NumberOfCurrentPlayers_t answer;
    memset(&answer, 0, sizeof(answer));
    NumberOfCurrentPlayers_t failed = answer;
    answer.success = 1;
    answer.players = simPlayerCount();
    const SteamAPICall_t call = answerRequest(
        STEAMSIM_PLAYERS, NumberOfCurrentPlayers_t::k_iCallback, &answer, &failed, sizeof(answer));
    simCallLine(SIM_GetNumberOfCurrentPlayers, true, "GetNumberOfCurrentPlayers() -> call %" PRIu64,
                call);
    simSetLastHandle(SIM_GetNumberOfCurrentPlayers, call);
    return call;
}

uint64_t SIM_SLOT RequestGlobalAchievementPercentages(SimSelf) {
    simCount(SIM_RequestGlobalAchievementPercentages);
    GlobalAchievementPercentagesReady_t answer;
    memset(&answer, 0, sizeof(answer));
    answer.gameID = g_simConfig.appId;
    GlobalAchievementPercentagesReady_t failed = answer;
    answer.result = k_EResultOK;
    failed.result = 2;
    const SteamAPICall_t call =
        answerRequest(STEAMSIM_PERCENTAGES, GlobalAchievementPercentagesReady_t::k_iCallback,
                      &answer, &failed, sizeof(answer));
    simCallLine(SIM_RequestGlobalAchievementPercentages, true,
                "RequestGlobalAchievementPercentages() -> call %" PRIu64, call);
    simSetLastHandle(SIM_RequestGlobalAchievementPercentages, call);
    return call;
}

bool SIM_SLOT GetAchievementAchievedPercent(SimSelf, const char* name, float* percent) {
    simCount(SIM_GetAchievementAchievedPercent);
    const SimAchievement* a = simFindAchievement(name);
    const bool ok = a != nullptr && percent != nullptr;
    if (ok)
        *percent = a->percent;
    simCallLine(SIM_GetAchievementAchievedPercent, true,
                "GetAchievementAchievedPercent(\"%s\") -> %s (%.9g)", shown(name), boolText(ok),
                ok ? static_cast<double>(a->percent) : 0.0);
    return ok;
}

} // namespace sim_user_stats011
