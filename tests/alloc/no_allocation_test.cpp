// After initSteam has returned, no export and no handler allocates: every export called with
// typical and with bad arguments, in every state Steam can be in, and every handler run by
// runSteamCallbacks (stats received, stats stored, achievement stored, find, a download of ten
// entries, upload), on success and on failure, with the allocation counter on only around
// those calls.
//
// The plugin's code is linked into this program and called directly, its services released
// after each test (in the product they live until the process ends). The first initSteam of
// each test, which creates the services, runs uncounted; the stand-in's configuration
// (steamsim_*) runs uncounted too. Inside a counted region the Steam calls the plugin makes are
// counted with it: the stand-in promises that they never allocate.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <string>

#include "leaderboard/leaderboard.h"
#include "loader/plugin_exports.h"
#include "plugin/exports.h"
#include "plugin/services.h"
#include "stats/achievements.h"
#include "steamsim/steamsim.h"
#include "tests/alloc/alloc_counter.h"
#include "tests/alloc/debug_lines.h"
#include "tests/support/engine_values.h"

namespace {

const uint64_t kPlayer = 76561198000000001ull;
const uint64_t kUserBase = 76561198000000100ull;
const int kUsers = 12;
const int kLateUser = 3;      // whose name Steam learns only two frames after it is asked
const int kNicknamedUser = 1; // for whom the player has set a nickname
const int kLongNamedUser = 2; // whose long name ends in multi-byte characters
const char* const kAchievement = "ACH_WIN_ONE_GAME";
const char* const kLongName = "A rather long persona name \xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xae";

EngineFunction ENGINE_CALL lookup(const char*) {
    return 1;
}

// ---- every script export, by name, with the kinds of its arguments ----

typedef void (*AnyFn)();
typedef EngineNumber (*Fn0)();
typedef EngineNumber (*FnN)(EngineNumber);
typedef EngineNumber (*FnNN)(EngineNumber, EngineNumber);
typedef EngineNumber (*FnS)(EngineString*);
typedef EngineNumber (*FnNS)(EngineNumber, EngineString*);

struct Export {
    const char* name;
    const char* arguments; // one letter per argument: 'n' a number, 's' a string record
    AnyFn fn;
};

#define TAVRIX_EXPORT_ENTRY(f, args)                                                               \
    { #f, args, reinterpret_cast < AnyFn>(&f) }
const Export kExports[] = {
    TAVRIX_EXPORT_ENTRY(initSteam, ""),
    TAVRIX_EXPORT_ENTRY(shutdownSteam, ""),
    TAVRIX_EXPORT_ENTRY(runSteamCallbacks, ""),
    TAVRIX_EXPORT_ENTRY(getPlayerName, "s"),
    TAVRIX_EXPORT_ENTRY(requestStats, ""),
    TAVRIX_EXPORT_ENTRY(statsReceived, ""),
    TAVRIX_EXPORT_ENTRY(unlockAchievement, "s"),
    TAVRIX_EXPORT_ENTRY(findLeaderboard, "s"),
    TAVRIX_EXPORT_ENTRY(uploadScore, "n"),
    TAVRIX_EXPORT_ENTRY(downloadScoresAroundUser, "nn"),
    TAVRIX_EXPORT_ENTRY(downloadScoresGlobal, "nn"),
    TAVRIX_EXPORT_ENTRY(downloadScoresFriends, ""),
    TAVRIX_EXPORT_ENTRY(getLeaderboardItem_AccountID, "n"),
    TAVRIX_EXPORT_ENTRY(getLeaderboardItem_Score, "n"),
    TAVRIX_EXPORT_ENTRY(getLeaderboardItem_Rank, "n"),
    TAVRIX_EXPORT_ENTRY(getLeaderboardItem_Name, "ns"),
    TAVRIX_EXPORT_ENTRY(isLeaderboardReady, ""),
    TAVRIX_EXPORT_ENTRY(isScoresReady, ""),
    TAVRIX_EXPORT_ENTRY(getLeaderboardStatus, ""),
    TAVRIX_EXPORT_ENTRY(getScoresStatus, ""),
    TAVRIX_EXPORT_ENTRY(getUploadStatus, ""),
    TAVRIX_EXPORT_ENTRY(getStatsStatus, ""),
    TAVRIX_EXPORT_ENTRY(getLeaderboardEntryCount, ""),
    TAVRIX_EXPORT_ENTRY(getUploadRank, ""),
    TAVRIX_EXPORT_ENTRY(getUploadChanged, ""),
    TAVRIX_EXPORT_ENTRY(getPlayerSteamID, "s"),
    TAVRIX_EXPORT_ENTRY(getLeaderboardItem_SteamID, "ns"),
    TAVRIX_EXPORT_ENTRY(isNamesReady, ""),
};
#undef TAVRIX_EXPORT_ENTRY
const int kExportCount = sizeof(kExports) / sizeof(kExports[0]);

const Export* findExport(const char* name) {
    for (const Export& e : kExports)
        if (strcmp(e.name, name) == 0)
            return &e;
    return nullptr;
}

EngineNumber callExport(const Export& e, EngineNumber a, EngineNumber b, EngineString* s) {
    const char* k = e.arguments;
    if (k[0] == '\0')
        return reinterpret_cast<Fn0>(e.fn)();
    if (strcmp(k, "n") == 0)
        return reinterpret_cast<FnN>(e.fn)(a);
    if (strcmp(k, "nn") == 0)
        return reinterpret_cast<FnNN>(e.fn)(a, b);
    if (strcmp(k, "s") == 0)
        return reinterpret_cast<FnS>(e.fn)(s);
    return reinterpret_cast<FnNS>(e.fn)(a, s);
}

// A host string record whose buffer lies between guard bytes, so a write past its capacity is
// seen; made before counting starts.
class Record {
  public:
    explicit Record(uint32_t capacity = 64, const char* text = "") {
        memset(storage_, '#', sizeof(storage_));
        record_.hostFields[0] = 11;
        record_.hostFields[1] = 22;
        record_.hostFields[2] = 33;
        record_.chars = &storage_[kGuard];
        record_.capacity = capacity < kMax ? capacity : kMax;
        if (record_.capacity > 0) {
            const size_t n = std::min(strlen(text), static_cast<size_t>(record_.capacity - 1));
            memcpy(record_.chars, text, n);
            record_.chars[n] = '\0';
        }
    }
    EngineString* get() { return &record_; }
    std::string text() const { return record_.capacity > 0 ? record_.chars : ""; }
    // True when nothing outside the buffer and no other field of the record changed.
    bool intact() const {
        for (size_t i = 0; i < kGuard; ++i)
            if (storage_[i] != '#' || storage_[kGuard + record_.capacity + i] != '#')
                return false;
        return record_.hostFields[0] == 11 && record_.hostFields[1] == 22 &&
               record_.hostFields[2] == 33 && record_.chars == &storage_[kGuard];
    }

  private:
    static const size_t kGuard = 8;
    static const uint32_t kMax = 128;
    char storage_[kMax + 2 * kGuard];
    EngineString record_;
};

} // namespace

class NoAllocationAfterStart : public ::testing::Test {
  protected:
    void SetUp() override {
        steamsim_reset();
        steamsim_set_player("Player One", kPlayer);
        boardHandle_ = steamsim_add_board("Weekly");
        for (int i = 0; i < kUsers; ++i) {
            const std::string name = i == kLongNamedUser ? kLongName : "Racer " + std::to_string(i);
            steamsim_add_user(kUserBase + i, name.c_str(), i == kNicknamedUser ? "Pal" : nullptr,
                              i % 2, i == kLateUser ? 2 : 0);
            steamsim_add_entry("Weekly", kUserBase + i, 1000 - 10 * i);
        }
        steamsim_add_board("Empty");
        debug_lines::install();
        debug_lines::clear();
        alloc_counter::clear();
        block_.lookup = &lookup;
        ASSERT_EQ(initSteam(), kEngineTrue); // creates the services: not counted
    }

