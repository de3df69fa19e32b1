// ISteamApps and SteamUtils' UI language: the app, its owner, its DLC and the languages.
//
// Guarantees: the answers follow what Steam is seen to give (steamsim.h). App ID 0 is nobody's:
// not owned, not installed, never bought; app ID 0xFFFFFFFF counts as owned but is never
// installed or bought. The game's own app ID is owned as the license says, installed, and
// bought at the purchase time. A text handed out stays valid until the world is reset; a text
// written into the caller's buffer is cut to its size and always NUL-ended. An install of an
// owned DLC becomes true when its DlcInstalled_t is delivered, as the client reports the
// install once the download ends.
#include "rehearsal/standin/world/apps.h"

#include <inttypes.h>
#include <string.h>

#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/text_pool.h"
#include "rehearsal/standin/world/thread_stack.h"
#include "rehearsal/standin/world/world.h"

namespace {

struct SimDlc {
    uint32_t appId;
    const char* name;
    bool owned;
    bool installed;
    bool available;
    uint32_t purchaseTime;
    bool buysInStore; // the player buys it when its store page opens, at storeTime
    uint32_t storeTime;
};

struct SimLaunchParam {
    const char* key;
    const char* value;
};

struct SimApp {
    bool flags[5] = {true, false, false, false, false};
    int32_t build = 1;
    const char* beta = "";
    const char* folder = "C:\\Games\\Spacewar";
    uint32_t purchaseTime = 1500000000u;
    uint64_t owner = 0;
    const char* gameLanguage = "english";
    const char* availableLanguages = "english";
    const char* uiLanguage = "english";
    SimLaunchParam params[kSimMaxLaunchParams] = {};
    int paramCount = 0;
    SimDlc dlc[kSimMaxDlc] = {};
    int dlcCount = 0;
};

SimApp g_app;
SimTextPool<kSimAppTextBytes> g_appTexts;

const uint32_t kEveryApp = 0xFFFFFFFFu;

const char* keep(const char* text) {
    if (text == nullptr)
        return "";
    const char* copy = g_appTexts.copy(text);
    if (copy == nullptr) {
        simLimit("the app's texts take more than %d KiB", kSimAppTextBytes / 1024);
        return "";
    }
    return copy;
}

SimDlc* findDlc(uint32_t app) {
    for (int i = 0; i < g_app.dlcCount; ++i)
        if (g_app.dlc[i].appId == app)
            return &g_app.dlc[i];
    return nullptr;
}

const char* boolText(bool value) {
    return value ? "true" : "false";
}

// Copies text into a caller's buffer of `bytes`, cut and NUL-ended; the bytes copied.
uint32_t copyOut(const char* text, char* out, int64_t bytes) {
    if (out == nullptr || bytes <= 0)
        return 0;
    const size_t n = strnlen(text, static_cast<size_t>(bytes - 1));
    memcpy(out, text, n);
    out[n] = '\0';
    return static_cast<uint32_t>(n);
}

bool flag(int which, SimFunction function) {
    simCount(function);
    const bool value = g_app.flags[which];
    simCallLine(function, true, "%s() -> %s", kSimFunctionNames[function], boolText(value));
    return value;
}

const char* text(const char* value, SimFunction function) {
    simCount(function);
    simCallLine(function, true, "%s() -> \"%s\"", kSimFunctionNames[function], value);
    return value;
}

bool ownsApp(uint32_t app) {
    if (app == 0)
        return false;
    if (app == kEveryApp)
        return true;
    if (app == g_simConfig.appId)
        return g_app.flags[0];
    const SimDlc* dlc = findDlc(app);
    return dlc != nullptr && dlc->owned;
}

void deliverInstall(const uint64_t* args, void* payload) {
    const uint32_t app = static_cast<uint32_t>(args[0]);
    if (SimDlc* dlc = findDlc(app))
        dlc->installed = dlc->owned;
    DlcInstalled_t installed = {app};
    memcpy(payload, &installed, sizeof(installed));
}

} // namespace

