#include "tests/model/readings.h"

#include <limits.h>
#include <stdio.h>

#include "plugin/exports.h"
#include "tests/model/plugin_driver.h"
#include "tests/model/values.h"

namespace model {

const int32_t kReadIndexes[kReadIndexCount] = {
    0,     1024,  2048, 3072, 4096, 5120, 6144,  7168,    8192,    9216,
    10240, 10229, 2560, 1023, -512, -1,   -1024, INT_MIN, INT_MAX,
};

Readings modelReadings(const PluginModel& m) {
    Readings r;
    r.statsReceived = m.statsReceived();
    r.leaderboardReady = m.isLeaderboardReady();
    r.scoresReady = m.isScoresReady();
    for (int i = 0; i < kReadIndexCount; ++i) {
        r.accountId[i] = m.accountId(kReadIndexes[i]);
        r.score[i] = m.score(kReadIndexes[i]);
        r.rank[i] = m.rank(kReadIndexes[i]);
        r.name[i] = m.name(kReadIndexes[i], kReadCapacity);
    }
    r.player = m.playerName(kReadCapacity);
    return r;
}

Readings pluginReadings(std::string* problem) {
    Readings r;
    r.statsReceived = statsReceived();
    r.leaderboardReady = isLeaderboardReady();
    r.scoresReady = isScoresReady();
    for (int i = 0; i < kReadIndexCount; ++i) {
        const int32_t index = kReadIndexes[i];
        r.accountId[i] = getLeaderboardItem_AccountID(index);
        r.score[i] = getLeaderboardItem_Score(index);
        r.rank[i] = getLeaderboardItem_Rank(index);
        OutputRecord name(OutputRecord::kBuffer, kReadCapacity);
        r.name[i] = observe(name, getLeaderboardItem_Name(index, name.get()), problem);
    }
    OutputRecord player(OutputRecord::kBuffer, kReadCapacity);
    r.player = observe(player, getPlayerName(player.get()), problem);
    return r;
}

namespace {

const char* writeName(WriteKind w) {
    return w == kWritten ? "written" : w == kUntouched ? "untouched" : "no record";
}

void number(std::string& out, const char* what, int32_t index, int32_t expected, int32_t actual) {
    if (expected == actual)
        return;
    char text[160];
    snprintf(text, sizeof(text), "  %s(raw %ld): expected raw %ld, plugin raw %ld\n", what,
             static_cast<long>(index), static_cast<long>(expected), static_cast<long>(actual));
    out += text;
}

} // namespace

std::string compareOutcomes(const Outcome& e, const Outcome& a) {
    std::string out;
    if (e.hasResult && e.result != a.result) {
        char text[96];
        snprintf(text, sizeof(text), "result: expected raw %ld, plugin raw %ld; ",
                 static_cast<long>(e.result), static_cast<long>(a.result));
        out += text;
    }
    if (e.write != kNoRecord && (e.write != a.write || e.text != a.text))
        out += std::string("record: expected ") + writeName(e.write) +
               (e.write == kWritten ? " " + describeText(e.text) : "") + ", plugin " +
               writeName(a.write) + (a.write == kWritten ? " " + describeText(a.text) : "");
    return out;
}

std::string compareReadings(const Readings& e, const Readings& a) {
    std::string out;
    number(out, "statsReceived", 0, e.statsReceived, a.statsReceived);
    number(out, "isLeaderboardReady", 0, e.leaderboardReady, a.leaderboardReady);
    number(out, "isScoresReady", 0, e.scoresReady, a.scoresReady);
    for (int i = 0; i < kReadIndexCount; ++i) {
        const int32_t index = kReadIndexes[i];
        number(out, "getLeaderboardItem_AccountID", index, e.accountId[i], a.accountId[i]);
        number(out, "getLeaderboardItem_Score", index, e.score[i], a.score[i]);
        number(out, "getLeaderboardItem_Rank", index, e.rank[i], a.rank[i]);
        const std::string name = compareOutcomes(e.name[i], a.name[i]);
        if (!name.empty())
            out += "  getLeaderboardItem_Name(raw " + std::to_string(index) + "): " + name + "\n";
    }
    const std::string player = compareOutcomes(e.player, a.player);
    if (!player.empty())
        out += "  getPlayerName: " + player + "\n";
    return out;
}

} // namespace model
