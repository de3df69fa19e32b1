#include "tests/model/step.h"

#include <stdio.h>

#include "steamsim/steamsim.h"
#include "tests/model/step_values.h"

namespace model {

namespace {

// How often each kind comes up, per 115 opcodes: answers need pumping, so runSteamCallbacks
// is the most frequent; downloads and finds drive the table. The status and count readers are
// also read after every step, so as steps they come up rarely; the two ID writers come up as
// often as the name writers, for their record shapes.
const uint8_t kWeights[] = {
    5, 2, 16, 3, 4, 1, 4, 8, 5, 5, 7, 4, 2, 2, 2, 4, 1, 1, // the first 18 exports
    1, 1, 1,  1, 1, 1, 1, 3, 3, 1,                         // statuses, counts, IDs, names
    6, 5, 2,  2, 2, 2, 3, 2, 1,                            // stand-in events
};
static_assert(sizeof(kWeights) == kStepKindCount, "one weight per step kind");

int weightTotal() {
    int total = 0;
    for (uint8_t w : kWeights)
        total += w;
    return total;
}

const int kFaults[] = {STEAMSIM_FAULT_NONE,      STEAMSIM_FAULT_NONE,
                       STEAMSIM_FAULT_CALL_ZERO, STEAMSIM_FAULT_IO_FAILURE,
                       STEAMSIM_FAULT_NO_ANSWER, STEAMSIM_FAULT_NOT_FOUND};
const int kFaultChoices = sizeof(kFaults) / sizeof(kFaults[0]);
const int kDelays = 4; // 0 to 3 frames
const int32_t kStatsResults[] = {1, 1, 2, -3};
const int32_t kStoreResults[] = {1, 8};
const uint32_t kAppIds[] = {480, 0x80000001u, 0};

template <typename T, size_t N> int count(const T (&)[N]) {
    return static_cast<int>(N);
}

// A byte as an index into n choices.
int pick(ByteSource& in, int n) {
    return in.next() % n;
}

// A table number, or (for the one index past the table) four raw bytes, high byte first.
int32_t pickNumber(ByteSource& in) {
    const int i = in.next() % (kNumberCount + 1);
    if (i < kNumberCount)
        return kNumbers[i];
    uint32_t raw = 0;
    for (int k = 0; k < 4; ++k)
        raw = raw << 8 | in.next();
    return static_cast<int32_t>(raw);
}

void encodeNumber(std::vector<uint8_t>& out, int32_t raw) {
    for (int i = 0; i < kNumberCount; ++i)
        if (kNumbers[i] == raw) {
            out.push_back(static_cast<uint8_t>(i));
            return;
        }
    out.push_back(static_cast<uint8_t>(kNumberCount));
    const uint32_t bits = static_cast<uint32_t>(raw);
    for (int k = 3; k >= 0; --k)
        out.push_back(static_cast<uint8_t>(bits >> (8 * k)));
}

template <typename T, size_t N> int indexOf(const T (&table)[N], T value) {
    for (size_t i = 0; i < N; ++i)
        if (table[i] == value)
            return static_cast<int>(i);
    return 0;
}

const char* kindName(int request) {
    switch (request) {
    case STEAMSIM_FIND:
        return "find";
    case STEAMSIM_DOWNLOAD:
        return "download";
    case STEAMSIM_UPLOAD:
        return "upload";
    default:
        return "stats";
    }
}

const char* faultName(int fault) {
    switch (fault) {
    case STEAMSIM_FAULT_NONE:
        return "none";
    case STEAMSIM_FAULT_CALL_ZERO:
        return "call-zero";
    case STEAMSIM_FAULT_IO_FAILURE:
        return "io-failure";
    case STEAMSIM_FAULT_NO_ANSWER:
        return "no-answer";
    default:
        return "not-found";
    }
}

const char* gameName(int choice) {
    switch (choice) {
    case kGameSignExtended:
        return "this app, sign-extended";
    case kGameZeroExtended:
        return "this app, zero-extended";
    case kGameOtherApp:
        return "another app (app ID + 1)";
    default:
        return "0";
    }
}

} // namespace

uint64_t gameIdFor(int choice, uint32_t appId) {
    switch (choice) {
    case kGameSignExtended:
        return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(appId)));
    case kGameZeroExtended:
        return appId;
    case kGameOtherApp:
        return static_cast<uint64_t>(appId) + 1;
    default:
        return 0;
    }
}