namespace sim_apps008 {

bool SIM_SLOT BIsSubscribed(SimSelf) {
    return flag(0, SIM_BIsSubscribed);
}
bool SIM_SLOT BIsLowViolence(SimSelf) {
    return flag(1, SIM_BIsLowViolence);
}
bool SIM_SLOT BIsCybercafe(SimSelf) {
    return flag(2, SIM_BIsCybercafe);
}
bool SIM_SLOT BIsVACBanned(SimSelf) {
    return flag(3, SIM_BIsVACBanned);
}
bool SIM_SLOT BIsSubscribedFromFreeWeekend(SimSelf) {
    return flag(4, SIM_BIsSubscribedFromFreeWeekend);
}

const char* SIM_SLOT GetCurrentGameLanguage(SimSelf) {
    return text(g_app.gameLanguage, SIM_GetCurrentGameLanguage);
}

const char* SIM_SLOT GetAvailableGameLanguages(SimSelf) {
    return text(g_app.availableLanguages, SIM_GetAvailableGameLanguages);
}

bool SIM_SLOT BIsSubscribedApp(SimSelf, AppId_t app) {
    simCount(SIM_BIsSubscribedApp);
    const bool owned = ownsApp(app);
    simCallLine(SIM_BIsSubscribedApp, true, "BIsSubscribedApp(%u) -> %s",
                static_cast<unsigned>(app), boolText(owned));
    return owned;
}

bool SIM_SLOT BIsDlcInstalled(SimSelf, AppId_t app) {
    simCount(SIM_BIsDlcInstalled);
    const SimDlc* dlc = findDlc(app);
    const bool installed =
        app != 0 && app != kEveryApp &&
        (app == g_simConfig.appId || (dlc != nullptr && dlc->owned && dlc->installed));
    simCallLine(SIM_BIsDlcInstalled, true, "BIsDlcInstalled(%u) -> %s", static_cast<unsigned>(app),
                boolText(installed));
    return installed;
}

uint32_t SIM_SLOT GetEarliestPurchaseUnixTime(SimSelf, AppId_t app) {
    simCount(SIM_GetEarliestPurchaseUnixTime);
    uint32_t time = 0;
    if (app == g_simConfig.appId && app != 0 && g_app.flags[0])
        time = g_app.purchaseTime;
    else if (const SimDlc* dlc = findDlc(app))
        time = dlc->owned ? dlc->purchaseTime : 0;
    simCallLine(SIM_GetEarliestPurchaseUnixTime, true, "GetEarliestPurchaseUnixTime(%u) -> %u",
                static_cast<unsigned>(app), static_cast<unsigned>(time));
    return time;
}

int32_t SIM_SLOT GetDLCCount(SimSelf) {
    simCount(SIM_GetDLCCount);
    simCallLine(SIM_GetDLCCount, true, "GetDLCCount() -> %d", g_app.dlcCount);
    return g_app.dlcCount;
}

bool SIM_SLOT BGetDLCDataByIndex(SimSelf, int32_t index, AppId_t* app, bool* available, char* name,
                                 int32_t nameBytes) {
    simCount(SIM_BGetDLCDataByIndex);
    const bool known = index >= 0 && index < g_app.dlcCount;
    if (known) {
        const SimDlc& dlc = g_app.dlc[index];
        if (app != nullptr)
            *app = dlc.appId;
        if (available != nullptr)
            *available = dlc.available;
        copyOut(dlc.name, name, nameBytes);
    } else {
        if (app != nullptr)
            *app = 0;
        if (available != nullptr)
            *available = false;
        copyOut("", name, nameBytes);
    }
    simCallLine(SIM_BGetDLCDataByIndex, true, "BGetDLCDataByIndex(%d, size=%d) -> %s",
                static_cast<int>(index), static_cast<int>(nameBytes), boolText(known));
    return known;
}

void SIM_SLOT InstallDLC(SimSelf, AppId_t app) {
    simCount(SIM_InstallDLC);
    const SimDlc* dlc = findDlc(app);
    const bool owned = dlc != nullptr && dlc->owned;
    const bool ends = owned && simFault(STEAMSIM_DLC_INSTALL) == STEAMSIM_FAULT_NONE;
    simCallLine(SIM_InstallDLC, true, "InstallDLC(%u)%s", static_cast<unsigned>(app),
                !owned ? " -> not owned"
                : ends ? ""
                       : " -> never ends");
    if (!ends)
        return;
    const uint64_t args[kSimProducerArgs] = {app};
    simQueueProducedCallback(DlcInstalled_t::k_iCallback, sizeof(DlcInstalled_t), &deliverInstall,
                             args, simDelay(STEAMSIM_DLC_INSTALL));
}

void SIM_SLOT UninstallDLC(SimSelf, AppId_t app) {
    simCount(SIM_UninstallDLC);
    SimDlc* dlc = findDlc(app);
    if (dlc != nullptr && dlc->owned)
        dlc->installed = false;
    simCallLine(SIM_UninstallDLC, true, "UninstallDLC(%u)", static_cast<unsigned>(app));
}

bool SIM_SLOT GetCurrentBetaName(SimSelf, char* name, int32_t nameBytes) {
    simCount(SIM_GetCurrentBetaName);
    const bool beta = g_app.beta[0] != '\0';
    copyOut(beta ? g_app.beta : "public", name, nameBytes);
    simCallLine(SIM_GetCurrentBetaName, true, "GetCurrentBetaName(size=%d) -> %s",
                static_cast<int>(nameBytes), boolText(beta));
    return beta;
}

uint32_t SIM_SLOT GetAppInstallDir(SimSelf, AppId_t app, char* folder, uint32_t folderBytes) {
    simCount(SIM_GetAppInstallDir);
    const SimDlc* dlc = findDlc(app);
    const bool installed = app != 0 && app != kEveryApp &&
                           (app == g_simConfig.appId || (dlc != nullptr && dlc->installed));
    const uint32_t n = copyOut(installed ? g_app.folder : "", folder, folderBytes);
    simCallLine(SIM_GetAppInstallDir, true, "GetAppInstallDir(%u, size=%u) -> %u",
                static_cast<unsigned>(app), static_cast<unsigned>(folderBytes),
                static_cast<unsigned>(n));
    return n;
}

#if defined(_WIN32)
CSteamID* SIM_SLOT GetAppOwner(SimSelf, CSteamID* result) {
    simCount(SIM_GetAppOwner);
    const CSteamID id = g_app.owner != 0 ? g_app.owner : g_simConfig.playerId;
    if (!simOnThreadStack(result, sizeof(CSteamID))) {
        simCallLine(SIM_GetAppOwner, true, "GetAppOwner(result=%p) -> not written", result);
        simViolation("GetAppOwner: the result pointer %p is not on the calling thread's stack (a "
                     "caller that declares the method as returning the ID by value passes none)",
                     static_cast<void*>(result));
        return result;
    }
    memcpy(result, &id, sizeof(id));
    simCallLine(SIM_GetAppOwner, true, "GetAppOwner() -> %" PRIu64, id);
    return result;
}
#else
uint64_t SIM_SLOT GetAppOwner(SimSelf) {
    simCount(SIM_GetAppOwner);
    const CSteamID id = g_app.owner != 0 ? g_app.owner : g_simConfig.playerId;
    simCallLine(SIM_GetAppOwner, true, "GetAppOwner() -> %" PRIu64, id);
    return id;
}
#endif

const char* SIM_SLOT GetLaunchQueryParam(SimSelf, const char* key) {
    simCount(SIM_GetLaunchQueryParam);
    const char* value = "";
    if (key != nullptr && key[0] != '@')
        for (int i = 0; i < g_app.paramCount; ++i)
            if (strcmp(g_app.params[i].key, key) == 0)
                value = g_app.params[i].value;
    simCallLine(SIM_GetLaunchQueryParam, true, "GetLaunchQueryParam(\"%s\") -> \"%s\"",
                key != nullptr ? key : "(null)", value);
    return value;
}

int32_t SIM_SLOT GetAppBuildId(SimSelf) {
    simCount(SIM_GetAppBuildId);
    simCallLine(SIM_GetAppBuildId, true, "GetAppBuildId() -> %d", static_cast<int>(g_app.build));
    return g_app.build;
}

} // namespace sim_apps008

