// The least a reader that reaches Steam can cost under the plugin's own rules: it crosses the
// same boundary, takes the record's text, fetches the context afresh (the plugin's own block and
// fill routine), tests the interface, makes the same Steam calls as the reader's floor and
// converts what Steam gave, refusing an ID that is not plain decimal text and writing a text
// with the plugin's own writer (the capacity rule and its cut at a whole UTF-8 character).
// Nothing else: no service, no state, no failure line. Built into a
// library of its own, linked to steam_api as the plugin is, and called through resolved
// pointers as the plugin is; between a reader and its floor, this shows what no such reader
// can avoid.
#include "tavrix/engine/decimal_text.h"
#include "tavrix/engine/engine_number.h"
#include "tavrix/engine/engine_string.h"
#include "tavrix/steam/steam_context.h"
#include "tavrix/steam/utils010_context.h"

#define LEAST_EXPORT __attribute__((visibility("default")))

namespace {

uint64_t g_board; // the board and the user the floors ask about
uint64_t g_user;

// A text into the record under the plugin's rule, by the plugin's own writer; -1 for a missing
// record or buffer.
EngineNumber writeText(EngineString* record, const char* text) {
    return engineStringWrite(record, text) ? kEngineTrue : kEngineError;
}

// The app ID a record names, under the plugin's rule.
bool appIdOf(EngineString* record, AppId_t& app) {
    const char* text = engineStringText(record);
    uint64_t value = 0;
    if (text == nullptr || !decimalValue(text, UINT32_MAX, value))
        return false;
    app = static_cast<AppId_t>(value);
    return true;
}

EngineNumber copyDecimal(EngineString* out, uint64_t value) {
    char digits[24];
    return writeText(out, decimalText(value, digits + sizeof(digits) - 1));
}

} // namespace

