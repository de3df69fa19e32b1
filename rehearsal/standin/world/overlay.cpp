// The overlay's slots of SteamFriends015 and SteamUtils009, rich presence, and the notices.
#include "rehearsal/standin/world/overlay.h"

#include <inttypes.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/apps.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/world.h"

namespace {

// GameOverlayActivated_t as SDK 1.58 and later post it.
struct OverlayActivated {
    uint8_t active;
    uint8_t userInitiated;
    // Named padding keeps appId at offset 4, and value-initialising the record zeroes these bytes
    // along with the rest.
    uint8_t padding[2];
    uint32_t appId;
    uint32_t overlayPid;
};
static_assert(sizeof(OverlayActivated) == 12, "GameOverlayActivated_t is 12 bytes today");
enum { kOverlayActivatedId = 331 };

int g_closesAt = 0; // the frame whose answers close the open overlay; at or before now: closed

struct RichPresence {
    char key[kSimRichPresenceKeyBytes];
    char value[kSimRichPresenceValueBytes];
};
// Only the first g_presenceCount entries are live. They stay packed but not in order, because a
// removal moves the last one.
RichPresence g_presence[kSimRichPresenceKeys];
int g_presenceCount = 0;

char g_notices[kSimNotices][kSimNoticeBytes];
int g_noticeCount = 0; // all since the last clear; the ring keeps the newest kSimNotices

// Queues one activation record; overlayPid stays 0 from the initialiser. A delay of 0 means the
// next frame, which is why open() adds 1 when it works out the closing frame.
void post(bool active, bool byPlayer, int delayFrames) {
    OverlayActivated p = {};
    p.active = active ? 1 : 0;
    p.userInitiated = byPlayer ? 1 : 0;
    p.appId = g_simConfig.appId;
    simQueueCallback(kOverlayActivatedId, &p, sizeof(p), delayFrames);
}

// Opens after `afterFrames` more frames and closes `openFrames` after that.
bool open(bool byPlayer, int afterFrames, int openFrames) {
    // Covers an overlay that is still waiting to open as well as one on screen, so two openings
    // never overlap.
    if (!g_simConfig.overlayEnabled || simFrame() < g_closesAt)
        return false;
    // Both answers are queued now, so nothing has to watch for the closing frame later.
    post(true, byPlayer, afterFrames);
    post(false, byPlayer, afterFrames + openFrames);
    // Called at frame 100 with afterFrames 0 and openFrames 5, the overlay opens at 101 and closes
    // at 106. Another opening is refused through frame 105 and accepted from 106.
    g_closesAt = simFrame() + 1 + afterFrames + openFrames;
    return true;
}

// Passing null to %s is undefined, so text from the game goes through here before it is formatted.
const char* shown(const char* text) {
    return text != nullptr ? text : "(null)";
}

// The pointer is good only until the next removal, which may put another key's entry in its place.
RichPresence* findPresence(const char* key) {
    for (int i = 0; i < g_presenceCount; ++i)
        if (strcmp(g_presence[i].key, key) == 0)
            return &g_presence[i];
    return nullptr;
}

// Sets, replaces or removes one key. False means the key is null or too long, the value is too
// long, or a new key finds the table full; the table is then unchanged and no notice is written.
bool setPresence(const char* key, const char* value) {
    if (key == nullptr || strlen(key) >= kSimRichPresenceKeyBytes)
        return false;
    RichPresence* kept = findPresence(key);
    // A null or empty value removes the key, and removing a key that is not held still succeeds.
    if (value == nullptr || value[0] == '\0') {
        if (kept != nullptr) {
            *kept = g_presence[--g_presenceCount];
            simNotice("rich presence: %s removed", key);
        }
        return true;
    }
    // Checked before a slot is claimed, so a refused value cannot leave a key without one. The
    // longest accepted value is 255 bytes plus its NUL.
    if (strlen(value) >= kSimRichPresenceValueBytes)
        return false;
    if (kept == nullptr) {
        // Only new keys need room; a held key can still be changed when all 20 slots are taken.
        if (g_presenceCount == kSimRichPresenceKeys)
            return false;
        kept = &g_presence[g_presenceCount++];
        snprintf(kept->key, sizeof(kept->key), "%s", key);
    }
    snprintf(kept->value, sizeof(kept->value), "%s", value);
    simNotice("rich presence: %s = \"%s\"", key, value);
    return true;
}

// Indexed by Steam's notification position, 0 to 3; SetOverlayNotificationPosition checks that
// range first.
const char* const kCorners[] = {"top left", "top right", "bottom left", "bottom right"};

} // namespace