namespace sim_utils009 {

const char* SIM_SLOT GetSteamUILanguage(SimSelf) {
    return text(g_app.uiLanguage, SIM_GetSteamUILanguage);
}

} // namespace sim_utils009

void simStorePageOpened(uint32_t appId) {
    SimDlc* dlc = findDlc(appId);
    if (dlc == nullptr || !dlc->buysInStore || dlc->owned)
        return;
    dlc->owned = true;
    dlc->purchaseTime = dlc->storeTime;
    simLogLine("the player buys DLC %u in the store", static_cast<unsigned>(appId));
}

void simResetApps() {
    g_app = SimApp();
    g_appTexts.clear();
}

// ---- control API ----

void STEAMSIM_API steamsim_set_license(int subscribed, int lowViolence, int cybercafe,
                                       int vacBanned, int freeWeekend) {
    const int values[5] = {subscribed, lowViolence, cybercafe, vacBanned, freeWeekend};
    for (int i = 0; i < 5; ++i)
        g_app.flags[i] = values[i] != 0;
}

void STEAMSIM_API steamsim_set_languages(const char* game, const char* available, const char* ui) {
    if (game != nullptr)
        g_app.gameLanguage = keep(game);
    if (available != nullptr)
        g_app.availableLanguages = keep(available);
    if (ui != nullptr)
        g_app.uiLanguage = keep(ui);
}

