/*
 * Takes one snapshot of readings from the model's getters and another through the plugin's
 * exports, then writes the differences out as text. Both takers walk the same two index tables and
 * store by table position, so position i means the same question on both sides. The comparison
 * starts its lines with the export's name and prints raw integers, and an empty string stands for
 * agreement. No state is kept here between calls. A field added to Readings needs a line in both
 * takers and in the comparison to be checked.
 */
#include "tests/model/readings.h"

#include <limits.h>
#include <stdio.h>

#include "tavrix/exports/exports.h"
#include "tests/model/plugin_driver.h"
#include "tests/model/step_values.h"

namespace model {

// In these raw numbers 1024 is one whole: 0 to 9216 are slots 0 to 9 and 10240 is 10, the first
// index past them. 10229 is just under 10, 2560 is 2.5, 1023 just under 1 and -512 is -0.5. A list
// shorter than the count would compile, padded with zeros, and read slot 0 again.
const int32_t kReadIndexes[kReadIndexCount] = {
    0,     1024,  2048, 3072, 4096, 5120, 6144,  7168,    8192,    9216,
    10240, 10229, 2560, 1023, -512, -1,   -1024, INT_MIN, INT_MAX,
};

// The same scale: 63 * 1024 is detail 63, 64 * 1024 the first one past it, 2560 is 2.5 and the raw
// -1 is the smallest step below 0.
const int32_t kDetailReadIndexes[kDetailReadIndexCount] = {
    0, 1024, 2048, 3072, 5120, 63 * 1024, 64 * 1024, 2560, -1, -1024, INT_MIN, INT_MAX,
};

// The text getters are given kReadCapacity, the size of the record the plugin gets in
// pluginReadings, so the model can predict where a long name is cut. The two sides must keep using
// the same capacity.
Readings modelReadings(const PluginModel& m) {
    // The integer fields have no initial values, so one that is not set below would be compared as
    // an indeterminate value.
    Readings r;
    r.statsReceived = m.statsReceived();
    r.leaderboardReady = m.isLeaderboardReady();
    r.scoresReady = m.isScoresReady();
    r.namesReady = m.namesReady();
    r.leaderboardStatus = m.leaderboardStatus();
    r.scoresStatus = m.scoresStatus();
    r.uploadStatus = m.uploadStatus();
    r.statsStatus = m.statsStatus();
    r.entryCount = m.deliveredEntries();
    r.uploadRank = m.uploadRank();
    r.uploadChanged = m.uploadChanged();
    r.storeStatus = m.storeStatus();
    r.achievementCount = m.achievementCount();
    r.percentagesStatus = m.percentagesStatus();
    r.playersStatus = m.playersStatus();
    r.fileWriteStatus = m.fileWriteStatus();
    r.fileReadStatus = m.fileReadStatus();
    r.players = m.players();
    // Indexes go in raw. Turning a fraction or an extreme value into a slot, or into no slot, is
    // part of what is compared, so it must not be done here.
    for (int i = 0; i < kReadIndexCount; ++i) {
        r.accountId[i] = m.accountId(kReadIndexes[i]);
        r.score[i] = m.score(kReadIndexes[i]);
        r.rank[i] = m.rank(kReadIndexes[i]);
        r.name[i] = m.name(kReadIndexes[i], kReadCapacity);
        r.steamId[i] = m.slotSteamId(kReadIndexes[i], kReadCapacity);
    }
    r.player = m.playerName(kReadCapacity);
    r.playerSteamId = m.playerSteamId(kReadCapacity);
    r.initError = m.initError(kReadCapacity);
    r.totalEntries = m.totalEntries();
    r.boardName = m.boardName(kReadCapacity);
    for (int i = 0; i < kReadIndexCount; ++i) {
        // With 19 read indexes and 12 detail indexes this makes 228 details in a snapshot.
        r.detailCount[i] = m.detailCount(kReadIndexes[i]);
        for (int d = 0; d < kDetailReadIndexCount; ++d)
            r.detail[i][d] = m.detail(kReadIndexes[i], kDetailReadIndexes[d]);
    }
    return r;
}

// `problem` collects from all the text reads below and is not cleared here, so a caller that takes
// "not empty" as a failure has to pass in an empty string.
Readings pluginReadings(std::string* problem) {
    Readings r;
    r.statsReceived = statsReceived();
    r.leaderboardReady = isLeaderboardReady();
    r.scoresReady = isScoresReady();
    r.namesReady = isNamesReady();
    r.leaderboardStatus = getLeaderboardStatus();
    r.scoresStatus = getScoresStatus();
    r.uploadStatus = getUploadStatus();
    r.statsStatus = getStatsStatus();
    r.entryCount = getLeaderboardEntryCount();
    r.uploadRank = getUploadRank();
    r.uploadChanged = getUploadChanged();
    r.storeStatus = getStoreStatus();
    r.achievementCount = getAchievementCount();
    r.percentagesStatus = getGlobalAchievementsStatus();
    r.playersStatus = getNumberOfPlayersStatus();
    r.fileWriteStatus = getFileWriteStatus();
    r.fileReadStatus = getFileReadStatus();
    r.players = getNumberOfPlayers();
    // One record, reset to stale bytes before each call: as checked as a fresh one, and no
    // allocation per reading.
    OutputRecord record(OutputRecord::kBuffer, kReadCapacity);
    for (int i = 0; i < kReadIndexCount; ++i) {
        const int32_t index = kReadIndexes[i];
        r.accountId[i] = getLeaderboardItem_AccountID(index);
        r.score[i] = getLeaderboardItem_Score(index);
        r.rank[i] = getLeaderboardItem_Rank(index);
        // Without this reset the text of the preceding call would still be in the record, and an
        // export that wrote nothing could pass for one that wrote.
        record.reset();
        // The export is called while the arguments are evaluated, so it has finished with the
        // record before the body of observe runs.
        r.name[i] = observe(record, getLeaderboardItem_Name(index, record.get()), problem);
        record.reset();
        r.steamId[i] = observe(record, getLeaderboardItem_SteamID(index, record.get()), problem);
    }
    record.reset();
    r.player = observe(record, getPlayerName(record.get()), problem);
    record.reset();
    r.playerSteamId = observe(record, getPlayerSteamID(record.get()), problem);
    record.reset();
    r.initError = observe(record, getSteamInitError(record.get()), problem);
    r.totalEntries = getLeaderboardTotalEntries();
    record.reset();
    r.boardName = observe(record, getLeaderboardName(record.get()), problem);
    // Rows follow kReadIndexes and columns kDetailReadIndexes, as in modelReadings. A different
    // order on one side would show up as false differences.
    for (int i = 0; i < kReadIndexCount; ++i) {
        r.detailCount[i] = getLeaderboardItem_DetailCount(kReadIndexes[i]);
        for (int d = 0; d < kDetailReadIndexCount; ++d)
            r.detail[i][d] = getLeaderboardItem_Detail(kReadIndexes[i], kDetailReadIndexes[d]);
    }
    return r;
}

namespace {

const char* writeName(WriteKind w) {
    return w == kWritten ? "written" : w == kUntouched ? "untouched" : "no record";
}

// Equal values add nothing, which is what lets compareReadings end with "" when all agrees.
// `index` is only a label: readers without an index pass 0 and their lines say "(raw 0)".
void number(std::string& out, const char* what, int32_t index, int32_t expected, int32_t actual) {
    if (expected == actual)
        return;
    // The longest name passed here has 30 characters. With three numbers of up to 11 characters
    // the line comes to about 100, so nothing is cut.
    char text[160];
    snprintf(text, sizeof(text), "  %s(raw %ld): expected raw %ld, plugin raw %ld\n", what,
             static_cast<long>(index), static_cast<long>(expected), static_cast<long>(actual));
    out += text;
}

} // namespace

// The expected side decides what is checked: a result is compared only when the model has one, and
// a record only when the model expects one to exist. The text ends without a newline, because the
// callers put a prefix before it and the line end after it.
std::string compareOutcomes(const Outcome& e, const Outcome& a) {
    std::string out;
    // The "; " at the end leaves room for a record difference on the same line. Expected 1024
    // against 0 gives "result: expected raw 1024, plugin raw 0; ".
    if (e.hasResult && e.result != a.result) {
        char text[96];
        snprintf(text, sizeof(text), "result: expected raw %ld, plugin raw %ld; ",
                 static_cast<long>(e.result), static_cast<long>(a.result));
        out += text;
    }
    // Two written records also differ when only their text does. The text is quoted just for a
    // side that wrote, since the other kinds have none to show.
    if (e.write != kNoRecord && (e.write != a.write || e.text != a.text))
        out += std::string("record: expected ") + writeName(e.write) +
               (e.write == kWritten ? " " + describeText(e.text) : "") + ", plugin " +
               writeName(a.write) + (a.write == kWritten ? " " + describeText(a.text) : "");
    if (e.secondWrite != kNoRecord &&
        (e.secondWrite != a.secondWrite || e.secondText != a.secondText))
        out += std::string("second record: expected ") + writeName(e.secondWrite) +
               (e.secondWrite == kWritten ? " " + describeText(e.secondText) : "") + ", plugin " +
               writeName(a.secondWrite) +
               (a.secondWrite == kWritten ? " " + describeText(a.secondText) : "");
    return out;
}

// The order of the arguments matters: the first is printed as expected and the second as the
// plugin's.
std::string compareReadings(const Readings& e, const Readings& a) {
    std::string out;
    number(out, "statsReceived", 0, e.statsReceived, a.statsReceived);
    number(out, "isLeaderboardReady", 0, e.leaderboardReady, a.leaderboardReady);
    number(out, "isScoresReady", 0, e.scoresReady, a.scoresReady);
    number(out, "isNamesReady", 0, e.namesReady, a.namesReady);
    number(out, "getLeaderboardStatus", 0, e.leaderboardStatus, a.leaderboardStatus);
    number(out, "getScoresStatus", 0, e.scoresStatus, a.scoresStatus);
    number(out, "getUploadStatus", 0, e.uploadStatus, a.uploadStatus);
    number(out, "getStatsStatus", 0, e.statsStatus, a.statsStatus);
    number(out, "getLeaderboardEntryCount", 0, e.entryCount, a.entryCount);
    number(out, "getUploadRank", 0, e.uploadRank, a.uploadRank);
    number(out, "getUploadChanged", 0, e.uploadChanged, a.uploadChanged);
    number(out, "getStoreStatus", 0, e.storeStatus, a.storeStatus);
    number(out, "getAchievementCount", 0, e.achievementCount, a.achievementCount);
    number(out, "getGlobalAchievementsStatus", 0, e.percentagesStatus, a.percentagesStatus);
    number(out, "getNumberOfPlayersStatus", 0, e.playersStatus, a.playersStatus);
    number(out, "getFileWriteStatus", 0, e.fileWriteStatus, a.fileWriteStatus);
    number(out, "getFileReadStatus", 0, e.fileReadStatus, a.fileReadStatus);
    number(out, "getNumberOfPlayers", 0, e.players, a.players);
    for (int i = 0; i < kReadIndexCount; ++i) {
        const int32_t index = kReadIndexes[i];
        number(out, "getLeaderboardItem_AccountID", index, e.accountId[i], a.accountId[i]);
        number(out, "getLeaderboardItem_Score", index, e.score[i], a.score[i]);
        number(out, "getLeaderboardItem_Rank", index, e.rank[i], a.rank[i]);
        // The outcome is compared before the prefix is built, so that an equal one leaves `out`
        // untouched. Adding the prefix regardless would make matching readings look like a
        // divergence.
        const std::string name = compareOutcomes(e.name[i], a.name[i]);
        if (!name.empty())
            out += "  getLeaderboardItem_Name(raw " + std::to_string(index) + "): " + name + "\n";
        const std::string id = compareOutcomes(e.steamId[i], a.steamId[i]);
        if (!id.empty())
            out += "  getLeaderboardItem_SteamID(raw " + std::to_string(index) + "): " + id + "\n";
    }
    const std::string player = compareOutcomes(e.player, a.player);
    if (!player.empty())
        out += "  getPlayerName: " + player + "\n";
    const std::string playerId = compareOutcomes(e.playerSteamId, a.playerSteamId);
    if (!playerId.empty())
        out += "  getPlayerSteamID: " + playerId + "\n";
    const std::string initError = compareOutcomes(e.initError, a.initError);
    if (!initError.empty())
        out += "  getSteamInitError: " + initError + "\n";
    number(out, "getLeaderboardTotalEntries", 0, e.totalEntries, a.totalEntries);
    const std::string board = compareOutcomes(e.boardName, a.boardName);
    if (!board.empty())
        out += "  getLeaderboardName: " + board + "\n";
    for (int i = 0; i < kReadIndexCount; ++i) {
        const int32_t index = kReadIndexes[i];
        number(out, "getLeaderboardItem_DetailCount", index, e.detailCount[i], a.detailCount[i]);
        // A detail has two indexes and `number` can label only one, so the test and the line are
        // written out here.
        for (int d = 0; d < kDetailReadIndexCount; ++d)
            if (e.detail[i][d] != a.detail[i][d]) {
                char text[160];
                snprintf(text, sizeof(text),
                         "  getLeaderboardItem_Detail(raw %ld, raw %ld): expected raw %ld, "
                         "plugin raw %ld\n",
                         static_cast<long>(index), static_cast<long>(kDetailReadIndexes[d]),
                         static_cast<long>(e.detail[i][d]), static_cast<long>(a.detail[i][d]));
                out += text;
            }
    }
    return out;
}

} // namespace model