void simGameOpensOverlay() {
    // The result is dropped: a game's request that is refused has already left its notice, and the
    // game is told nothing.
    open(false, 0, g_simConfig.overlayStayFrames);
}

void simNotice(const char* format, ...) {
    // The running count picks the slot, so the 65th line since the last clear overwrites the
    // first.
    char* line = g_notices[g_noticeCount % kSimNotices];
    va_list args;
    va_start(args, format);
    // A longer line is cut to 319 characters and its NUL.
    vsnprintf(line, kSimNoticeBytes, format, args);
    va_end(args);
    ++g_noticeCount;
}

// Rich presence and notices survive a stop; only simResetOverlay drops them too.
void simOverlayStopped() {
    g_closesAt = 0;
}

void simResetOverlay() {
    g_closesAt = 0;
    g_presenceCount = 0;
    g_noticeCount = 0;
}

namespace sim_friends015 {

void SIM_SLOT ActivateGameOverlay(SimSelf, const char* dialog) {
    simCount(SIM_ActivateGameOverlay);
    simCallLine(SIM_ActivateGameOverlay, true, "ActivateGameOverlay(\"%s\")", shown(dialog));
    simNotice("overlay: \"%s\"", shown(dialog));
    simGameOpensOverlay();
}

void SIM_SLOT ActivateGameOverlayToUser(SimSelf, const char* dialog, uint64_t user) {
    simCount(SIM_ActivateGameOverlayToUser);
    simCallLine(SIM_ActivateGameOverlayToUser, true,
                "ActivateGameOverlayToUser(\"%s\", %" PRIu64 ")", shown(dialog), user);
    simNotice("overlay: \"%s\" of user %" PRIu64, shown(dialog), user);
    simGameOpensOverlay();
}

// The page is only named: the stand-in opens nothing.
void SIM_SLOT ActivateGameOverlayToWebPage(SimSelf, const char* url) {
    simCount(SIM_ActivateGameOverlayToWebPage);
    simCallLine(SIM_ActivateGameOverlayToWebPage, true, "ActivateGameOverlayToWebPage(\"%s\")",
                shown(url));
    simNotice("overlay: web page \"%s\"", shown(url));
    simGameOpensOverlay();
}

void SIM_SLOT ActivateGameOverlayToStore(SimSelf, AppId_t app, int32_t flag) {
    simCount(SIM_ActivateGameOverlayToStore);
    simCallLine(SIM_ActivateGameOverlayToStore, true, "ActivateGameOverlayToStore(%u, flag=%d)",
                static_cast<unsigned>(app), static_cast<int>(flag));
    static const char* const kFlags[] = {"", ", add to cart", ", add to cart and show the cart"};
    simNotice("overlay: store page of app %u%s", static_cast<unsigned>(app),
              flag >= 0 && flag <= 2 ? kFlags[flag] : ", an unknown flag");
    // The page counts as opened whenever the overlay is enabled, even if it is already open and
    // the call below posts nothing.
    if (g_simConfig.overlayEnabled)
        simStorePageOpened(app);
    simGameOpensOverlay();
}

void SIM_SLOT SetPlayedWith(SimSelf, uint64_t user) {
    simCount(SIM_SetPlayedWith);
    simCallLine(SIM_SetPlayedWith, true, "SetPlayedWith(%" PRIu64 ")", user);
    simNotice("played with user %" PRIu64, user);
}

bool SIM_SLOT SetRichPresence(SimSelf, const char* key, const char* value) {
    simCount(SIM_SetRichPresence);
    // Runs before the call is logged, since the log line includes the outcome.
    const bool ok = setPresence(key, value);
    simCallLine(SIM_SetRichPresence, true, "SetRichPresence(\"%s\", \"%s\") -> %s", shown(key),
                shown(value), ok ? "true" : "false");
    return ok;
}

void SIM_SLOT ClearRichPresence(SimSelf) {
    simCount(SIM_ClearRichPresence);
    simCallLine(SIM_ClearRichPresence, true, "ClearRichPresence()");
    g_presenceCount = 0;
    simNotice("rich presence: cleared");
}

} // namespace sim_friends015