extern "C" {

LEAST_EXPORT void tavrixLeastSetSubjects(uint64_t board, uint64_t user) {
    g_board = board;
    g_user = user;
}

LEAST_EXPORT EngineNumber tavrixLeastStatInt(EngineString* stat) {
    const char* name = engineStringText(stat);
    ISteamUserStats* stats = steamContext().userStats;
    int32_t value = 0;
    return name != nullptr && stats != nullptr && stats->GetStatInt32(name, &value)
               ? engineFromInt(value)
               : kEngineFalse;
}

LEAST_EXPORT EngineNumber tavrixLeastStatFloat(EngineString* stat) {
    const char* name = engineStringText(stat);
    ISteamUserStats* stats = steamContext().userStats;
    float value = 0;
    return name != nullptr && stats != nullptr && stats->GetStatFloat(name, &value)
               ? engineFromFloat(value)
               : kEngineFalse;
}

LEAST_EXPORT EngineNumber tavrixLeastAchievement(EngineString* achievement) {
    const char* name = engineStringText(achievement);
    ISteamUserStats* stats = steamContext().userStats;
    bool achieved = false;
    return name != nullptr && stats != nullptr && stats->GetAchievement(name, &achieved)
               ? engineFromBool(achieved)
               : kEngineError;
}

LEAST_EXPORT EngineNumber tavrixLeastDisplayName(EngineString* achievement, EngineString* out) {
    const char* name = engineStringText(achievement);
    ISteamUserStats* stats = steamContext().userStats;
    bool achieved = false;
    if (name == nullptr || stats == nullptr || !stats->GetAchievement(name, &achieved))
        return kEngineFalse;
    return writeText(out, stats->GetAchievementDisplayAttribute(name, "name"));
}

LEAST_EXPORT EngineNumber tavrixLeastPercent(EngineString* achievement) {
    const char* name = engineStringText(achievement);
    ISteamUserStats* stats = steamContext().userStats;
    float percent = 0;
    return name != nullptr && stats != nullptr &&
                   stats->GetAchievementAchievedPercent(name, &percent)
               ? engineFromFloat(percent)
               : kEngineError;
}

LEAST_EXPORT EngineNumber tavrixLeastTotalEntries() {
    ISteamUserStats* stats = steamContext().userStats;
    return stats != nullptr ? engineFromInt(stats->GetLeaderboardEntryCount(g_board))
                            : kEngineError;
}

// The slot is the floor's user: looking it up in the plugin's table is the plugin's own state.
LEAST_EXPORT EngineNumber tavrixLeastItemName(EngineNumber, EngineString* out) {
    ISteamFriends* friends = steamContext().friends;
    if (friends == nullptr)
        return kEngineError;
    const CSteamID user = g_user;
    const char* text = friends->GetPlayerNickname(user);
    if (text == nullptr || text[0] == '\0')
        text = friends->GetFriendPersonaName(user);
    return writeText(out, text != nullptr ? text : "");
}

// The app's readers: an app ID is taken from its text under the plugin's rule (a plain decimal
// number of 32 bits) before Steam is asked.
LEAST_EXPORT EngineNumber tavrixLeastSubscribed() {
    ISteamApps* apps = steamContext().apps;
    return engineFromBool(apps != nullptr && apps->BIsSubscribed());
}

LEAST_EXPORT EngineNumber tavrixLeastDlcInstalled(EngineString* appId) {
    const char* text = engineStringText(appId);
    uint64_t app = 0;
    if (text == nullptr || !decimalValue(text, UINT32_MAX, app))
        return kEngineError;
    ISteamApps* apps = steamContext().apps;
    return apps != nullptr ? engineFromBool(apps->BIsDlcInstalled(static_cast<AppId_t>(app)))
                           : kEngineError;
}

LEAST_EXPORT EngineNumber tavrixLeastDlcCount() {
    ISteamApps* apps = steamContext().apps;
    return apps != nullptr ? engineFromInt(apps->GetDLCCount()) : kEngineFalse;
}

// The cloud's readers: a file's name is taken from its record, a size written as decimal text.
LEAST_EXPORT EngineNumber tavrixLeastCloudEnabled() {
    ISteamRemoteStorage* storage = steamContext().remoteStorage;
    return engineFromBool(storage != nullptr && storage->IsCloudEnabledForApp());
}

LEAST_EXPORT EngineNumber tavrixLeastFileCount() {
    ISteamRemoteStorage* storage = steamContext().remoteStorage;
    return storage != nullptr ? engineFromInt(storage->GetFileCount()) : kEngineFalse;
}

LEAST_EXPORT EngineNumber tavrixLeastFileExists(EngineString* file) {
    const char* name = engineStringText(file);
    ISteamRemoteStorage* storage = steamContext().remoteStorage;
    return engineFromBool(name != nullptr && storage != nullptr && storage->FileExists(name));
}

LEAST_EXPORT EngineNumber tavrixLeastFileSize(EngineString* file, EngineString* out) {
    const char* name = engineStringText(file);
    ISteamRemoteStorage* storage = steamContext().remoteStorage;
    if (name == nullptr || storage == nullptr)
        return kEngineFalse;
    const int32_t size = storage->GetFileSize(name);
    char digits[24];
    return size > 0 ? writeText(out, decimalText(static_cast<uint64_t>(size),
                                                 digits + sizeof(digits) - 1))
                    : kEngineFalse;
}

LEAST_EXPORT EngineNumber tavrixLeastAccountEnabled() {
    ISteamRemoteStorage* storage = steamContext().remoteStorage;
    return engineFromBool(storage != nullptr && storage->IsCloudEnabledForAccount());
}

LEAST_EXPORT EngineNumber tavrixLeastFilePersisted(EngineString* file) {
    const char* name = engineStringText(file);
    ISteamRemoteStorage* storage = steamContext().remoteStorage;
    return engineFromBool(name != nullptr && storage != nullptr && storage->FilePersisted(name));
}

LEAST_EXPORT EngineNumber tavrixLeastFileTime(EngineString* file, EngineString* out) {
    const char* name = engineStringText(file);
    ISteamRemoteStorage* storage = steamContext().remoteStorage;
    if (name == nullptr || storage == nullptr)
        return kEngineFalse;
    const int64_t t = storage->GetFileTimestamp(name);
    char digits[24];
    return t > 0
               ? writeText(out, decimalText(static_cast<uint64_t>(t), digits + sizeof(digits) - 1))
               : kEngineFalse;
}

LEAST_EXPORT EngineNumber tavrixLeastFileName(EngineNumber index, EngineString* out) {
    ISteamRemoteStorage* storage = steamContext().remoteStorage;
    if (engineStringText(out) == nullptr || storage == nullptr)
        return kEngineError;
    int32_t bytes = 0;
    const char* name = storage->GetFileNameAndSize(engineToInt(index), &bytes);
    return name != nullptr && name[0] != '\0' ? writeText(out, name) : kEngineError;
}

LEAST_EXPORT EngineNumber tavrixLeastQuota(EngineString* total, EngineString* available) {
    ISteamRemoteStorage* storage = steamContext().remoteStorage;
    uint64_t t = 0;
    uint64_t a = 0;
    if (engineStringText(total) == nullptr || engineStringText(available) == nullptr ||
        storage == nullptr || !storage->GetQuota(&t, &a))
        return kEngineFalse;
    char digits[24];
    writeText(total, decimalText(t, digits + sizeof(digits) - 1));
    return writeText(available, decimalText(a, digits + sizeof(digits) - 1));
}

LEAST_EXPORT EngineNumber tavrixLeastGameLanguage(EngineString* out) {
    ISteamApps* apps = steamContext().apps;
    if (apps == nullptr)
        return kEngineFalse;
    return writeText(out, apps->GetCurrentGameLanguage());
}

// The friends' and the machine's readers.
LEAST_EXPORT EngineNumber tavrixLeastFriendCount() {
    ISteamFriends* friends = steamContext().friends;
    return friends != nullptr ? engineFromInt(friends->GetFriendCount(k_EFriendFlagImmediate)) : 0;
}

LEAST_EXPORT EngineNumber tavrixLeastCountry(EngineString* out) {
    ISteamUtils* utils = steamContext().utils;
    if (engineStringText(out) == nullptr || utils == nullptr)
        return kEngineFalse;
    return writeText(out, utils->GetIPCountry());
}

LEAST_EXPORT EngineNumber tavrixLeastBattery() {
    ISteamUtils* utils = steamContext().utils;
    return utils != nullptr ? engineFromInt(utils->GetCurrentBatteryPower()) : kEngineError;
}

LEAST_EXPORT EngineNumber tavrixLeastSteamDeck() {
    ISteamUtils010* utils = steamUtils010();
    return engineFromBool(utils != nullptr && utils->IsSteamRunningOnSteamDeck());
}

LEAST_EXPORT EngineNumber tavrixLeastSubscribedApp(EngineString* appId) {
    const char* text = engineStringText(appId);
    uint64_t app = 0;
    if (text == nullptr || !decimalValue(text, UINT32_MAX, app))
        return kEngineError;
    ISteamApps* apps = steamContext().apps;
    return apps != nullptr ? engineFromBool(apps->BIsSubscribedApp(static_cast<AppId_t>(app)))
                           : kEngineError;
}

LEAST_EXPORT EngineNumber tavrixLeastAppOwner(EngineString* out) {
    ISteamApps* apps = steamContext().apps;
    return apps != nullptr ? copyDecimal(out, steamAppOwner(*apps)) : kEngineFalse;
}

LEAST_EXPORT EngineNumber tavrixLeastPurchaseTime(EngineString* appId, EngineString* out) {
    AppId_t app = 0;
    ISteamApps* apps = steamContext().apps;
    if (!appIdOf(appId, app) || apps == nullptr)
        return kEngineFalse;
    return copyDecimal(out, apps->GetEarliestPurchaseUnixTime(app));
}

LEAST_EXPORT EngineNumber tavrixLeastInstallDir(EngineString* appId, EngineString* out) {
    AppId_t app = 0;
    ISteamApps* apps = steamContext().apps;
    char folder[1024];
    if (!appIdOf(appId, app) || apps == nullptr ||
        apps->GetAppInstallDir(app, folder, sizeof(folder)) == 0)
        return kEngineFalse;
    folder[sizeof(folder) - 1] = '\0';
    return writeText(out, folder);
}

LEAST_EXPORT EngineNumber tavrixLeastLaunchParam(EngineString* key, EngineString* out) {
    const char* name = engineStringText(key);
    ISteamApps* apps = steamContext().apps;
    if (name == nullptr || apps == nullptr)
        return kEngineFalse;
    return writeText(out, apps->GetLaunchQueryParam(name));
}

LEAST_EXPORT EngineNumber tavrixLeastDlcData(EngineNumber index, EngineString* appId,
                                             EngineString* name) {
    ISteamApps* apps = steamContext().apps;
    AppId_t app = 0;
    bool available = false;
    char text[1024];
    if (apps == nullptr ||
        !apps->BGetDLCDataByIndex(engineToInt(index), &app, &available, text, sizeof(text)))
        return kEngineError;
    text[sizeof(text) - 1] = '\0';
    copyDecimal(appId, app);
    writeText(name, text);
    return engineFromBool(available);
}

LEAST_EXPORT EngineNumber tavrixLeastUiLanguage(EngineString* out) {
    ISteamUtils* utils = steamContext().utils;
    return utils != nullptr ? writeText(out, utils->GetSteamUILanguage()) : kEngineFalse;
}

LEAST_EXPORT EngineNumber tavrixLeastAppId(EngineString* out) {
    ISteamUtils* utils = steamContext().utils;
    return utils != nullptr ? copyDecimal(out, utils->GetAppID()) : kEngineFalse;
}

LEAST_EXPORT EngineNumber tavrixLeastVacBanned() {
    ISteamApps* apps = steamContext().apps;
    return engineFromBool(apps != nullptr && apps->BIsVACBanned());
}

LEAST_EXPORT EngineNumber tavrixLeastBuildId(EngineString* out) {
    ISteamApps* apps = steamContext().apps;
    if (apps == nullptr)
        return kEngineFalse;
    char digits[24];
    return writeText(
        out, decimalText(static_cast<int64_t>(apps->GetAppBuildId()), digits + sizeof(digits) - 1));
}

LEAST_EXPORT EngineNumber tavrixLeastBetaName(EngineString* out) {
    ISteamApps* apps = steamContext().apps;
    char name[1024];
    if (apps == nullptr || !apps->GetCurrentBetaName(name, sizeof(name)))
        return kEngineFalse;
    name[sizeof(name) - 1] = '\0';
    return writeText(out, name);
}

LEAST_EXPORT EngineNumber tavrixLeastLanguages(EngineString* out) {
    ISteamApps* apps = steamContext().apps;
    return apps != nullptr ? writeText(out, apps->GetAvailableGameLanguages()) : kEngineFalse;
}

LEAST_EXPORT EngineNumber tavrixLeastOverlayEnabled() {
    ISteamUtils* utils = steamContext().utils;
    return engineFromBool(utils != nullptr && utils->IsOverlayEnabled());
}

// Friend `index`: the count, the ID at the index and its name, as the floor asks.
LEAST_EXPORT EngineNumber tavrixLeastFriendName(EngineNumber index, EngineString* out) {
    ISteamFriends* friends = steamContext().friends;
    const int32_t i = engineToInt(index);
    if (engineStringText(out) == nullptr || friends == nullptr || i < 0 ||
        i >= friends->GetFriendCount(k_EFriendFlagImmediate))
        return kEngineError;
    const CSteamID user = steamFriendByIndex(*friends, i);
    return writeText(out, friends->GetFriendPersonaName(user));
}

LEAST_EXPORT EngineNumber tavrixLeastServerTime(EngineString* out) {
    ISteamUtils* utils = steamContext().utils;
    if (engineStringText(out) == nullptr || utils == nullptr)
        return kEngineFalse;
    char digits[24];
    return writeText(out,
                     decimalText(static_cast<uint64_t>(utils->GetServerRealTime()), digits + 23));
}

// As the plugin gives it to a script: at most 2,097,151.
LEAST_EXPORT EngineNumber tavrixLeastUptime() {
    ISteamUtils* utils = steamContext().utils;
    if (utils == nullptr)
        return 0;
    const uint32_t seconds = utils->GetSecondsSinceAppActive();
    return engineFromInt(static_cast<int32_t>(seconds < 2097151u ? seconds : 2097151u));
}

LEAST_EXPORT EngineNumber tavrixLeastVR() {
    ISteamUtils* utils = steamContext().utils;
    return engineFromBool(utils != nullptr && utils->IsSteamRunningInVR());
}

LEAST_EXPORT EngineNumber tavrixLeastBigPicture() {
    ISteamUtils* utils = steamContext().utils;
    return engineFromBool(utils != nullptr && utils->IsSteamInBigPictureMode());
}

LEAST_EXPORT EngineNumber tavrixLeastFriendId(EngineNumber index, EngineString* out) {
    ISteamFriends* friends = steamContext().friends;
    const int32_t i = engineToInt(index);
    if (engineStringText(out) == nullptr || friends == nullptr || i < 0 ||
        i >= friends->GetFriendCount(k_EFriendFlagImmediate))
        return kEngineError;
    char digits[24];
    return writeText(out, decimalText(steamFriendByIndex(*friends, i), digits + 23));
}
}