Step decodeStep(ByteSource& in) {
    Step s;
    int op = in.next() % weightTotal();
    int kind = 0;
    while (op >= kWeights[kind])
        op -= kWeights[kind++];
    s.kind = static_cast<StepKind>(kind);
    switch (s.kind) {
    case kGetPlayerName:
    case kGetPlayerSteamId:
        s.b = pick(in, kOutputShapeCount);
        break;
    case kUnlock:
        s.a = pick(in, kAchievementNameCount);
        s.b = pick(in, kInputShapeCount);
        break;
    case kFind:
        s.a = pick(in, kBoardNameCount);
        s.b = pick(in, kInputShapeCount);
        break;
    case kUpload:
    case kReadAccountId:
    case kReadScore:
    case kReadRank:
        s.a = pickNumber(in);
        break;
    case kDownloadAround:
    case kDownloadGlobal:
        s.a = pickNumber(in);
        s.b = pickNumber(in);
        break;
    case kReadName:
    case kReadSteamId:
        s.a = pickNumber(in);
        s.b = pick(in, kOutputShapeCount);
        break;
    case kSetFault:
        s.a = pick(in, 4);
        s.b = kFaults[pick(in, kFaultChoices)];
        break;
    case kSetDelay:
        s.a = pick(in, 4);
        s.b = pick(in, kDelays);
        break;
    case kSetAvailable:
    case kSetLoggedOn:
        s.a = pick(in, 2);
        break;
    case kSetStatsResult:
        s.a = kStatsResults[pick(in, count(kStatsResults))];
        break;
    case kSetStoreResult:
        s.a = pick(in, 2);
        s.b = kStoreResults[pick(in, count(kStoreResults))];
        break;
    case kQueueStats:
        s.a = pick(in, kGameChoices);
        s.b = kStatsResults[pick(in, count(kStatsResults))];
        break;
    case kSetPlayerName:
        s.a = pick(in, kPlayerNameCount);
        break;
    case kSetAppId:
        s.a = static_cast<int32_t>(kAppIds[pick(in, count(kAppIds))]);
        break;
    default:
        break;
    }
    return s;
}

Sequence decodeSequence(ByteSource& in, size_t maxSteps) {
    Sequence steps;
    while (in.more() && steps.size() < maxSteps)
        steps.push_back(decodeStep(in));
    return steps;
}

Sequence randomSequence(uint64_t seed, size_t steps) {
    RandomBytes in(seed);
    Sequence out;
    if (steps > 0 && in.next() % 5 != 0) {
        Step init;
        init.kind = kInitSteam;
        out.push_back(init);
    }
    while (out.size() < steps)
        out.push_back(decodeStep(in));
    return out;
}

std::vector<uint8_t> encodeSequence(const Sequence& steps) {
    std::vector<uint8_t> out;
    for (const Step& s : steps) {
        int op = 0;
        for (int k = 0; k < s.kind; ++k)
            op += kWeights[k];
        out.push_back(static_cast<uint8_t>(op));
        switch (s.kind) {
        case kGetPlayerName:
        case kGetPlayerSteamId:
            out.push_back(static_cast<uint8_t>(s.b));
            break;
        case kUnlock:
        case kFind:
            out.push_back(static_cast<uint8_t>(s.a));
            out.push_back(static_cast<uint8_t>(s.b));
            break;
        case kUpload:
        case kReadAccountId:
        case kReadScore:
        case kReadRank:
            encodeNumber(out, s.a);
            break;
        case kDownloadAround:
        case kDownloadGlobal:
            encodeNumber(out, s.a);
            encodeNumber(out, s.b);
            break;
        case kReadName:
        case kReadSteamId:
            encodeNumber(out, s.a);
            out.push_back(static_cast<uint8_t>(s.b));
            break;
        case kSetFault:
            out.push_back(static_cast<uint8_t>(s.a));
            out.push_back(static_cast<uint8_t>(indexOf(kFaults, static_cast<int>(s.b))));
            break;
        case kSetDelay:
            out.push_back(static_cast<uint8_t>(s.a));
            out.push_back(static_cast<uint8_t>(s.b));
            break;
        case kSetAvailable:
        case kSetLoggedOn:
        case kSetPlayerName:
            out.push_back(static_cast<uint8_t>(s.a));
            break;
        case kSetStatsResult:
            out.push_back(static_cast<uint8_t>(indexOf(kStatsResults, s.a)));
            break;
        case kSetStoreResult:
            out.push_back(static_cast<uint8_t>(s.a));
            out.push_back(static_cast<uint8_t>(indexOf(kStoreResults, s.b)));
            break;
        case kQueueStats:
            out.push_back(static_cast<uint8_t>(s.a));
            out.push_back(static_cast<uint8_t>(indexOf(kStatsResults, s.b)));
            break;
        case kSetAppId:
            out.push_back(static_cast<uint8_t>(indexOf(kAppIds, static_cast<uint32_t>(s.a))));
            break;
        default:
            break;
        }
    }
    return out;
}