void STEAMSIM_API steamsim_set_beta(const char* branch) {
    g_app.beta = keep(branch);
}

void STEAMSIM_API steamsim_set_build_id(int32_t build) {
    g_app.build = build;
}

void STEAMSIM_API steamsim_set_install_dir(const char* folder) {
    g_app.folder = keep(folder);
}

void STEAMSIM_API steamsim_set_purchase_time(uint32_t unixTime) {
    g_app.purchaseTime = unixTime;
}

void STEAMSIM_API steamsim_set_app_owner(uint64_t steamId) {
    g_app.owner = steamId;
}

void STEAMSIM_API steamsim_set_launch_param(const char* key, const char* value) {
    if (key == nullptr)
        return;
    const bool removes = value == nullptr || value[0] == '\0';
    for (int i = 0; i < g_app.paramCount; ++i) {
        if (strcmp(g_app.params[i].key, key) != 0)
            continue;
        if (removes)
            g_app.params[i] = g_app.params[--g_app.paramCount];
        else
            g_app.params[i].value = keep(value);
        return;
    }
    if (removes)
        return;
    if (g_app.paramCount == kSimMaxLaunchParams) {
        simLimit("more than %d launch parameters", kSimMaxLaunchParams);
        return;
    }
    g_app.params[g_app.paramCount++] = {keep(key), keep(value)};
}

void STEAMSIM_API steamsim_add_dlc(uint32_t appId, const char* name, int owned, int installed,
                                   int available, uint32_t purchaseTime) {
    SimDlc* dlc = findDlc(appId);
    if (dlc == nullptr) {
        if (g_app.dlcCount == kSimMaxDlc) {
            simLimit("more than %d DLC", kSimMaxDlc);
            return;
        }
        dlc = &g_app.dlc[g_app.dlcCount++];
    }
    *dlc = {appId,          keep(name),
            owned != 0,     owned != 0 && installed != 0,
            available != 0, owned != 0 ? purchaseTime : 0,
            false,          0};
}

void STEAMSIM_API steamsim_buy_dlc_in_store(uint32_t appId, uint32_t purchaseTime) {
    if (SimDlc* dlc = findDlc(appId)) {
        dlc->buysInStore = true;
        dlc->storeTime = purchaseTime;
    }
}

int STEAMSIM_API steamsim_dlc_installed(uint32_t appId) {
    const SimDlc* dlc = findDlc(appId);
    return dlc == nullptr ? -1 : dlc->installed ? 1 : 0;
}
