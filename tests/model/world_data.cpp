#include "tests/model/world_data.h"

#include <limits.h>
#include <math.h>
#include <string.h>

#include "rehearsal/standin/steamsim.h"
#include "step_values.h"

namespace model {

namespace {
const uint64_t kBase = 76561198000000100ull;
const uint64_t kWrapsToMinusOne = 0x01100001FFFFFFFFull; // account ID -1
const uint64_t kPast2To21 = 0x0110000100400005ull;       // account ID 2^22 + 5
const uint64_t kStranger = 76561198000009999ull;         // on a board, never configured

// Details on entries: a few, values at the conversion's edges, and the most Steam keeps.
const int32_t kFewDetails[] = {7, -1, 0};
const int32_t kEdgeDetails[] = {1 << 21, (1 << 21) - 1, -(1 << 21), INT_MIN, INT_MAX, 5};
struct SixtyFour {
    int32_t values[64];
    constexpr SixtyFour() : values() {
        for (int i = 0; i < 64; ++i)
            values[i] = 1000 + i;
    }
};
constexpr SixtyFour kAllDetails;
} // namespace

const WorldUser kWorldUsers[] = {
    {kBase + 0, "Ada", nullptr, true, 0},
    {kBase + 1, "Bj\xC3\xB6rn", nullptr, false, 2}, // names that arrive late
    {kBase + 2, "Persona", "Nick", true, 0},
    {kBase + 3, "", nullptr, false, 1},
    {kBase + 4, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\xC3\xA9", nullptr,
     true, 0}, // cut inside "\xC3\xA9" at 64
    {kBase + 5, "\xF0\x9F\x98\x80 Smile", "\xE2\x82\xAC\xE2\x82\xAC", false, 0},
    {kBase + 6, "Chlo\xC3\xA9", "", true, 0},
    {kBase + 7, "Long name that is longer than sixty-three bytes so it is cut in reads", nullptr,
     false, 4},
    {kBase + 8, "Eight", nullptr, false, 0},
    {kBase + 9, "Nine", nullptr, true, 0},
    {kBase + 10, "Ten", nullptr, false, 0},
    {kBase + 11, "Eleven", nullptr, false, 0},
    {kBase + 12, "Twelve", nullptr, false, 3},
    {kBase + 13, "Thirteen", nullptr, false, 0},
    {kBase + 14, "Fourteen", nullptr, false, 0},
    {kBase + 15, "Fifteen", nullptr, false, 0},
    {kBase + 16, "Sixteen", nullptr, false, 0},
    {kBase + 17, "Seventeen", nullptr, false, 0},
    {kBase + 18, "Eighteen", nullptr, false, 0},
    {kBase + 19, "Nineteen", nullptr, false, 0},
    {kBase + 20, "Twenty", nullptr, false, 0},
    {kWrapsToMinusOne, "AllOnes", nullptr, true, 0},
    {kPast2To21, "Wrapped", nullptr, false, 0},
};
const int kWorldUserCount = sizeof(kWorldUsers) / sizeof(kWorldUsers[0]);

const char* const kWorldBoards[] = {"Three", "Ten", "Many", "Empty", "K\xC3\xA4se"};
const int kWorldBoardCount = sizeof(kWorldBoards) / sizeof(kWorldBoards[0]);

const WorldEntry kWorldEntries[] = {
    // Three: three users, the player not on it.
    {"Three", kBase + 0, 300},
    {"Three", kBase + 1, 200},
    {"Three", kBase + 2, 100},
    // Ten: nine users and the player in the middle.
    {"Ten", kBase + 0, 1000, kFewDetails, 3},
    {"Ten", kBase + 1, 900, kAllDetails.values, 64},
    {"Ten", kBase + 2, 800, kEdgeDetails, 6},
    {"Ten", kBase + 3, 700},
    {"Ten", kPlayerId, 600},
    {"Ten", kBase + 4, 600}, // a tie: placed below the player
    {"Ten", kBase + 5, 500},
    {"Ten", kBase + 6, 400},
    {"Ten", kBase + 7, 300},
    {"Ten", kBase + 8, 200},
    // Many: 25 entries with extreme scores, wrapping IDs and a stranger.
    {"Many", kBase + 0, INT_MAX},
    {"Many", kWrapsToMinusOne, 1 << 21, kEdgeDetails, 6},
    {"Many", kPast2To21, (1 << 21) - 1},
    {"Many", kStranger, 5000},
    {"Many", kBase + 1, 4000},
    {"Many", kBase + 2, 4000},
    {"Many", kBase + 3, 3000},
    {"Many", kBase + 4, 2000},
    {"Many", kBase + 5, 1000},
    {"Many", kBase + 6, 900},
    {"Many", kBase + 7, 800},
    {"Many", kBase + 8, 700},
    {"Many", kBase + 9, 600},
    {"Many", kBase + 10, 500},
    {"Many", kBase + 11, 400},
    {"Many", kBase + 12, 300},
    {"Many", kBase + 13, 200},
    {"Many", kBase + 14, 100},
    {"Many", kBase + 15, 0},
    {"Many", kBase + 16, -1},
    {"Many", kBase + 17, -100},
    {"Many", kBase + 18, -(1 << 21)},
    {"Many", kBase + 19, -(1 << 21) - 1},
    {"Many", kBase + 20, INT_MIN},
    {"Many", kStranger + 1, 50},
    {"Many", kBase + 2, 3500}, // the same user again: replaces, still 25 entries
    // K\xC3\xA4se: one friend.
    {"K\xC3\xA4se", kBase + 9, 7},
};
const int kWorldEntryCount = sizeof(kWorldEntries) / sizeof(kWorldEntries[0]);

// A float beyond the script's range, and NaN, arrive as the range's end and as 0.
const WorldStat kWorldStats[] = {
    {"kills", false, 5, 0.0f},
    {"distance", true, 0, 1.5f},
    {"huge", true, 0, 5e6f},
    {"nan", true, 0, NAN},
};
const int kWorldStatCount = sizeof(kWorldStats) / sizeof(kWorldStats[0]);

const WorldAchievement kWorldAchievements[] = {
    {"ACH_WIN_ONE_GAME", "Winner", "Win one game", false, false, 12.5f},
    {"ACH_\xE2\x82\xAC", "Gr\xC3\xB6\xC3\x9Fter Sieg", "", true, true, 0.3f},
    {"A*300", "x*70", "Long", false, false, 100.0f},
};
const int kWorldAchievementCount = sizeof(kWorldAchievements) / sizeof(kWorldAchievements[0]);

const WorldApp kWorldApp = {{true, true, false, false, false},
                            4711,
                            "preview-\xC3\xBC",
                            "C:\\Games\\Tav\xC3\xAFx",
                            1500000000u,
                            76561198000000777ull,
                            "german",
                            "english,german,fran\xC3\xA7\x61is",
                            "\xE2\x82\xAC*40"};

// '@' keys are never answered, whatever they hold.
const WorldLaunchParam kWorldLaunchParams[] = {
    {"map", "dust \xC3\xBCn\xC3\xAF"},
    {"mode", "\xC3\xA9*200"},
    {"@map", "hidden"},
};
const int kWorldLaunchParamCount = sizeof(kWorldLaunchParams) / sizeof(kWorldLaunchParams[0]);

const WorldDlc kWorldDlc[] = {
    {1234560, "Soundtrack", true, true, true, 1600000000u},
    {1234561, "Erweiterung \xC3\xBC\x62\x65r", true, false, true, 1600000001u},
    {1234562, "Season Pass", false, false, true, 0},
    {1234563, "\xC3\xA9*150", false, false, false, 0},
};
const int kWorldDlcCount = sizeof(kWorldDlc) / sizeof(kWorldDlc[0]);

const WorldCloudFile kWorldCloudFiles[] = {
    {"profile.json", "{\"level\":3}", 1700000000, true},
    {"notes.txt", "local only", 4102444800, false},
};
const int kWorldCloudFileCount = sizeof(kWorldCloudFiles) / sizeof(kWorldCloudFiles[0]);

void configureStandIn() {
    steamsim_reset();
    for (int i = 0; i < kWorldUserCount; ++i) {
        const WorldUser& u = kWorldUsers[i];
        steamsim_add_user(u.steamId, u.personaName, u.nickname, u.isFriend ? 1 : 0,
                          u.nameDelayFrames);
    }
    for (int i = 0; i < kWorldBoardCount; ++i)
        steamsim_add_board(kWorldBoards[i]);
    for (int i = 0; i < kWorldEntryCount; ++i)
        steamsim_add_entry_details(kWorldEntries[i].board, kWorldEntries[i].steamId,
                                   kWorldEntries[i].score, kWorldEntries[i].details,
                                   kWorldEntries[i].detailCount);
    for (int i = 0; i < kWorldStatCount; ++i) {
        const WorldStat& stat = kWorldStats[i];
        if (stat.isFloat)
            steamsim_set_stat_float(stat.name, stat.floatValue);
        else
            steamsim_set_stat_int(stat.name, stat.intValue);
    }
    for (int i = 0; i < kWorldAchievementCount; ++i) {
        const WorldAchievement& a = kWorldAchievements[i];
        steamsim_add_achievement(textAt(&a.apiName, 0).c_str(), textAt(&a.displayName, 0).c_str(),
                                 a.description, a.hidden ? 1 : 0, a.unlocked ? 1 : 0, a.percent);
    }
    steamsim_set_players(kWorldPlayers);
    const WorldApp& app = kWorldApp;
    steamsim_set_license(app.license[0], app.license[1], app.license[2], app.license[3],
                         app.license[4]);
    steamsim_set_build_id(app.build);
    steamsim_set_beta(app.beta);
    steamsim_set_install_dir(app.folder);
    steamsim_set_purchase_time(app.purchaseTime);
    steamsim_set_app_owner(app.owner);
    steamsim_set_languages(app.gameLanguage, app.availableLanguages,
                           textAt(&app.uiLanguage, 0).c_str());
    for (int i = 0; i < kWorldLaunchParamCount; ++i)
        steamsim_set_launch_param(kWorldLaunchParams[i].key,
                                  textAt(&kWorldLaunchParams[i].value, 0).c_str());
    for (int i = 0; i < kWorldDlcCount; ++i) {
        const WorldDlc& d = kWorldDlc[i];
        steamsim_add_dlc(d.appId, textAt(&d.name, 0).c_str(), d.owned, d.installed, d.available,
                         d.purchaseTime);
    }
    steamsim_set_machine(kWorldSteamDeck ? 1 : 0, kWorldVR ? 1 : 0, kWorldBigPicture ? 1 : 0,
                         kWorldBattery);
    steamsim_set_country(kWorldCountry);
    steamsim_set_times(kWorldServerTime, kWorldSecondsActive);
    steamsim_set_overlay(1, kOverlayStayFrames);
    for (int i = 0; i < kWorldCloudFileCount; ++i) {
        const WorldCloudFile& f = kWorldCloudFiles[i];
        steamsim_add_cloud_file(f.name, f.data, static_cast<int>(strlen(f.data)), f.timestamp,
                                f.persisted ? 1 : 0);
    }
    steamsim_set_cloud_quota(kWorldCloudQuota);
}

} // namespace model
