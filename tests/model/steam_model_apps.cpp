// The model's picture of the app, its DLC and the languages as the stand-in's apps interface
// answers them.
#include <string>

#include "rehearsal/standin/steamsim.h"
#include "tests/model/steam_model.h"
#include "tests/model/step_values.h"
#include "tests/model/world_data.h"

namespace model {

namespace {

const uint32_t kEveryApp = 0xFFFFFFFFu;

} // namespace

// Points into dlc_, so the pointer holds only until that vector changes. Null means no DLC has
// this ID, and callers test for it.
ModelDlc* SteamModel::findDlc(uint32_t app) {
    for (ModelDlc& d : dlc_)
        if (d.appId == app)
            return &d;
    return nullptr;
}

const ModelDlc* SteamModel::findDlc(uint32_t app) const {
    for (const ModelDlc& d : dlc_)
        if (d.appId == app)
            return &d;
    return nullptr;
}

// The flag indexes the array unchecked, so callers must pass a valid one. Flag 0 is what the
// ownership checks below read for the game itself.
bool SteamModel::license(int flag) const {
    return kWorldApp.license[flag];
}

bool SteamModel::subscribedApp(uint32_t app) const {
    // Tested before appId_, which setAppId can also make 0. Otherwise app 0 would get the game's
    // license.
    if (app == 0)
        return false;
    if (app == kEveryApp)
        return true;
    if (app == appId_)
        return license(0);
    const ModelDlc* d = findDlc(app);
    return d != nullptr && d->owned;
}

bool SteamModel::dlcInstalled(uint32_t app) const {
    if (app == 0 || app == kEveryApp)
        return false;
    const ModelDlc* d = findDlc(app);
    return app == appId_ || (d != nullptr && d->owned && d->installed);
}

uint32_t SteamModel::earliestPurchase(uint32_t app) const {
    // Without the license the game's own ID falls through to the DLC list, which gives 0 unless it
    // holds an owned entry with that ID.
    if (app == appId_ && app != 0 && license(0))
        return kWorldApp.purchaseTime;
    const ModelDlc* d = findDlc(app);
    return d != nullptr && d->owned ? d->purchaseTime : 0;
}

std::string SteamModel::installDir(uint32_t app) const {
    const ModelDlc* d = findDlc(app);
    // Unlike dlcInstalled, this does not ask for ownership: a DLC marked installed but not owned
    // still gives the folder, which is the game's own.
    const bool installed =
        app != 0 && app != kEveryApp && (app == appId_ || (d != nullptr && d->installed));
    return installed ? kWorldApp.folder : "";
}

std::string SteamModel::launchParam(const std::string& key) const {
    if (!key.empty() && key[0] == '@')
        return "";
    for (int i = 0; i < kWorldLaunchParamCount; ++i)
        if (key == kWorldLaunchParams[i].key)
            return textAt(&kWorldLaunchParams[i].value, 0);
    return "";
}

uint64_t SteamModel::appOwner() const {
    // An owner of 0 in the world data means the player owns the app.
    return kWorldApp.owner != 0 ? kWorldApp.owner : kPlayerId;
}

void SteamModel::installDlc(uint32_t app) {
    // Counted before the checks, so a request that is then ignored still counts as sent.
    ++sent_[kSentInstallDlc];
    const ModelDlc* d = findDlc(app);
    if (d == nullptr || !d->owned || faults_[STEAMSIM_DLC_INSTALL] != STEAMSIM_FAULT_NONE)
        return;
    Answer a = {};
    a.kind = kDlcInstalledAnswer;
    a.appId = app;
    // d->installed stays unchanged here; the request tag marks the work to do when the answer
    // comes due. A shutdown before then clears the queue and the install with it.
    queue(a, delays_[STEAMSIM_DLC_INSTALL], STEAMSIM_DLC_INSTALL);
}

void SteamModel::uninstallDlc(uint32_t app) {
    ++sent_[kSentUninstallDlc];
    // An owned DLC ends up not installed; one not owned keeps its flag as it was.
    if (ModelDlc* d = findDlc(app))
        d->installed = d->installed && !d->owned;
}

} // namespace model