namespace sim_utils009 {

void SIM_SLOT SetOverlayNotificationPosition(SimSelf, int32_t position) {
    simCount(SIM_SetOverlayNotificationPosition);
    simCallLine(SIM_SetOverlayNotificationPosition, true, "SetOverlayNotificationPosition(%d)",
                static_cast<int>(position));
    simNotice("overlay: notifications %s",
              position >= 0 && position <= 3 ? kCorners[position] : "in an unknown corner");
}

void SIM_SLOT SetOverlayNotificationInset(SimSelf, int32_t horizontal, int32_t vertical) {
    simCount(SIM_SetOverlayNotificationInset);
    simCallLine(SIM_SetOverlayNotificationInset, true, "SetOverlayNotificationInset(%d, %d)",
                static_cast<int>(horizontal), static_cast<int>(vertical));
    simNotice("overlay: notifications inset %d, %d", static_cast<int>(horizontal),
              static_cast<int>(vertical));
}

bool SIM_SLOT IsOverlayEnabled(SimSelf) {
    simCount(SIM_IsOverlayEnabled);
    const bool enabled = g_simConfig.overlayEnabled;
    simCallLine(SIM_IsOverlayEnabled, true, "IsOverlayEnabled() -> %s", enabled ? "true" : "false");
    return enabled;
}

} // namespace sim_utils009

// ---- control API ----

void STEAMSIM_API steamsim_set_overlay(int enabled, int stayFrames) {
    g_simConfig.overlayEnabled = enabled != 0;
    // At least one frame, so that the closing answer is never due in the same frame as the opening
    // one.
    g_simConfig.overlayStayFrames = stayFrames > 0 ? stayFrames : 1;
}

// Returns 0 when the overlay is disabled, open or about to open. A negative wait counts as 0 and a
// stay below 1 as 1.
int STEAMSIM_API steamsim_player_opens_overlay(int afterFrames, int openFrames) {
    const bool opened =
        open(true, afterFrames > 0 ? afterFrames : 0, openFrames > 0 ? openFrames : 1);
    if (opened)
        simLogLine("the player opens the overlay in %d frames, for %d", afterFrames, openFrames);
    return opened ? 1 : 0;
}

int STEAMSIM_API steamsim_rich_presence_count(void) {
    return g_presenceCount;
}

// Null for a key that is not set; the result is never an empty string, because empty values are
// not stored. It points into the table, so later presence changes can alter it.
const char* STEAMSIM_API steamsim_rich_presence(const char* key) {
    const RichPresence* kept = key != nullptr ? findPresence(key) : nullptr;
    return kept != nullptr ? kept->value : nullptr;
}

int STEAMSIM_API steamsim_notice_count(void) {
    return g_noticeCount < kSimNotices ? g_noticeCount : kSimNotices;
}

// Index 0 is the oldest line kept, and an index out of range gives an empty string.
const char* STEAMSIM_API steamsim_notice(int index) {
    const int kept = steamsim_notice_count();
    if (index < 0 || index >= kept)
        return "";
    // After 70 notices 64 are kept: index 0 reads slot 6, the seventh line written, and index 63
    // reads slot 5, the newest.
    return g_notices[(g_noticeCount - kept + index) % kSimNotices];
}

void STEAMSIM_API steamsim_notices_clear(void) {
    g_noticeCount = 0;
}
