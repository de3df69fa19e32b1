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

// The app: its license flags (subscribed, low violence, cybercafe, VAC-banned, free weekend),
// build, beta branch, folder, purchase time, a family-sharing owner, languages, launch
// parameters and DLC ("X*N" texts as in step_values.h). DLC: owned and installed, owned and
// not installed, not owned, and one with a long name that is not available.
struct WorldApp {
    bool license[5];
    int32_t build;
    const char* beta;
    const char* folder;
    uint32_t purchaseTime;
    uint64_t owner;
    const char* gameLanguage;
    const char* availableLanguages;
    const char* uiLanguage;
};
struct WorldLaunchParam {
    const char* key;
    const char* value;
};
struct WorldDlc {
    uint32_t appId;
    const char* name;
    bool owned;
    bool installed;
    bool available;
    uint32_t purchaseTime;
};
extern const WorldApp kWorldApp;
extern const WorldLaunchParam kWorldLaunchParams[];
extern const int kWorldLaunchParamCount;
extern const WorldDlc kWorldDlc[];
extern const int kWorldDlcCount;
// What Steam tells of the machine, and how long a game's overlay page stays open.
const uint32_t kWorldServerTime = 4000000000u; // beyond what a script number holds
const uint32_t kWorldSecondsActive = 3000000;  // beyond 2,097,151: the plugin clamps it
const char* const kWorldCountry = "SE";
const int kWorldBattery = 87;
const bool kWorldSteamDeck = true;
const bool kWorldVR = false;
const bool kWorldBigPicture = true;
const int kOverlayStayFrames = 2;

// The player's cloud files and the quota's total: small enough that a few long writes fill it.
struct WorldCloudFile {
    const char* name;
    const char* data;
    int64_t timestamp;
    bool persisted;
};
extern const WorldCloudFile kWorldCloudFiles[];
extern const int kWorldCloudFileCount;
const uint64_t kWorldCloudQuota = 2000;

// steamsim_reset, then the world above.
void configureStandIn();

} // namespace model