    void TearDown() override {
        alloc_counter::stop();
        delete g_leaderboard;
        delete g_achievements;
        g_leaderboard = nullptr;
        g_achievements = nullptr;
        EXPECT_EQ(steamsim_violations(), 0) << steamsim_last_violation();
    }

    // Runs body with the counter on; the step's name marks any allocation seen in it.
    template <typename Body> void counted(const char* step, Body body) {
        alloc_counter::start(step);
        body();
        alloc_counter::stop();
    }

    static void pump(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            runSteamCallbacks();
    }

    static std::string report() {
        std::string out = std::string("counting sees ") + alloc_counter::kCoverage;
        const long n = alloc_counter::count();
        for (long i = 0; i < n && i < alloc_counter::kKept; ++i) {
            const alloc_counter::Allocation& a = alloc_counter::kept(static_cast<int>(i));
            out += std::string("\n  ") + a.kind + "(" + std::to_string(a.size) + ") in step \"" +
                   a.step + "\"";
        }
        return out;
    }

    void expectNoAllocation() { EXPECT_EQ(alloc_counter::count(), 0) << report(); }

    // Every reader of every slot; returns the sums of what they gave, per reader.
    static void readAllSlots(EngineString* text, EngineNumber* sink) {
        for (int i = 0; i < 10; ++i) {
            sink[0] += getLeaderboardItem_AccountID(num(i));
            sink[1] += getLeaderboardItem_Score(num(i));
            sink[2] += getLeaderboardItem_Rank(num(i));
            sink[3] += getLeaderboardItem_Name(num(i), text);
            sink[4] += getLeaderboardItem_SteamID(num(i), text);
        }
    }

