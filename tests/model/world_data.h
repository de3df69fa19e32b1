// The world every sequence starts from: the player, other users (friends, nicknames, multi-byte
// and empty names, a Steam ID nobody configured, Steam IDs whose account ID wraps), and boards
// whose full downloads deliver 0, 3, 10 and 25 entries. Every configured name is known from the
// start: when a late name arrives depends on when the plugin asks for it, which is not part of
// what the model checks. So isNamesReady turns on which users a download delivered alone: the
// player and the configured users are known, the two strangers on "Many" never are. One table
// feeds both the stand-in
// (configureStandIn) and the model's picture of Steam, so the two start equal.
#pragma once

#include <stdint.h>

namespace model {

const uint64_t kPlayerId = 76561198000000001ull;
const uint32_t kDefaultAppId = 480;

struct WorldUser {
    uint64_t steamId;
    const char* personaName;
    const char* nickname; // null: none
    bool isFriend;
    int nameDelayFrames; // always 0 here (see above)
};

struct WorldEntry {
    const char* board;
    uint64_t steamId;
    int32_t score;
};

extern const WorldUser kWorldUsers[];
extern const int kWorldUserCount;
// Boards in the order they are added; entries in the order they are added.
extern const char* const kWorldBoards[];
extern const int kWorldBoardCount;
extern const WorldEntry kWorldEntries[];
extern const int kWorldEntryCount;

// steamsim_reset, then the world above.
void configureStandIn();

} // namespace model
