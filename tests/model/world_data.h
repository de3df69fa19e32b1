// The world every sequence starts from: the player, other users (friends, nicknames, multi-byte
// and empty names, a name that never arrives, Steam IDs whose account ID wraps), and four
// boards whose full downloads deliver 0, 3, 10 and 25 entries. One table feeds both the stand-in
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
    int nameDelayFrames;  // > 0: the name is unknown, as nothing here asks for it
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