    // Every export that reports state, and every reader of every slot.
    static void readEverything(EngineString* text) {
        EngineNumber sink[5] = {};
        readAllSlots(text, sink);
        statsReceived();
        isLeaderboardReady();
        isScoresReady();
        isNamesReady();
        getLeaderboardStatus();
        getScoresStatus();
        getUploadStatus();
        getStatsStatus();
        getLeaderboardEntryCount();
        getUploadRank();
        getUploadChanged();
        getPlayerName(text);
        getPlayerSteamID(text);
    }

    EngineBlock block_ = {};
    uint64_t boardHandle_ = 0;
};

// The table the other tests call exports from holds every script export the host can call,
// with the same argument kinds; A6_DLLAPI is called by name beside it.
TEST(ExportTable, HoldsEveryScriptExport) {
    EXPECT_EQ(kExportCount, kScriptExportCount);
    for (int i = 0; i < kScriptExportCount; ++i) {
        const Export* e = findExport(kScriptExports[i].name);
        ASSERT_NE(e, nullptr) << kScriptExports[i].name << " is never called by these tests";
        EXPECT_STREQ(e->arguments, kScriptExports[i].arguments) << e->name;
    }
}

TEST_F(NoAllocationAfterStart, EveryExportAndHandlerOnTheTypicalRoad) {
    Record player(64, "stale");
    Record board(64, "Weekly");
    Record achievement(64, kAchievement);
    Record text(64, "stale");
    EngineNumber sink[5] = {};
    EngineNumber bound = 0;

    counted("A6_DLLAPI", [&] { bound = A6_DLLAPI(&block_); });
    counted("the first frame: stats received", [&] {
        pump();
        readEverything(text.get());
    });
    ASSERT_EQ(statsReceived(), kEngineTrue);
    EXPECT_EQ(bound, kEngineBindResult);

    counted("getPlayerName", [&] { getPlayerName(player.get()); });
    EXPECT_EQ(player.text(), "Player One");

    counted("unlockAchievement, then stats stored and achievement stored", [&] {
        unlockAchievement(achievement.get());
        pump();
        readEverything(text.get());
    });
    EXPECT_EQ(steamsim_achievement_unlocked(kAchievement), 1);
    EXPECT_EQ(steamsim_pending_answers(), 0);

    counted("findLeaderboard and its answer", [&] {
        findLeaderboard(board.get());
        pump();
        readEverything(text.get());
    });
    ASSERT_EQ(isLeaderboardReady(), kEngineTrue);

    counted("downloadScoresGlobal(1, 10) and its ten entries", [&] {
        downloadScoresGlobal(num(1), num(10));
        pump();
    });
    ASSERT_EQ(isScoresReady(), kEngineTrue);
    EXPECT_EQ(steamsim_call_count("GetDownloadedLeaderboardEntry"), 10);

    counted("every reader of every slot", [&] {
        readAllSlots(text.get(), sink);
        readEverything(text.get());
    });
    EXPECT_EQ(sink[2], num(55)); // ranks 1 to 10
    EXPECT_EQ(sink[3], num(10)); // ten names given

    counted("uploadScore and its answer", [&] {
        uploadScore(num(500));
        pump();
        readEverything(text.get());
    });
    EXPECT_EQ(steamsim_board_score("Weekly", kPlayer), 500);
    EXPECT_EQ(getUploadStatus(), num(1));

    counted("downloadScoresAroundUser and downloadScoresFriends, with their answers", [&] {
        downloadScoresAroundUser(num(-4), num(5));
        pump();
        readEverything(text.get());
        downloadScoresFriends();
        pump();
        readEverything(text.get());
    });
    EXPECT_EQ(isScoresReady(), kEngineTrue);

    counted("requestStats and its answer", [&] {
        requestStats();
        pump();
    });
    EXPECT_EQ(statsReceived(), kEngineTrue);

    counted("a repeated initSteam, and a frame", [&] {
        initSteam();
        pump();
        readEverything(text.get());
    });
    EXPECT_EQ(statsReceived(), kEngineTrue);
    EXPECT_TRUE(debug_lines::count() == 0) << "a failure line on the typical road";
    EXPECT_TRUE(player.intact() && board.intact() && achievement.intact() && text.intact());
    expectNoAllocation();
}

// Every export with every kind of argument it can be given, in every state Steam can be in:
// records given to exports that read them are given to exports that write them too, so each
// export sees names it has not been told about and text of every length.
// up with a board and scores, shut down, started again, logged off, without a friends
// interface, unavailable. Each state's round ends with frames, so the answers to what it asked
// run their handlers inside the count.
TEST_F(NoAllocationAfterStart, EveryExportWithTypicalAndBadArguments) {
    Record board(64, "Weekly"); // only ever read: the round's own records are written to
    Record weekly(64, "Weekly");
    Record missing(64, "Missing");
    Record empty(64, "");
    Record achievement(64, kAchievement);
    Record stale(64, "stale");
    Record small(4, "");
    Record one(1, "");
    Record zero(0, "");
    char untouched[8] = "kept";
    EngineString noBuffer = {{0, 0, 0}, nullptr, 64};
    EngineString noCapacity = {{0, 0, 0}, untouched, 0};
    EngineString* const records[] = {weekly.get(), achievement.get(), missing.get(), empty.get(),
                                     stale.get(),  small.get(),       one.get(),     zero.get(),
                                     &noBuffer,    &noCapacity,       nullptr};
    const EngineNumber numbers[] = {num(0),   num(1),    num(9),    num(10),   num(-1),
                                    raw(0.5), raw(-0.5), raw(9.99), INT32_MIN, INT32_MAX};
    const EngineNumber pairs[][2] = {
        {num(1), num(10)}, {num(-4), num(5)},     {num(10), num(1)},     {num(50), num(60)},
        {num(0), num(0)},  {raw(0.5), raw(-0.5)}, {INT32_MIN, INT32_MAX}};

    // One round: every export but the two that start and stop Steam, with every argument,
    // then the board found and scores downloaded again, so the next round finds them there.
    const auto round = [&] {
        for (const Export& e : kExports) {
            const char* k = e.arguments;
            if (strcmp(e.name, "initSteam") == 0 || strcmp(e.name, "shutdownSteam") == 0)
                continue;
            if (k[0] == '\0') {
                callExport(e, 0, 0, nullptr);
            } else if (strcmp(k, "n") == 0) {
                for (EngineNumber n : numbers)
                    callExport(e, n, 0, nullptr);
            } else if (strcmp(k, "nn") == 0) {
                for (const auto& p : pairs)
                    callExport(e, p[0], p[1], nullptr);
            } else if (strcmp(k, "s") == 0) {
                for (EngineString* s : records)
                    callExport(e, 0, 0, s);
            } else {
                for (EngineNumber n : numbers)
                    for (EngineString* s : records)
                        callExport(e, n, 0, s);
            }
            pump();
        }
        A6_DLLAPI(&block_);
        findLeaderboard(board.get());
        pump();
        downloadScoresGlobal(num(1), num(10));
        pump(3);
    };

    counted("Steam up", [&] {
        pump();
        findLeaderboard(board.get());
        pump();
        downloadScoresGlobal(num(1), num(10));
        pump();
        round();
    });
    EXPECT_EQ(statsReceived(), kEngineTrue);
    EXPECT_EQ(isScoresReady(), kEngineTrue);
    EXPECT_TRUE(debug_lines::contains("Leaderboard could not be found\n"));

    counted("Steam shut down, then started again", [&] {
        shutdownSteam();
        round();
        initSteam();
        round();
    });
    EXPECT_EQ(statsReceived(), kEngineTrue);

    steamsim_set_logged_on(0);
    counted("logged off", [&] {
        shutdownSteam();
        initSteam();
        round();
    });
    steamsim_set_logged_on(1);

    steamsim_withhold_interface("SteamFriends015");
    counted("no friends interface", [&] {
        shutdownSteam();
        initSteam();
        round();
    });
    EXPECT_EQ(getPlayerName(stale.get()), 0);

    steamsim_set_available(0);
    counted("Steam unavailable", [&] {
        shutdownSteam();
        initSteam();
        round();
    });
    EXPECT_EQ(initSteam(), 0);
    EXPECT_STREQ(untouched, "kept");
    EXPECT_EQ(board.text(), "Weekly");
    EXPECT_TRUE(board.intact() && weekly.intact() && missing.intact() && empty.intact() &&
                achievement.intact() && stale.intact() && small.intact() && one.intact() &&
                zero.intact());
    expectNoAllocation();
}

TEST_F(NoAllocationAfterStart, EveryHandlerOnFailedAndOddAnswers) {
    Record board(64, "Weekly");
    Record achievement(64, kAchievement);
    Record text(64, "");
    counted("stats arrive, the board is found", [&] {
        pump();
        findLeaderboard(board.get());
        pump();
    });
    ASSERT_EQ(statsReceived(), kEngineTrue);
    ASSERT_EQ(isLeaderboardReady(), kEngineTrue);

    steamsim_set_stats_result(2);
    counted("stats received with a failure", [&] {
        requestStats();
        pump();
        readEverything(text.get());
    });
    EXPECT_TRUE(debug_lines::contains("RequestStats - failed, 2\n"));
    steamsim_set_stats_result(1);
    counted("stats received again", [&] {
        requestStats();
        pump();
    });
    ASSERT_EQ(statsReceived(), kEngineTrue);

    steamsim_set_store_result(1, 3);
    counted("stats stored with a failure", [&] {
        unlockAchievement(achievement.get());
        pump();
    });
    EXPECT_TRUE(debug_lines::contains("StatsStored - failed, 3\n"));
    steamsim_set_store_result(0, 1);
    counted("a store Steam refuses", [&] {
        unlockAchievement(achievement.get());
        pump();
    });
    steamsim_set_store_result(1, 1);

    // Answers for another game reach the handlers, which ignore them.
    UserStatsReceived_t otherReceived = {};
    otherReceived.gameID = 12345;
    otherReceived.result = 2;
    UserStatsStored_t otherStored = {};
    otherStored.gameID = 12345;
    otherStored.result = 2;
    UserAchievementStored_t otherAchievement = {};
    otherAchievement.gameID = 12345;
    steamsim_queue_callback(UserStatsReceived_t::k_iCallback, &otherReceived,
                            sizeof(otherReceived));
    steamsim_queue_callback(UserStatsStored_t::k_iCallback, &otherStored, sizeof(otherStored));
    steamsim_queue_callback(UserAchievementStored_t::k_iCallback, &otherAchievement,
                            sizeof(otherAchievement));
    const int linesBefore = debug_lines::count();
    counted("stats answers of another game", [&] { pump(); });
    EXPECT_EQ(debug_lines::count(), linesBefore);
    EXPECT_EQ(steamsim_pending_answers(), 0);
    EXPECT_EQ(statsReceived(), kEngineTrue);

    for (int fault : {STEAMSIM_FAULT_IO_FAILURE, STEAMSIM_FAULT_NOT_FOUND, STEAMSIM_FAULT_CALL_ZERO,
                      STEAMSIM_FAULT_NO_ANSWER}) {
        steamsim_set_fault(STEAMSIM_UPLOAD, fault);
        steamsim_set_fault(STEAMSIM_DOWNLOAD, fault);
        counted("upload and download with a fault", [&] {
            uploadScore(num(77));
            downloadScoresGlobal(num(1), num(10));
            pump(2);
            readEverything(text.get());
        });
    }
    EXPECT_TRUE(debug_lines::contains("Score could not be uploaded to Steam\n"));
    steamsim_set_fault(STEAMSIM_UPLOAD, STEAMSIM_FAULT_NONE);
    steamsim_set_fault(STEAMSIM_DOWNLOAD, STEAMSIM_FAULT_NONE);

    steamsim_set_delay(STEAMSIM_DOWNLOAD, 2);
    counted("a late download overtaken by a newer one", [&] {
        downloadScoresGlobal(num(1), num(10));
        pump();
        downloadScoresGlobal(num(1), num(10));
        pump(3);
    });
    steamsim_set_delay(STEAMSIM_DOWNLOAD, 0);
    EXPECT_EQ(isScoresReady(), kEngineTrue);

    for (int fault : {STEAMSIM_FAULT_IO_FAILURE, STEAMSIM_FAULT_NOT_FOUND, STEAMSIM_FAULT_CALL_ZERO,
                      STEAMSIM_FAULT_NO_ANSWER}) {
        steamsim_set_fault(STEAMSIM_FIND, fault);
        counted("find with a fault", [&] {
            findLeaderboard(board.get());
            pump(2);
            readEverything(text.get());
        });
    }

    // The find left armed (no answer) gets a raw answer through slot 1, then one through
    // slot 0 carrying another call's handle, which the binding ignores.
    const uint64_t armed = steamsim_last_call_handle("FindLeaderboard");
    ASSERT_NE(armed, 0u);
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NONE);
    LeaderboardFindResult_t found = {};
    found.leaderboard = boardHandle_;
    found.leaderboardFound = 1;
    steamsim_queue_call_result(armed, armed, LeaderboardFindResult_t::k_iCallback, &found,
                               sizeof(found), 0, 1);
    counted("a find answer through slot 1", [&] { pump(); });
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);

    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NO_ANSWER);
    counted("a find that stays unanswered", [&] { findLeaderboard(board.get()); });
    const uint64_t again = steamsim_last_call_handle("FindLeaderboard");
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NONE);
    steamsim_queue_call_result(again, again + 1000, LeaderboardFindResult_t::k_iCallback, &found,
                               sizeof(found), 0, 0);
    counted("a find answer with another call's handle", [&] { pump(); });
    EXPECT_EQ(isLeaderboardReady(), 0);
    EXPECT_EQ(steamsim_pending_answers(), 0);
    expectNoAllocation();
}

