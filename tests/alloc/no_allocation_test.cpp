// After initSteam has returned, no export and no handler allocates: every export called with
// typical and with bad arguments, in every state Steam can be in, and every handler run by
// runSteamCallbacks (stats received, stats stored, achievement stored, find and find-or-create,
// a download of ten entries with their details, uploads with and without details, kept and
// forced, percentages, number of players, DLC installed, the cloud's asynchronous write and
// read), on success and on failure, with the allocation counter on only around those calls.
//
// The plugin's code is linked into this program and called directly, its services released
// after each test (in the product they live until the process ends). The first initSteam of
// each test, which creates the services, runs uncounted; the stand-in's configuration
// (steamsim_*) runs uncounted too. Inside a counted region the Steam calls the plugin makes are
// counted with it: the stand-in promises that they never allocate.
//
// The export table and its arguments are in export_table.*, the fixture in state_fixture.*;
// the handlers on failed and odd answers, and names, are tested in failed_answers_test.cpp, and
// the counter itself in counter_sees_test.cpp.
#include <gtest/gtest.h>
#include <limits.h>
#include <string.h>

#include <array>

#include "rehearsal/loader/guarded_record.h"
#include "rehearsal/standin/steamsim.h"
#include "tavrix/exports/exports.h"
#include "tests/alloc/alloc_counter.h"
#include "tests/alloc/debug_lines.h"
#include "tests/alloc/state_fixture.h"
#include "tests/support/engine_values.h"
#include "tests/support/linked_exports.h"

using namespace alloc_test;

TEST_F(NoAllocationAfterStart, EveryExportAndHandlerOnTheTypicalRoad) {
    GuardedRecord player(64, "stale");
    GuardedRecord board(64, "Weekly");
    GuardedRecord achievement(64, kAchievement);
    GuardedRecord text(64, "stale");
    GuardedRecord created(64, "Created");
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
    EXPECT_EQ(getLeaderboardItem_Detail(num(9), num(63)), num(963));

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

    counted("find-or-create, details, forced uploads and their answers", [&] {
        setUploadDetail(num(0), num(7));
        setUploadDetail(num(63), num(9));
        uploadScore(num(600));
        pump();
        uploadScoreForce(num(450));
        pump();
        clearUploadDetails();
        uploadScoreForce(num(460));
        pump();
        findOrCreateLeaderboard(created.get(), num(1), num(3));
        pump();
        readEverything(text.get());
        findOrCreateLeaderboard(board.get(), num(2), num(1));
        pump();
        downloadScoresGlobal(num(1), num(10));
        pump();
        readEverything(text.get());
    });
    EXPECT_EQ(steamsim_board_info("Created", nullptr, nullptr), 2);
    EXPECT_EQ(steamsim_board_score("Weekly", kPlayer), 460);
    EXPECT_EQ(getLeaderboardItem_DetailCount(num(9)), num(64));
    EXPECT_EQ(getLeaderboardTotalEntries(), num(kUsers + 1));

    GuardedRecord intStat(64, kIntStat);
    GuardedRecord floatStat(64, kFloatStat);
    GuardedRecord hidden(64, kHiddenAchievement);
    counted("stats read, changed and stored, and the store answer", [&] {
        sink[0] = getStatInt(intStat.get());
        sink[1] = getStatFloat(floatStat.get());
        setStatInt(intStat.get(), num(6));
        setStatFloat(floatStat.get(), num(2.25));
        storeStats();
        pump();
        readEverything(text.get());
    });
    EXPECT_EQ(sink[0], num(5));
    EXPECT_EQ(sink[1], num(1.5));
    EXPECT_EQ(getStoreStatus(), num(1));

    counted("achievements listed, read, shown in progress, cleared and stored", [&] {
        for (int i = 0; i < 3; ++i)
            getAchievementID(num(i), text.get());
        getAchievementDisplayName(achievement.get(), text.get());
        getAchievementDescription(achievement.get(), text.get());
        sink[0] = isAchievementHidden(hidden.get());
        sink[1] = getAchievement(achievement.get());
        sink[2] = indicateAchievementProgress(hidden.get(), num(1), num(10));
        sink[3] = clearAchievement(achievement.get());
        pump();
        readEverything(text.get());
    });
    EXPECT_EQ(sink[0], num(1));
    EXPECT_EQ(sink[1], num(1)); // unlocked on the road above
    EXPECT_EQ(sink[2], kEngineTrue);
    EXPECT_EQ(sink[3], kEngineTrue);
    EXPECT_EQ(steamsim_achievement_state(kAchievement), 0);

    counted("the global percentages and the number of players, with their answers", [&] {
        requestGlobalAchievementPercentages();
        requestNumberOfPlayers();
        pump();
        sink[0] = getAchievementPercent(achievement.get());
        readEverything(text.get());
    });
    EXPECT_EQ(sink[0], num(12.5));
    EXPECT_EQ(getNumberOfPlayers(), num(4321));
    EXPECT_EQ(getGlobalAchievementsStatus(), num(1));

    GuardedRecord file(64, "save.txt");
    GuardedRecord data(64, "level=3");
    GuardedRecord total(64, "stale");
    GuardedRecord available(64, "stale");
    counted("cloud files written, read, listed and measured; the quota; the switches", [&] {
        sink[0] = fileWrite(file.get(), data.get());
        sink[1] = fileRead(file.get(), text.get());
        sink[2] = fileExists(file.get());
        sink[3] = filePersisted(file.get());
        getFileSize(file.get(), text.get());
        getFileTimestamp(file.get(), text.get());
        getFileName(num(0), text.get());
        sink[4] = getCloudQuota(total.get(), available.get());
        setCloudEnabledForApp(num(0));
        setCloudEnabledForApp(num(1));
        readEverything(text.get());
    });
    EXPECT_EQ(sink[0], kEngineTrue);
    EXPECT_EQ(sink[1], num(7));
    EXPECT_EQ(sink[4], kEngineTrue);
    EXPECT_EQ(available.text(), "99999993");

    counted("the cloud's asynchronous write and read, their answers, the read taken", [&] {
        fileWriteAsync(file.get(), file.get());
        pump();
        fileReadAsync(file.get());
        pump();
        sink[0] = takeFileRead(total.get());
        fileForget(file.get());
        fileDelete(file.get());
        readEverything(text.get());
    });
    EXPECT_EQ(getFileWriteStatus(), num(1));
    EXPECT_EQ(getFileReadStatus(), num(1));
    EXPECT_EQ(sink[0], num(8));
    EXPECT_EQ(total.text(), "save.txt");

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
    EXPECT_TRUE(player.intact() && board.intact() && achievement.intact() && text.intact() &&
                created.intact() && intStat.intact() && floatStat.intact() && hidden.intact() &&
                file.intact() && data.intact() && total.intact() && available.intact());
    expectNoAllocation();
}

