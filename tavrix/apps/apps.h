// Apps: what Steam knows of this app and its owner, the game's languages, its DLC, and the DLC
// installs Steam reported since start.
//
// Construction registers the DLC-installed callback (1005), which stays registered for the
// life of the process, and calls nothing else in Steam. Every reader asks Steam afresh through
// the apps interface (the UI language and the app ID through the utils interface); without that
// interface a truth reader answers false, a 1/0/-1 reader -1, a text reader null and the DLC
// count 0. Texts Steam writes into a buffer (the beta branch, the install folder, a DLC's name)
// land in the service's one fixed buffer, NUL-ended, and stay valid until the next such read.
//
// Installs: every 1005 payload waits until taken, oldest first. At most the newest 16 wait: an
// install that arrives while 16 wait pushes out the oldest, which is counted as dropped and
// written to the debug output as "DlcInstalled - dropped <app ID>".
//
// The readers a game calls every frame are inline: each pays for one call across the boundary
// and Steam's own, no more.
#pragma once

#include "tavrix/steam/steam_callback.h"
#include "tavrix/steam/steam_context.h"

class Apps {
  public:
    enum { kKeptInstalls = 16, kTextBytes = 1024 };
    enum Flag { kSubscribed, kLowViolence, kCybercafe, kVacBanned, kFreeWeekend };

    Apps();

    bool flag(Flag which) const;
    // The running app's ID; false without the utils interface or for ID 0.
    bool appId(AppId_t& app) const {
        ISteamUtils* utils = steamContext().utils;
        app = utils != nullptr ? utils->GetAppID() : 0;
        return app != 0;
    }
    // 1 or 0 as Steam answers for this app ID; -1 without the apps interface.
    int subscribedApp(AppId_t app) const {
        ISteamApps* apps = steamContext().apps;
        return apps != nullptr ? (apps->BIsSubscribedApp(app) ? 1 : 0) : -1;
    }
    int dlcInstalled(AppId_t app) const {
        ISteamApps* apps = steamContext().apps;
        return apps != nullptr ? (apps->BIsDlcInstalled(app) ? 1 : 0) : -1;
    }
    // The owner of the running copy; false without the apps interface or for owner 0.
    bool owner(CSteamID& id) const;
    bool buildId(int32_t& build) const;
    // The beta branch's name; null on the default branch.
    const char* betaName();
    // False when Steam gives no time (0: never purchased).
    bool earliestPurchase(AppId_t app, uint32_t& time) const;
    // Null when Steam gives no folder (the app is not installed).
    const char* installDir(AppId_t app);
    // Null when the key has no value.
    const char* launchParam(const char* key) const {
        ISteamApps* apps = steamContext().apps;
        return apps != nullptr ? given(apps->GetLaunchQueryParam(key)) : nullptr;
    }
    const char* gameLanguage() const {
        ISteamApps* apps = steamContext().apps;
        return apps != nullptr ? given(apps->GetCurrentGameLanguage()) : nullptr;
    }
    const char* availableLanguages() const {
        ISteamApps* apps = steamContext().apps;
        return apps != nullptr ? given(apps->GetAvailableGameLanguages()) : nullptr;
    }
    const char* uiLanguage() const {
        ISteamUtils* utils = steamContext().utils;
        return utils != nullptr ? given(utils->GetSteamUILanguage()) : nullptr;
    }

    int32_t dlcCount() const {
        ISteamApps* apps = steamContext().apps;
        const int32_t count = apps != nullptr ? apps->GetDLCCount() : 0;
        return count > 0 ? count : 0;
    }
    // 1 available, 0 not, -1 for an index Steam has no DLC at; the name as Steam gives it.
    int dlcData(int32_t index, AppId_t& app, const char*& name);
    // True when the request went to Steam.
    bool install(AppId_t app) const;
    bool uninstall(AppId_t app) const;
    // The oldest install still waiting, taken out; false when none waits.
    bool takeInstalled(AppId_t& app) { return waiting != 0 && takeOldest(app); }
    int32_t droppedInstalls() const { return dropped; }

    void handleDlcInstalled(DlcInstalled_t* payload);
    const CCallbackBase* binding() const { return installedCallback.base(); }

  private:
    bool takeOldest(AppId_t& app);
    // Steam's text, or null when it gives none or an empty one.
    static const char* given(const char* text) {
        return text != nullptr && text[0] != '\0' ? text : nullptr;
    }

    CCallback<Apps, DlcInstalled_t, false> installedCallback;
    AppId_t installs[kKeptInstalls]; // a ring: `waiting` of them from `oldest` on
    int32_t oldest;
    int32_t waiting;
    int32_t dropped;
    char text[kTextBytes];
};