TEST_F(NoAllocationAfterStart, NamesNicknamesLateNamesAndCutNames) {
    Record board(64, "Weekly");
    Record name(64, "stale");
    Record four(4, "");
    Record thirty(30, "");
    EngineNumber namesReady[4] = {};
    counted("a download, then every name into records of 64, 30 and 4 bytes", [&] {
        pump();
        findLeaderboard(board.get());
        pump();
        downloadScoresGlobal(num(1), num(10));
        pump();
        namesReady[0] = isNamesReady();
        for (int i = 0; i < 10; ++i) {
            getLeaderboardItem_Name(num(i), name.get());
            getLeaderboardItem_Name(num(i), thirty.get());
            getLeaderboardItem_Name(num(i), four.get());
        }
        for (int frame = 1; frame < 4; ++frame) {
            pump();
            namesReady[frame] = isNamesReady();
        }
        getLeaderboardItem_Name(num(kLateUser), name.get());
    });
    EXPECT_EQ(namesReady[0], 0) << "one name arrives late";
    EXPECT_EQ(namesReady[3], kEngineTrue);
    EXPECT_EQ(name.text(), "Racer 3");
    EXPECT_EQ(getLeaderboardItem_Name(num(kNicknamedUser), name.get()), kEngineTrue);
    EXPECT_EQ(name.text(), "Pal"); // the player's nickname for the user comes first
    EXPECT_EQ(getLeaderboardItem_Name(num(kLongNamedUser), thirty.get()), kEngineTrue);
    EXPECT_LT(thirty.text().size(), 30u);
    EXPECT_TRUE(name.intact() && four.intact() && thirty.intact() && board.intact());
    expectNoAllocation();
}

