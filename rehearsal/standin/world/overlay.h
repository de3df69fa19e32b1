// The overlay, rich presence and the notices the runner shows: the world's side of what a game
// asks of Steam's overlay and of the player's presence among friends.
//
// Guarantees: the overlay posts 331 (12 bytes, as today's client) with active 1 when it opens
// and 0 when it closes, only while it is enabled; an opening while it is open or about to open
// posts nothing. The player's key opens it at a frame the world gives; a game's request opens it
// at the next frame; either closes after its frames. Stopping Steam closes it with the queue.
// Rich presence keeps at most kSimRichPresenceKeys keys below 64 bytes with values below 256,
// as Steam does. Notices are kept in a fixed ring of the newest kSimNotices lines.
#pragma once

#include <stdint.h>

enum {
    kSimRichPresenceKeys = 20,
    kSimRichPresenceKeyBytes = 64,    // a key's bytes, its NUL included, stay below this
    kSimRichPresenceValueBytes = 256, // a value's likewise
    kSimNotices = 64,
    kSimNoticeBytes = 320,
};

// Opens the overlay as a game's request does: at the next frame, for the world's stay.
void simGameOpensOverlay();
// A line of what the player would see (an overlay page, a rich presence change).
void simNotice(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Steam stopped: the overlay is closed, as its answers are dropped.
void simOverlayStopped();
void simResetOverlay();
