// The overlay, rich presence and friends, and what Steam tells of the machine: the Overlay
// service's exports.
//
// A Steam ID or app ID comes in as decimal text: a text that is not a plain decimal number
// within the ID's range is refused before Steam is asked, with 0 and the line
// "<export> failed: <text>". A request Steam cannot take writes the same line.
#include <stdint.h>

#include "tavrix/engine/debug_output.h"
#include "tavrix/engine/decimal_text.h"
#include "tavrix/exports/argument_text.h"
#include "tavrix/exports/exports.h"
#include "tavrix/exports/guard.h"
#include "tavrix/overlay/overlay.h"
#include "tavrix/overlay/presence.h"
#include "tavrix/overlay/utilities.h"

namespace {

// Hands reported the number as decimal text, since its failure line takes text. The 24 bytes hold
// the longest int64_t, a minus sign and 19 digits, with its terminator. decimalText is given the
// buffer's last byte, digits + 23, not its start, so the size and the offset must change together.
EngineNumber reportedNumber(bool done, const char* what, int32_t argument) {
    char digits[24];
    return reported(done, what, decimalText(static_cast<int64_t>(argument), digits + 23));
}

} // namespace

// ---- the overlay ----

EngineNumber isOverlayEnabled() {
    return withService<row::isOverlayEnabled>(
        [](Overlay& overlay) -> EngineNumber { return engineFromBool(overlay.enabled()); });
}

// shutdownSteam keeps the service alive and tells it through steamStopped, so this export still
// has an instance to ask after a shutdown.
EngineNumber isOverlayActive() {
    return withService<row::isOverlayActive>(
        [](Overlay& overlay) -> EngineNumber { return engineFromBool(overlay.active()); });
}

// The result is kNoResult whether or not the overlay opens; a script that needs to know asks
// isOverlayActive afterwards.
EngineNumber activateGameOverlay(EngineString* dialog) {
    return withService<row::activateGameOverlay>(
        dialog, [](Overlay& overlay, const char* name) -> EngineNumber {
            overlay.activate(name);
            return kNoResult;
        });
}

EngineNumber activateGameOverlayToWebPage(EngineString* url) {
    return withService<row::activateGameOverlayToWebPage>(
        url, [](Overlay& overlay, const char* page) -> EngineNumber {
            overlay.activateToWebPage(page);
            return kNoResult;
        });
}

EngineNumber activateGameOverlayToStore(EngineString* appId, EngineNumber flag) {
    return withService<row::activateGameOverlayToStore>(
        appId, [flag](Overlay& overlay, const char* text) -> EngineNumber {
            // idFromText fills a 64-bit number for either kind of ID. The UINT32_MAX limit is what
            // makes the later cast to AppId_t lossless: "4294967296" is refused here, where the
            // cast alone would turn it into app 0.
            uint64_t app = 0;
            if (!idFromText(text, UINT32_MAX, app, "activateGameOverlayToStore"))
                return kEngineFalse;
            return reported(overlay.activateToStore(static_cast<AppId_t>(app), engineToInt(flag)),
                            "activateGameOverlayToStore", text);
        });
}

EngineNumber activateGameOverlayToUser(EngineString* dialog, EngineString* steamId) {
    return withService<row::activateGameOverlayToUser>(
        dialog, steamId, [steamId](Overlay& overlay, const char* name) -> EngineNumber {
            // withService passes on only the first text, the dialog, so the ID is read from its
            // own record here. A failure line therefore shows the ID and not the dialog.
            const char* text = engineStringText(steamId);
            uint64_t user = 0;
            // A Steam ID uses the full 64 bits, so the limit is the largest uint64_t and no
            // narrowing follows.
            if (!idFromText(text, UINT64_MAX, user, "activateGameOverlayToUser"))
                return kEngineFalse;
            return reported(overlay.activateToUser(name, user), "activateGameOverlayToUser", text);
        });
}

EngineNumber setOverlayNotificationPosition(EngineNumber corner) {
    return withService<row::setOverlayNotificationPosition>(
        [corner](Overlay& overlay) -> EngineNumber {
            // Converted once, so that the service and the failure line get the same integer.
            const int32_t value = engineToInt(corner);
            return reportedNumber(overlay.setNotificationPosition(value),
                                  "setOverlayNotificationPosition", value);
        });
}

// Unlike the corner, the inset has no outcome to report: both numbers are converted to integers,
// handed over, and the result is kNoResult.
EngineNumber setOverlayNotificationInset(EngineNumber horizontal, EngineNumber vertical) {
    return withService<row::setOverlayNotificationInset>(
        [horizontal, vertical](Overlay& overlay) -> EngineNumber {
            overlay.setNotificationInset(engineToInt(horizontal), engineToInt(vertical));
            return kNoResult;
        });
}

// ---- rich presence and friends ----