std::string describe(const Step& s) {
    const std::string a = describeNumber(s.a);
    const std::string b = describeNumber(s.b);
    char line[160];
    switch (s.kind) {
    case kInitSteam:
        return "initSteam()";
    case kShutdownSteam:
        return "shutdownSteam()";
    case kRunCallbacks:
        return "runSteamCallbacks()";
    case kGetPlayerName:
        return std::string("getPlayerName(") + describeOutputShape(s.b) + ")";
    case kRequestStats:
        return "requestStats()";
    case kStatsReceived:
        return "statsReceived()";
    case kUnlock:
        return "unlockAchievement(" + describeText(textAt(kAchievementNames, s.a)) + " in " +
               describeInputShape(s.b) + ")";
    case kFind:
        return "findLeaderboard(" + describeText(textAt(kBoardNames, s.a)) + " in " +
               describeInputShape(s.b) + ")";
    case kUpload:
        return "uploadScore(" + a + ")";
    case kDownloadAround:
        return "downloadScoresAroundUser(" + a + ", " + b + ")";
    case kDownloadGlobal:
        return "downloadScoresGlobal(" + a + ", " + b + ")";
    case kDownloadFriends:
        return "downloadScoresFriends()";
    case kReadAccountId:
        return "getLeaderboardItem_AccountID(" + a + ")";
    case kReadScore:
        return "getLeaderboardItem_Score(" + a + ")";
    case kReadRank:
        return "getLeaderboardItem_Rank(" + a + ")";
    case kReadName:
        return "getLeaderboardItem_Name(" + a + ", " + describeOutputShape(s.b) + ")";
    case kIsLeaderboardReady:
        return "isLeaderboardReady()";
    case kIsScoresReady:
        return "isScoresReady()";
    case kGetLeaderboardStatus:
        return "getLeaderboardStatus()";
    case kGetScoresStatus:
        return "getScoresStatus()";
    case kGetUploadStatus:
        return "getUploadStatus()";
    case kGetStatsStatus:
        return "getStatsStatus()";
    case kGetEntryCount:
        return "getLeaderboardEntryCount()";
    case kGetUploadRank:
        return "getUploadRank()";
    case kGetUploadChanged:
        return "getUploadChanged()";
    case kGetPlayerSteamId:
        return std::string("getPlayerSteamID(") + describeOutputShape(s.b) + ")";
    case kReadSteamId:
        return "getLeaderboardItem_SteamID(" + a + ", " + describeOutputShape(s.b) + ")";
    case kIsNamesReady:
        return "isNamesReady()";
    case kSetFault:
        snprintf(line, sizeof(line), "stand-in: %s fault = %s", kindName(s.a), faultName(s.b));
        return line;
    case kSetDelay:
        snprintf(line, sizeof(line), "stand-in: %s delay = %d frames", kindName(s.a),
                 static_cast<int>(s.b));
        return line;
    case kSetAvailable:
        return s.a ? "stand-in: Steam available" : "stand-in: Steam unavailable";
    case kSetLoggedOn:
        return s.a ? "stand-in: logged on" : "stand-in: logged off";
    case kSetStatsResult:
        snprintf(line, sizeof(line), "stand-in: stats result = %d", static_cast<int>(s.a));
        return line;
    case kSetStoreResult:
        snprintf(line, sizeof(line), "stand-in: StoreStats accepts = %d, stored result = %d",
                 static_cast<int>(s.a), static_cast<int>(s.b));
        return line;
    case kQueueStats:
        snprintf(line, sizeof(line), "stand-in: queue UserStatsReceived_t(game = %s, result %d)",
                 gameName(s.a), static_cast<int>(s.b));
        return line;
    case kSetPlayerName:
        return "stand-in: player name = " + describeText(textAt(kPlayerNames, s.a));
    case kSetAppId:
        snprintf(line, sizeof(line), "stand-in: app ID = 0x%08X", static_cast<unsigned>(s.a));
        return line;
    default:
        return "?";
    }
}

std::string describe(const Sequence& steps) {
    std::string out;
    for (size_t i = 0; i < steps.size(); ++i) {
        char number[16];
        snprintf(number, sizeof(number), "%4u  ", static_cast<unsigned>(i + 1));
        out += number + describe(steps[i]) + "\n";
    }
    return out;
}

} // namespace model
