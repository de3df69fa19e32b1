// The app, its owner and its DLC, and the game's languages: the Apps service's exports.
//
// An app ID goes in as the decimal text of a record: a text that is not a plain decimal number
// of at most 32 bits names no app, and the export gives its refused result and writes
// "<export> failed: <text>". IDs, times and build IDs come out as decimal text. A truth export
// with an argument that answers 0, and a 1/0/-1 export that answers -1, writes the same line.
#include <stdint.h>

#include "tavrix/apps/apps.h"
#include "tavrix/engine/debug_output.h"
#include "tavrix/engine/decimal_text.h"
#include "tavrix/exports/argument_text.h"
#include "tavrix/exports/exports.h"
#include "tavrix/exports/guard.h"

namespace {

void writeFailure(const char* what, const char* argument) {
    writeDebugLine(what, " failed: ", argument);
}

// The app ID the text names; false, with the failure line, when it names none.
bool appIdIn(const char* text, const char* what, AppId_t& app) {
    uint64_t value = 0;
    if (!idFromText(text, UINT32_MAX, value, what))
        return false;
    app = static_cast<AppId_t>(value);
    return true;
}

// A value into the record as decimal text, or "" when there is none: 1 or 0.
// The digits' length is known where they end, so the record is written without measuring them.
EngineNumber decimalAnswer(EngineString* record, bool known, int64_t value) {
    char digits[24];
    char* const end = digits + sizeof(digits) - 1;
    const char* text = known ? decimalText(value, end) : end;
    engineStringWriteText(record, text, static_cast<size_t>(end - text));
    return engineFromBool(known);
}

EngineNumber decimalAnswer(EngineString* record, bool known, uint64_t value) {
    char digits[24];
    char* const end = digits + sizeof(digits) - 1;
    const char* text = known ? decimalText(value, end) : end;
    engineStringWriteText(record, text, static_cast<size_t>(end - text));
    return engineFromBool(known);
}

// Steam's text into the record, or "" when it gave none: 1 or 0.
EngineNumber textAnswer(EngineString* record, const char* text) {
    engineStringWrite(record, text != nullptr ? text : "");
    return engineFromBool(text != nullptr);
}

// An answer of 0 to a request with an argument is a failure, and says so.
EngineNumber failedUnless(EngineNumber answer, const char* what, const char* argument) {
    return reported(answer != kEngineFalse, what, argument);
}

// A 1/0/-1 answer about the app ID the record names; -1 says so. A game asks these every
// frame: the ID is read in place, not through appIdIn's call and its answer in memory.
template <typename Row, typename Ask>
EngineNumber aboutApp(EngineString* appId, const char* what, Ask ask) {
    return withService<Row>(appId, [what, ask](Apps& apps, const char* text) {
        uint64_t app = 0;
        if (!decimalValue(text, UINT32_MAX, app)) {
            writeFailure(what, text);
            return Row::kRefused;
        }
        const int state = ask(apps, static_cast<AppId_t>(app));
        if (state < 0)
            writeFailure(what, text);
        return engineFromInt(state);
    });
}

// An answer written into `out` about the app ID the record `appId` names: 1, or 0 with the
// failure line.
template <typename Row, typename Ask>
EngineNumber intoRecord(EngineString* appId, EngineString* out, const char* what, Ask ask) {
    return withService<Row>(appId, out, [out, what, ask](Apps& apps, const char* text) {
        AppId_t app = 0;
        if (!appIdIn(text, what, app))
            return Row::kRefused;
        return failedUnless(ask(apps, app, out), what, text);
    });
}

// A request about the app ID the record names: 1 when it went to Steam.
template <typename Row, typename Send>
EngineNumber dlcRequest(EngineString* appId, const char* what, Send send) {
    return withService<Row>(appId, [what, send](Apps& apps, const char* text) {
        AppId_t app = 0;
        if (!appIdIn(text, what, app))
            return Row::kRefused;
        return reported(send(apps, app), what, text);
    });
}

template <typename Row> EngineNumber flagOf(Apps::Flag which) {
    return withService<Row>([which](Apps& apps) { return engineFromBool(apps.flag(which)); });
}

} // namespace

EngineNumber getAppID(EngineString* text) {
    return withService<row::getAppID>(text, [text](Apps& apps, const char*) {
        AppId_t app = 0;
        const bool known = apps.appId(app);
        return decimalAnswer(text, known, static_cast<uint64_t>(app));
    });
}

EngineNumber isSubscribed() {
    return flagOf<row::isSubscribed>(Apps::kSubscribed);
}

EngineNumber isLowViolence() {
    return flagOf<row::isLowViolence>(Apps::kLowViolence);
}

EngineNumber isCybercafe() {
    return flagOf<row::isCybercafe>(Apps::kCybercafe);
}

EngineNumber isVACBanned() {
    return flagOf<row::isVACBanned>(Apps::kVacBanned);
}

EngineNumber isSubscribedFromFreeWeekend() {
    return flagOf<row::isSubscribedFromFreeWeekend>(Apps::kFreeWeekend);
}