EngineNumber setRichPresence(EngineString* key, EngineString* value) {
    // The key arrives as name and the value is read from its record inside. On failure the line
    // shows the key alone, never the value.
    return withService<row::setRichPresence>(
        key, value, [value](Overlay&, const char* name) -> EngineNumber {
            return reported(presence::setRichPresence(name, engineStringText(value)),
                            "setRichPresence", name);
        });
}

EngineNumber clearRichPresence() {
    // The Overlay goes unused here and in the exports below, because presence and utilities are
    // called without an instance. withService still needs the service to exist, which ties these
    // calls to an earlier initSteam.
    return withService<row::clearRichPresence>([](Overlay&) -> EngineNumber {
        presence::clearRichPresence();
        return kNoResult;
    });
}

EngineNumber setPlayedWith(EngineString* steamId) {
    return withService<row::setPlayedWith>(steamId, [](Overlay&, const char* text) -> EngineNumber {
        uint64_t user = 0;
        if (!idFromText(text, UINT64_MAX, user, "setPlayedWith"))
            return kEngineFalse;
        return reported(presence::setPlayedWith(user), "setPlayedWith", text);
    });
}

// The count bounds a script's loop over getFriendSteamID and getFriendPersonaName, which hand
// their index to presence in the same way.
EngineNumber getFriendCount() {
    return withService<row::getFriendCount>(
        [](Overlay&) -> EngineNumber { return engineFromInt(presence::friendCount()); });
}

// An index that names no friend leaves the record as it was.
EngineNumber getFriendSteamID(EngineNumber index, EngineString* id) {
    return withService<row::getFriendSteamID>(
        id, [index, id](Overlay&, const char*) -> EngineNumber {
            const CSteamID user = presence::friendAt(engineToInt(index));
            // No friend has the ID 0, so friendAt can use it to say that the index names nobody.
            // The return has to come before the write, or the record would receive the text "0".
            if (user == 0)
                return kEngineError;
            // The largest 64-bit ID, 18446744073709551615, has 20 digits, so 24 bytes leave room
            // for the terminator.
            char digits[24];
            engineStringWrite(id, decimalText(user, digits + sizeof(digits) - 1));
            return kEngineTrue;
        });
}

EngineNumber getFriendPersonaName(EngineNumber index, EngineString* name) {
    return withService<row::getFriendPersonaName>(
        name, [index, name](Overlay&, const char*) -> EngineNumber {
            const char* persona = presence::friendName(engineToInt(index));
            // As with the ID, a missing friend gives kEngineError and the record keeps its text.
            // getIPCountry differs: it empties its record on failure.
            if (persona == nullptr)
                return kEngineError;
            engineStringWrite(name, persona);
            return kEngineTrue;
        });
}

// ---- what Steam tells of the session and the machine ----

EngineNumber getSecondsSinceAppActive() {
    return withService<row::getSecondsSinceAppActive>(
        [](Overlay&) -> EngineNumber { return engineFromInt(utilities::secondsSinceAppActive()); });
}

// Without Steam's utils interface: "" and 0, so that no stale text stays in the record.
EngineNumber getServerRealTime(EngineString* time) {
    // The time travels as text in the record; the number returned only tells whether there is one.
    return withService<row::getServerRealTime>(time, [time](Overlay&, const char*) -> EngineNumber {
        uint32_t seconds = 0;
        if (!utilities::serverRealTime(seconds)) {
            engineStringWrite(time, "");
            return kEngineFalse;
        }
        char digits[24];
        // The seconds are unsigned, so they are widened to uint64_t rather than to a signed type.
        // They need ten digits at most.
        engineStringWrite(time, decimalText(static_cast<uint64_t>(seconds), digits + 23));
        return kEngineTrue;
    });
}

EngineNumber getIPCountry(EngineString* country) {
    return withService<row::getIPCountry>(
        country, [country](Overlay&, const char*) -> EngineNumber {
            const char* code = utilities::ipCountry();
            // The record is written in both cases, so a country from an earlier call cannot be
            // taken for the current one when no code is at hand.
            engineStringWrite(country, code != nullptr ? code : "");
            return engineFromBool(code != nullptr);
        });
}

EngineNumber getCurrentBatteryPower() {
    return withService<row::getCurrentBatteryPower>(
        [](Overlay&) -> EngineNumber { return engineFromInt(utilities::batteryPower()); });
}

EngineNumber isSteamRunningInVR() {
    return withService<row::isSteamRunningInVR>(
        [](Overlay&) -> EngineNumber { return engineFromBool(utilities::runningInVR()); });
}

EngineNumber isSteamInBigPictureMode() {
    return withService<row::isSteamInBigPictureMode>(
        [](Overlay&) -> EngineNumber { return engineFromBool(utilities::inBigPictureMode()); });
}

EngineNumber isSteamRunningOnSteamDeck() {
    return withService<row::isSteamRunningOnSteamDeck>(
        [](Overlay&) -> EngineNumber { return engineFromBool(utilities::onSteamDeck()); });
}

TAVRIX_CHECK_EXPORT_TYPES()
