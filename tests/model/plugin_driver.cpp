#include "tests/model/plugin_driver.h"

#include "leaderboard/leaderboard.h"
#include "loader/debug_capture.h"
#include "plugin/exports.h"
#include "plugin/services.h"
#include "stats/achievements.h"
#include "steamsim/steamsim.h"
#include "tests/model/step_values.h"
#include "tests/model/world_data.h"
#include "tests/support/plugin_reset.h"

namespace model {

namespace {

Outcome result(int32_t value) {
    Outcome o;
    o.hasResult = true;
    o.result = value;
    return o;
}

OutputRecord::Kind recordKind(int shape) {
    if (shape == kOutNullRecord)
        return OutputRecord::kNone;
    return shape == kOutNullBuffer ? OutputRecord::kNoBuffer : OutputRecord::kBuffer;
}

} // namespace

Outcome observe(const OutputRecord& record, int32_t value, std::string* problem) {
    Outcome o = result(value);
    if (record.untouched()) {
        o.write = kUntouched;
    } else if (!record.guardsIntact()) {
        *problem = "the output record was changed outside its buffer";
    } else if (!record.terminated()) {
        *problem = "the output buffer holds no NUL within its capacity";
    } else {
        o.write = kWritten;
        o.text = record.text();
    }
    return o;
}

void PluginDriver::reset() {
    resetPluginServices();
    debug_capture::install();
    configureStandIn();
    debug_capture::take();
    appId_ = kDefaultAppId;
}

std::vector<std::string> PluginDriver::takeDebugLines() {
    return debug_capture::take();
}

Outcome PluginDriver::run(const Step& s, uint32_t capacity, std::string* problem) {
    switch (s.kind) {
    case kInitSteam:
        return result(initSteam());
    case kShutdownSteam:
        return result(shutdownSteam());
    case kRunCallbacks:
        return result(runSteamCallbacks());
    case kGetPlayerName:
    case kReadName:
    case kGetPlayerSteamId:
    case kReadSteamId: {
        OutputRecord record(recordKind(s.b), capacity);
        int32_t value = 0;
        if (s.kind == kGetPlayerName)
            value = getPlayerName(record.get());
        else if (s.kind == kReadName)
            value = getLeaderboardItem_Name(s.a, record.get());
        else if (s.kind == kGetPlayerSteamId)
            value = getPlayerSteamID(record.get());
        else
            value = getLeaderboardItem_SteamID(s.a, record.get());
        return observe(record, value, problem);
    }
    case kRequestStats:
        return result(requestStats());
    case kStatsReceived:
        return result(statsReceived());
    case kUnlock:
    case kFind: {
        InputRecord record(textAt(s.kind == kUnlock ? kAchievementNames : kBoardNames, s.a), s.b);
        const int32_t value =
            s.kind == kUnlock ? unlockAchievement(record.get()) : findLeaderboard(record.get());
        if (!record.intact())
            *problem = "the input record was changed";
        return result(value);
    }
    case kUpload:
        return result(uploadScore(s.a));
    case kDownloadAround:
        return result(downloadScoresAroundUser(s.a, s.b));
    case kDownloadGlobal:
        return result(downloadScoresGlobal(s.a, s.b));
    case kDownloadFriends:
        return result(downloadScoresFriends());
    case kReadAccountId:
        return result(getLeaderboardItem_AccountID(s.a));
    case kReadScore:
        return result(getLeaderboardItem_Score(s.a));
    case kReadRank:
        return result(getLeaderboardItem_Rank(s.a));
    case kIsLeaderboardReady:
        return result(isLeaderboardReady());
    case kIsScoresReady:
        return result(isScoresReady());
    case kGetLeaderboardStatus:
        return result(getLeaderboardStatus());
    case kGetScoresStatus:
        return result(getScoresStatus());
    case kGetUploadStatus:
        return result(getUploadStatus());
    case kGetStatsStatus:
        return result(getStatsStatus());
    case kGetEntryCount:
        return result(getLeaderboardEntryCount());
    case kGetUploadRank:
        return result(getUploadRank());
    case kGetUploadChanged:
        return result(getUploadChanged());
    case kIsNamesReady:
        return result(isNamesReady());
    case kSetFault:
        steamsim_set_fault(s.a, s.b);
        break;
    case kSetDelay:
        steamsim_set_delay(s.a, s.b);
        break;
    case kSetAvailable:
        steamsim_set_available(s.a);
        break;
    case kSetLoggedOn:
        steamsim_set_logged_on(s.a);
        break;
    case kSetStatsResult:
        steamsim_set_stats_result(s.a);
        break;
    case kSetStoreResult:
        steamsim_set_store_result(s.a, s.b);
        break;
    case kQueueStats: {
        UserStatsReceived_t p = {};
        p.gameID = gameIdFor(s.a, appId_);
        p.result = s.b;
        p.steamIDUser = kPlayerId;
        steamsim_queue_callback(UserStatsReceived_t::k_iCallback, &p, sizeof(p));
        break;
    }
    case kSetPlayerName:
        steamsim_set_player(textAt(kPlayerNames, s.a).c_str(), kPlayerId);
        break;
    case kSetAppId:
        appId_ = static_cast<uint32_t>(s.a);
        steamsim_set_app_id(appId_);
        break;
    default:
        break;
    }
    return Outcome();
}

} // namespace model