EngineNumber isSubscribedApp(EngineString* appId) {
    return aboutApp<row::isSubscribedApp>(
        appId, "isSubscribedApp", [](Apps& apps, AppId_t app) { return apps.subscribedApp(app); });
}

EngineNumber getAppOwner(EngineString* steamId) {
    return withService<row::getAppOwner>(steamId, [steamId](Apps& apps, const char*) {
        CSteamID owner = 0;
        const bool known = apps.owner(owner);
        return decimalAnswer(steamId, known, static_cast<uint64_t>(owner));
    });
}

EngineNumber getAppBuildId(EngineString* text) {
    return withService<row::getAppBuildId>(text, [text](Apps& apps, const char*) {
        int32_t build = 0;
        const bool known = apps.buildId(build);
        return decimalAnswer(text, known, static_cast<int64_t>(build));
    });
}

EngineNumber getCurrentBetaName(EngineString* text) {
    return withService<row::getCurrentBetaName>(
        text, [text](Apps& apps, const char*) { return textAnswer(text, apps.betaName()); });
}

EngineNumber getEarliestPurchaseUnixTime(EngineString* appId, EngineString* text) {
    return intoRecord<row::getEarliestPurchaseUnixTime>(
        appId, text, "getEarliestPurchaseUnixTime", [](Apps& apps, AppId_t app, EngineString* out) {
            uint32_t time = 0;
            const bool known = apps.earliestPurchase(app, time);
            return decimalAnswer(out, known, static_cast<uint64_t>(time));
        });
}

EngineNumber getAppInstallDir(EngineString* appId, EngineString* text) {
    return intoRecord<row::getAppInstallDir>(appId, text, "getAppInstallDir",
                                             [](Apps& apps, AppId_t app, EngineString* out) {
                                                 return textAnswer(out, apps.installDir(app));
                                             });
}

EngineNumber getLaunchQueryParam(EngineString* key, EngineString* text) {
    return withService<row::getLaunchQueryParam>(key, text, [text](Apps& apps, const char* name) {
        return failedUnless(textAnswer(text, apps.launchParam(name)), "getLaunchQueryParam", name);
    });
}

// ---- DLC ----

EngineNumber isDlcInstalled(EngineString* appId) {
    return aboutApp<row::isDlcInstalled>(
        appId, "isDlcInstalled", [](Apps& apps, AppId_t app) { return apps.dlcInstalled(app); });
}

EngineNumber getDLCCount() {
    return withService<row::getDLCCount>([](Apps& apps) { return engineFromInt(apps.dlcCount()); });
}

EngineNumber getDLCData(EngineNumber index, EngineString* appId, EngineString* name) {
    return withService<row::getDLCData>(appId, name, [index, appId, name](Apps& apps, const char*) {
        const int32_t i = engineToInt(index);
        AppId_t app = 0;
        const char* dlcName = nullptr;
        const int state = apps.dlcData(i, app, dlcName);
        if (state < 0) {
            char digits[24];
            writeFailure("getDLCData",
                         decimalText(static_cast<int64_t>(i), digits + sizeof(digits) - 1));
        }
        decimalAnswer(appId, state >= 0, static_cast<uint64_t>(app));
        engineStringWrite(name, dlcName);
        return engineFromInt(state);
    });
}

EngineNumber installDLC(EngineString* appId) {
    return dlcRequest<row::installDLC>(appId, "installDLC",
                                       [](Apps& apps, AppId_t app) { return apps.install(app); });
}

EngineNumber uninstallDLC(EngineString* appId) {
    return dlcRequest<row::uninstallDLC>(
        appId, "uninstallDLC", [](Apps& apps, AppId_t app) { return apps.uninstall(app); });
}

// Nothing is taken for a missing record, so no install is lost; none waiting leaves the record
// as it was.
EngineNumber takeInstalledDLC(EngineString* appId) {
    return withService<row::takeInstalledDLC>(
        appId, [appId](Apps& apps, const char*) -> EngineNumber {
            AppId_t app = 0;
            if (!apps.takeInstalled(app))
                return kEngineFalse;
            return decimalAnswer(appId, true, static_cast<uint64_t>(app));
        });
}

// ---- languages ----

EngineNumber getCurrentGameLanguage(EngineString* text) {
    return withService<row::getCurrentGameLanguage>(
        text, [text](Apps& apps, const char*) { return textAnswer(text, apps.gameLanguage()); });
}

EngineNumber getAvailableGameLanguages(EngineString* text) {
    return withService<row::getAvailableGameLanguages>(text, [text](Apps& apps, const char*) {
        return textAnswer(text, apps.availableLanguages());
    });
}

EngineNumber getSteamUILanguage(EngineString* text) {
    return withService<row::getSteamUILanguage>(
        text, [text](Apps& apps, const char*) { return textAnswer(text, apps.uiLanguage()); });
}

TAVRIX_CHECK_EXPORT_TYPES()