// The counter is not blind: each kind of allocation it claims to see, made on purpose inside a
// counted region, is counted once.
namespace {
void* volatile g_kept;
} // namespace

TEST(AllocationCounter, SeesEveryKindItClaims) {
    alloc_counter::clear();
    alloc_counter::start("allocations made on purpose");
    g_kept = new int(1);
    delete static_cast<int*>(g_kept);
    g_kept = new int[4];
    delete[] static_cast<int*>(g_kept);
    g_kept = new (std::nothrow) int(2);
    delete static_cast<int*>(g_kept);
    g_kept = new (std::nothrow) int[4];
    delete[] static_cast<int*>(g_kept);
    struct alignas(64) Wide {
        char bytes[64];
    };
    g_kept = new Wide;
    delete static_cast<Wide*>(g_kept);
    g_kept = malloc(24);
    g_kept = realloc(g_kept, 48);
    free(g_kept);
    g_kept = calloc(3, 8);
    free(g_kept);
    alloc_counter::stop();
    const long counted = alloc_counter::count();
    alloc_counter::clear();
    EXPECT_EQ(counted, 8);

#if !defined(_WIN32)
    // Natively the C library's own allocations are seen too.
    alloc_counter::start("an allocation inside the C library");
    g_kept = strdup("text");
    alloc_counter::stop();
    free(g_kept);
    EXPECT_EQ(alloc_counter::count(), 1);
    alloc_counter::clear();
#endif
}
