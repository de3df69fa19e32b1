// The world every sequence starts from: the player, other users (friends, nicknames, multi-byte
// and empty names, names that arrive one to four frames after the plugin first asks for them,
// a Steam ID nobody configured, Steam IDs whose account ID wraps), and boards whose full
// downloads deliver 0, 3, 10 and 25 entries. So isNamesReady turns on which users a download
// delivered and on how many frames ran since their names were first asked for: the player and
// the other configured users are known at once, the late ones after their delay, the two
// strangers on "Many" never. One table feeds both the stand-in (configureStandIn) and the
// model's picture of Steam, so the two start equal.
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
    int nameDelayFrames; // 0: known from the start
};

struct WorldEntry {
    const char* board;
    uint64_t steamId;
    int32_t score;
    const int32_t* details = nullptr; // none
    int detailCount = 0;
};

extern const WorldUser kWorldUsers[];
extern const int kWorldUserCount;
// Boards in the order they are added; entries in the order they are added.
extern const char* const kWorldBoards[];
extern const int kWorldBoardCount;
extern const WorldEntry kWorldEntries[];
extern const int kWorldEntryCount;

// The player's stats and the game's achievements ("X*N" names as in step_values.h), and the
// number of players.
struct WorldStat {
    const char* name;
    bool isFloat;
    int32_t intValue;
    float floatValue;
};
struct WorldAchievement {
    const char* apiName;
    const char* displayName;
    const char* description;
    bool hidden;
    bool unlocked;
    float percent;
};
extern const WorldStat kWorldStats[];
extern const int kWorldStatCount;
extern const WorldAchievement kWorldAchievements[];
extern const int kWorldAchievementCount;
const int32_t kWorldPlayers = 4321;

// steamsim_reset, then the world above.
void configureStandIn();

} // namespace model