// Every export with every kind of argument it can be given, in every state Steam can be in:
// records given to exports that read them are given to exports that write them too, so each
// export sees names it has not been told about and text of every length.
// up with a board and scores, shut down, started again, logged off, without a friends
// interface, unavailable. Each state's round ends with frames, so the answers to what it asked
// run their handlers inside the count.
// The DLC-installed handler, 17 times so that the oldest install is dropped with its line, and
// the app's readers and writers, with the failure lines of what Steam does not give.
TEST_F(NoAllocationAfterStart, TheDlcInstalledHandlerAndTheAppExports) {
    GuardedRecord text(64, "stale");
    steamsim_add_dlc(1234560, "Soundtrack", 1, 0, 1, 1600000000u);
    GuardedRecord dlc(16, "1234560");
    GuardedRecord dlcName(64, "stale");
    counted("installDLC, DlcInstalled_t and takeInstalledDLC", [&] {
        for (int i = 0; i < 17; ++i)
            installDLC(dlc.get());
        pump();
        while (takeInstalledDLC(text.get()) == kEngineTrue)
            getDLCData(num(0), text.get(), dlcName.get());
        isDlcInstalled(dlc.get());
        getAppInstallDir(dlc.get(), text.get());
        getEarliestPurchaseUnixTime(dlc.get(), text.get());
        getAppOwner(text.get());
        getCurrentBetaName(text.get());
        getLaunchQueryParam(dlc.get(), text.get());
        getSteamUILanguage(text.get());
        uninstallDLC(dlc.get());
    });
    EXPECT_TRUE(debug_lines::contains("DlcInstalled - dropped 1234560\n"));
    EXPECT_EQ(dlcName.text(), "Soundtrack");
    EXPECT_EQ(steamsim_dlc_installed(1234560), 0);
    expectNoAllocation();
}

