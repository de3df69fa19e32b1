#include "tavrix/apps/apps.h"

#include "tavrix/engine/debug_output.h"
#include "tavrix/engine/decimal_text.h"
#include "tavrix/steam/steam_context.h"

namespace {

ISteamApps* steamApps() {
    return steamContext().apps;
}

int answer(bool value) {
    return value ? 1 : 0;
}

} // namespace

Apps::Apps()
    : installedCallback(this, &Apps::handleDlcInstalled), installs(), oldest(0), waiting(0),
      dropped(0), text() {}

bool Apps::flag(Flag which) const {
    ISteamApps* apps = steamApps();
    if (apps == nullptr)
        return false;
    switch (which) {
    case kSubscribed:
        return apps->BIsSubscribed();
    case kLowViolence:
        return apps->BIsLowViolence();
    case kCybercafe:
        return apps->BIsCybercafe();
    case kVacBanned:
        return apps->BIsVACBanned();
    case kFreeWeekend:
        return apps->BIsSubscribedFromFreeWeekend();
    }
    return false;
}

bool Apps::owner(CSteamID& id) const {
    ISteamApps* apps = steamApps();
    id = apps != nullptr ? steamAppOwner(*apps) : 0;
    return id != 0;
}

bool Apps::buildId(int32_t& build) const {
    ISteamApps* apps = steamApps();
    build = apps != nullptr ? apps->GetAppBuildId() : 0;
    return apps != nullptr;
}

const char* Apps::betaName() {
    ISteamApps* apps = steamApps();
    text[0] = '\0';
    if (apps == nullptr || !apps->GetCurrentBetaName(text, kTextBytes))
        return nullptr;
    text[kTextBytes - 1] = '\0';
    return text;
}

bool Apps::earliestPurchase(AppId_t app, uint32_t& time) const {
    ISteamApps* apps = steamApps();
    time = apps != nullptr ? apps->GetEarliestPurchaseUnixTime(app) : 0;
    return time != 0;
}

const char* Apps::installDir(AppId_t app) {
    ISteamApps* apps = steamApps();
    text[0] = '\0';
    if (apps == nullptr || apps->GetAppInstallDir(app, text, kTextBytes) == 0)
        return nullptr;
    text[kTextBytes - 1] = '\0';
    return given(text);
}

int Apps::dlcData(int32_t index, AppId_t& app, const char*& name) {
    ISteamApps* apps = steamApps();
    app = 0;
    bool available = false;
    text[0] = '\0';
    name = text;
    if (apps == nullptr || index < 0 ||
        !apps->BGetDLCDataByIndex(index, &app, &available, text, kTextBytes))
        return -1;
    text[kTextBytes - 1] = '\0';
    return answer(available);
}

bool Apps::install(AppId_t app) const {
    ISteamApps* apps = steamApps();
    if (apps == nullptr)
        return false;
    apps->InstallDLC(app);
    return true;
}

bool Apps::uninstall(AppId_t app) const {
    ISteamApps* apps = steamApps();
    if (apps == nullptr)
        return false;
    apps->UninstallDLC(app);
    return true;
}

bool Apps::takeOldest(AppId_t& app) {
    app = installs[oldest];
    oldest = (oldest + 1) % kKeptInstalls;
    --waiting;
    return true;
}

void Apps::handleDlcInstalled(DlcInstalled_t* payload) {
    if (waiting == kKeptInstalls) {
        char digits[24];
        writeDebugLine(
            "DlcInstalled - dropped", " ",
            decimalText(static_cast<uint64_t>(installs[oldest]), digits + sizeof(digits) - 1));
        oldest = (oldest + 1) % kKeptInstalls;
        --waiting;
        ++dropped;
    }
    installs[(oldest + waiting) % kKeptInstalls] = payload->appId;
    ++waiting;
}
