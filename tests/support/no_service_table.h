// Walks over the export list, so that a new row is covered. What every export of a service
// gives before the first successful initSteam: its row's "no service" result for every argument
// (numbers across the raw range, a record holding a text), the record left as it was, and
// nothing asked of Steam. Used by the white-box tests (the plugin's code linked in) and by the
// loading test (the built library, called by name as the host calls it).
#pragma once

#include <gtest/gtest.h>
#include <limits.h>

#include "rehearsal/standin/steamsim.h"
#include "tavrix/exports/export_table.h"
#include "tests/support/engine_values.h"

// `call(row, args)` calls the export of the row. Expects that no service exists.
template <typename Call> void expectNoServiceResults(Call call) {
    static const char* const kSteamRequests[] = {"RequestCurrentStats",
                                                 "SetAchievement",
                                                 "StoreStats",
                                                 "FindLeaderboard",
                                                 "UploadLeaderboardScore",
                                                 "DownloadLeaderboardEntries",
                                                 "GetDownloadedLeaderboardEntry",
                                                 "RequestUserInformation",
                                                 "GetFriendPersonaName"};
    int before[sizeof(kSteamRequests) / sizeof(kSteamRequests[0])];
    for (size_t i = 0; i < sizeof(kSteamRequests) / sizeof(kSteamRequests[0]); ++i)
        before[i] = steamsim_call_count(kSteamRequests[i]);

    const EngineNumber numbers[] = {0,       num(1), num(-4), num(5), num(10), num(100),
                                    INT_MIN, -1,     4608,    10240,  INT_MAX};
    for (const ScriptExport& e : kScriptExports) {
        if (e.service == script_export::Service::Lifecycle)
            continue;
        for (EngineNumber n : numbers) {
            GuardedRecord text(32, "Weekly");
            ExportArgument args[script_export::kMaxArguments] = {};
            for (int i = 0; i < e.arguments.count; ++i) {
                args[i].number = n;
                args[i].string = text.get();
            }
            const EngineNumber result = call(e, args);
            if (e.noService != script_export::kNothing) {
                EXPECT_EQ(result, num(e.noService)) << e.name << " with raw " << n;
            }
            EXPECT_EQ(text.text(), "Weekly") << e.name;
            EXPECT_TRUE(text.intact()) << e.name;
        }
    }
    for (size_t i = 0; i < sizeof(kSteamRequests) / sizeof(kSteamRequests[0]); ++i)
        EXPECT_EQ(steamsim_call_count(kSteamRequests[i]), before[i]) << kSteamRequests[i];
}

// What every export with a string argument gives for a missing record and for one without a
// buffer, once the services exist: its row's refused result, and nothing asked of Steam.
// Number arguments are `index` (a valid slot).
template <typename Call> void expectRefusedResults(Call call, EngineNumber index) {
    static const char* const kSteamCalls[] = {
        "GetPersonaName", "GetSteamID",      "GetFriendPersonaName", "RequestUserInformation",
        "SetAchievement", "FindLeaderboard", "GetPlayerNickname"};
    const int n = static_cast<int>(sizeof(kSteamCalls) / sizeof(kSteamCalls[0]));
    int before[sizeof(kSteamCalls) / sizeof(kSteamCalls[0])];
    for (int i = 0; i < n; ++i)
        before[i] = steamsim_call_count(kSteamCalls[i]);
    for (const ScriptExport& e : kScriptExports) {
        if (!e.takesText())
            continue;
        EngineString noBuffer = {{0, 0, 0}, nullptr, 16};
        for (EngineString* missing : {static_cast<EngineString*>(nullptr), &noBuffer}) {
            ExportArgument args[script_export::kMaxArguments] = {};
            for (int i = 0; i < e.arguments.count; ++i) {
                args[i].number = index;
                args[i].string = missing;
            }
            const EngineNumber result = call(e, args);
            if (e.refused != script_export::kNothing) {
                EXPECT_EQ(result, num(e.refused))
                    << e.name << (missing == nullptr ? " without a record" : " without a buffer");
            }
        }
        EXPECT_EQ(noBuffer.chars, nullptr) << e.name;
        EXPECT_EQ(noBuffer.capacity, 16) << e.name;
    }
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(steamsim_call_count(kSteamCalls[i]), before[i]) << kSteamCalls[i];
}