TEST_F(NoAllocationAfterStart, EveryExportWithTypicalAndBadArguments) {
    GuardedRecord board(64, "Weekly"); // only ever read: the round's own records are written to
    GuardedRecord weekly(64, "Weekly");
    GuardedRecord missing(64, "Missing");
    GuardedRecord empty(64, "");
    GuardedRecord achievement(64, kAchievement);
    GuardedRecord stale(64, "stale");
    GuardedRecord appId(16, "480");
    GuardedRecord small(4, "");
    GuardedRecord one(1, "");
    GuardedRecord zero(0, "");
    char untouched[8] = "kept";
    EngineString noBuffer = {{0, 0, 0}, nullptr, 64};
    EngineString noCapacity = {{0, 0, 0}, untouched, 0};
    EngineString* const records[] = {weekly.get(), achievement.get(), missing.get(), empty.get(),
                                     stale.get(),  appId.get(),       small.get(),   one.get(),
                                     zero.get(),   &noBuffer,         &noCapacity,   nullptr};
    const EngineNumber numbers[] = {num(0),   num(1),    num(9),    num(10),   num(-1),
                                    num(0.5), num(-0.5), num(9.99), INT32_MIN, INT32_MAX};
    const EngineNumber pairs[][2] = {
        {num(1), num(10)}, {num(-4), num(5)},     {num(10), num(1)},      {num(50), num(60)},
        {num(0), num(0)},  {num(0.5), num(-0.5)}, {INT32_MIN, INT32_MAX}, {num(2), num(1)},
        {num(1), num(3)},  {num(9), num(63)},     {num(9), num(64)}};

    // One round: every export but the two that start and stop Steam, with every argument,
    // then the board found and scores downloaded again, so the next round finds them there.
    const auto round = [&] {
        for (const ScriptExport& e : kScriptExports) {
            const int n = numberArguments(e);
            const bool text = e.takesText();
            if (strcmp(e.name, "initSteam") == 0 || strcmp(e.name, "shutdownSteam") == 0)
                continue;
            // Every number argument the same number, but two numbers alone take the pairs.
            const auto all = [](EngineNumber number) {
                std::array<EngineNumber, script_export::kMaxArguments> same;
                same.fill(number);
                return same;
            };
            if (n == 0 && !text) {
                callLinked(e, nullptr, nullptr);
            } else if (n == 2 && !text) {
                for (const auto& p : pairs)
                    callLinked(e, p, nullptr);
            } else if (!text) {
                for (EngineNumber number : numbers)
                    callLinked(e, all(number).data(), nullptr);
            } else if (n == 0) {
                for (EngineString* s : records)
                    callLinked(e, nullptr, s);
            } else if (n == 1) {
                for (EngineNumber number : numbers)
                    for (EngineString* s : records)
                        callLinked(e, &number, s);
            } else {
                for (const auto& p : pairs)
                    for (EngineString* s : records)
                        callLinked(e, p, s);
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
                achievement.intact() && stale.intact() && appId.intact() && small.intact() &&
                one.intact() && zero.intact());
    expectNoAllocation();
}

// The overlay, rich presence, friends and utilities with the texts a game passes (IDs as
// decimal text), the overlay's answers of each size Steam has posted, opened by the game and
// by the player's key, and Steam shut down while it is open.
TEST_F(NoAllocationAfterStart, TheOverlayPresenceAndUtilitiesRoad) {
    steamsim_add_user(76561198000000101ull, "Mira", nullptr, 1, 0);
    GuardedRecord dialog(64, "Friends");
    GuardedRecord page(64, "https://example.com/news");
    GuardedRecord app(64, "480");
    GuardedRecord user(64, "76561198000000101");
    GuardedRecord chat(64, "chat");
    GuardedRecord key(64, "status");
    GuardedRecord value(64, "In the menu");
    GuardedRecord empty(64, "");
    GuardedRecord text(64, "stale");
    counted("overlay, presence and utilities", [&] {
        activateGameOverlay(dialog.get());
        pump();
        EXPECT_EQ(isOverlayActive(), kEngineTrue);
        pump(3);
        EXPECT_EQ(isOverlayActive(), 0);
        activateGameOverlayToWebPage(page.get());
        EXPECT_EQ(activateGameOverlayToStore(app.get(), num(1)), kEngineTrue);
        EXPECT_EQ(activateGameOverlayToUser(chat.get(), user.get()), kEngineTrue);
        EXPECT_EQ(setOverlayNotificationPosition(num(3)), kEngineTrue);
        setOverlayNotificationInset(num(10), num(20));
        steamsim_player_opens_overlay(1, 2);
        for (int size : {1, 8, 12}) {
            const uint8_t payload[12] = {1};
            steamsim_queue_callback(331, payload, size);
            pump();
        }
        EXPECT_EQ(setRichPresence(key.get(), value.get()), kEngineTrue);
        EXPECT_EQ(setRichPresence(key.get(), empty.get()), kEngineTrue);
        clearRichPresence();
        EXPECT_EQ(setPlayedWith(user.get()), kEngineTrue);
        EXPECT_GT(getFriendCount(), 0);
        EXPECT_EQ(getFriendSteamID(num(0), text.get()), kEngineTrue);
        EXPECT_EQ(getFriendPersonaName(num(0), text.get()), kEngineTrue);
        EXPECT_EQ(getServerRealTime(text.get()), kEngineTrue);
        EXPECT_EQ(getIPCountry(text.get()), kEngineTrue);
        getSecondsSinceAppActive();
        getCurrentBatteryPower();
        isSteamRunningInVR();
        isSteamInBigPictureMode();
        isSteamRunningOnSteamDeck();
        isOverlayEnabled();
        activateGameOverlay(dialog.get());
        pump();
        shutdownSteam();
        EXPECT_EQ(isOverlayActive(), 0);
        initSteam();
        pump(3);
    });
    EXPECT_TRUE(debug_lines::count() == 0) << "a failure line on the typical road";
    EXPECT_TRUE(dialog.intact() && page.intact() && app.intact() && user.intact() && key.intact() &&
                value.intact() && text.intact());
    expectNoAllocation();
}
