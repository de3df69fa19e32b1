#include "tests/model/step.h"

#include <stdio.h>
#include <stdlib.h>

#include "rehearsal/standin/steamsim.h"
#include "tests/model/step_values.h"

namespace model {

namespace {

using script_export::Argument;

// How often each kind comes up, in opcodes out of the weights' total: answers need pumping, so
// runSteamCallbacks is the most frequent; downloads and finds drive the table. An export not
// listed comes up once: the status and count readers are also read after every step, so as
// steps they come up rarely. The two ID writers come up as often as the name writers, for
// their record shapes. Every stand-in event is listed.
struct Weight {
    StepKind kind;
    uint8_t weight;
};
constexpr Weight kWeights[] = {
    {StepKind::initSteam, 5},
    {StepKind::shutdownSteam, 2},
    {StepKind::runSteamCallbacks, 16},
    {StepKind::getPlayerName, 3},
    {StepKind::getSteamInitError, 2},
    {StepKind::requestStats, 4},
    {StepKind::unlockAchievement, 4},
    {StepKind::findLeaderboard, 8},
    {StepKind::uploadScore, 5},
    {StepKind::downloadScoresAroundUser, 5},
    {StepKind::downloadScoresGlobal, 7},
    {StepKind::downloadScoresFriends, 4},
    {StepKind::getLeaderboardItem_AccountID, 2},
    {StepKind::getLeaderboardItem_Score, 2},
    {StepKind::getLeaderboardItem_Rank, 2},
    {StepKind::getLeaderboardItem_Name, 4},
    {StepKind::getPlayerSteamID, 3},
    {StepKind::getLeaderboardItem_SteamID, 3},
    // the leaderboard extras: details and forced uploads make the table's details differ
    {StepKind::uploadScoreForce, 4},
    {StepKind::setUploadDetail, 5},
    {StepKind::clearUploadDetails, 2},
    {StepKind::findOrCreateLeaderboard, 5},
    {StepKind::getLeaderboardName, 2},
    // stats and achievements
    {StepKind::getStatInt, 2},
    {StepKind::getStatFloat, 2},
    {StepKind::setStatInt, 2},
    {StepKind::setStatFloat, 2},
    {StepKind::storeStats, 2},
    {StepKind::getAchievement, 2},
    {StepKind::clearAchievement, 2},
    {StepKind::indicateAchievementProgress, 2},
    {StepKind::getAchievementID, 2},
    {StepKind::getAchievementDisplayName, 2},
    {StepKind::getAchievementDescription, 2},
    {StepKind::requestGlobalAchievementPercentages, 2},
    {StepKind::getAchievementPercent, 2},
    {StepKind::requestNumberOfPlayers, 2},
    {StepKind::setFault, 6},
    {StepKind::setDelay, 5},
    {StepKind::setAvailable, 2},
    {StepKind::setLoggedOn, 2},
    {StepKind::setStatsResult, 2},
    {StepKind::setStoreResult, 2},
    {StepKind::queueStats, 3},
    {StepKind::setPlayerName, 2},
    {StepKind::setAppId, 1},
    {StepKind::setPlayers, 1},
};

const int kKinds = static_cast<int>(StepKind::kindCount);

struct WeightTable {
    uint8_t of[kKinds];
    int total;
};

constexpr WeightTable weightTable() {
    WeightTable t{};
    for (int k = 0; k < kKinds; ++k)
        t.of[k] = k < kScriptExportCount ? 1 : 0;
    for (const Weight& w : kWeights)
        t.of[static_cast<int>(w.kind)] = w.weight;
    for (int k = 0; k < kKinds; ++k)
        t.total += t.of[k];
    return t;
}
constexpr WeightTable kWeightOf = weightTable();

constexpr bool everyKindComesUp() {
    for (int k = 0; k < kKinds; ++k)
        if (kWeightOf.of[k] == 0)
            return false;
    return kWeightOf.total <= 256;
}
static_assert(everyKindComesUp(), "every stand-in event has a weight; one opcode byte holds all");

const int kFaults[] = {STEAMSIM_FAULT_NONE,      STEAMSIM_FAULT_NONE,
                       STEAMSIM_FAULT_CALL_ZERO, STEAMSIM_FAULT_IO_FAILURE,
                       STEAMSIM_FAULT_NO_ANSWER, STEAMSIM_FAULT_NOT_FOUND};
const int kFaultChoices = sizeof(kFaults) / sizeof(kFaults[0]);
const int kDelays = 4; // 0 to 3 frames
const int32_t kStatsResults[] = {1, 1, 2, -3};
const int32_t kStoreResults[] = {1, 8};
const uint32_t kAppIds[] = {480, 0x80000001u, 0};
const int32_t kPlayerCounts[] = {0, 4321, 1 << 21};
const int kRequestKinds = 7; // SteamsimRequest

template <typename T, size_t N> int count(const T (&)[N]) {
    return static_cast<int>(N);
}

// A byte as an index into n choices.
int pick(ByteSource& in, int n) {
    return in.next() % n;
}

// A table number, or (for the one index past the table) four raw bytes, high byte first.
int32_t pickNumber(ByteSource& in, NumberTable table) {
    const int i = in.next() % (table.count + 1);
    if (i < table.count)
        return table.numbers[i];
    uint32_t raw = 0;
    for (int k = 0; k < 4; ++k)
        raw = raw << 8 | in.next();
    return static_cast<int32_t>(raw);
}

void encodeNumber(std::vector<uint8_t>& out, int32_t raw, NumberTable table) {
    for (int i = 0; i < table.count; ++i)
        if (table.numbers[i] == raw) {
            out.push_back(static_cast<uint8_t>(i));
            return;
        }
    out.push_back(static_cast<uint8_t>(table.count));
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
    case STEAMSIM_STATS_STORE:
        return "stats-store";
    case STEAMSIM_PERCENTAGES:
        return "percentages";
    case STEAMSIM_PLAYERS:
        return "players";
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

ArgumentFields argumentFields(const ScriptExport& e) {
    ArgumentFields fields = {{-1, -1, -1, -1}};
    bool taken[4] = {};
    const auto take = [&](int from) {
        while (taken[from])
            ++from;
        taken[from] = true;
        return from;
    };
    for (int i = 0; i < e.arguments.count; ++i)
        if (e.arguments.kinds[i] == Argument::TextIn) {
            fields.of[i] = static_cast<int8_t>(taken[0] ? 2 : 0);
            taken[fields.of[i]] = taken[fields.of[i] + 1] = true;
        }
    for (int i = 0; i < e.arguments.count; ++i)
        if (e.arguments.kinds[i] == Argument::TextOut)
            fields.of[i] = static_cast<int8_t>(take(1));
    for (int i = 0; i < e.arguments.count; ++i)
        if (e.arguments.kinds[i] == Argument::NumberIn)
            fields.of[i] = static_cast<int8_t>(take(0));
    return fields;
}

int32_t outputShapeOf(const Step& s) {
    const ScriptExport* e = exportOf(s.kind);
    if (e == nullptr)
        return -1;
    const ArgumentFields fields = argumentFields(*e);
    for (int i = 0; i < e->arguments.count; ++i)
        if (e->arguments.kinds[i] == Argument::TextOut)
            return s.field(fields.of[i]);
    return -1;
}

NumberTable numbersFor(StepKind kind, int number) {
    switch (kind) {
    case StepKind::findOrCreateLeaderboard:
        return {kSortAndDisplayNumbers, kSortAndDisplayNumberCount};
    case StepKind::setUploadDetail:
        return number == 0 ? NumberTable{kDetailIndexNumbers, kDetailIndexNumberCount}
                           : NumberTable{kNumbers, kNumberCount};
    case StepKind::getLeaderboardItem_Detail:
        return number == 1 ? NumberTable{kDetailIndexNumbers, kDetailIndexNumberCount}
                           : NumberTable{kNumbers, kNumberCount};
    default:
        return {kNumbers, kNumberCount};
    }
}

TextTable textsReadBy(StepKind kind) {
    switch (kind) {
    case StepKind::getStatInt:
    case StepKind::getStatFloat:
    case StepKind::setStatInt:
    case StepKind::setStatFloat:
        return {kStatNames, kStatNameCount};
    case StepKind::unlockAchievement:
    case StepKind::getAchievement:
    case StepKind::clearAchievement:
    case StepKind::indicateAchievementProgress:
    case StepKind::getAchievementDisplayName:
    case StepKind::getAchievementDescription:
    case StepKind::isAchievementHidden:
    case StepKind::getAchievementPercent:
        return {kAchievementNames, kAchievementNameCount};
    case StepKind::findLeaderboard:
    case StepKind::findOrCreateLeaderboard:
        return {kBoardNames, kBoardNameCount};
    default:
        fprintf(stderr, "no texts for the step kind %d\n", static_cast<int>(kind));
        abort();
    }
}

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
    int op = in.next() % kWeightOf.total;
    int kind = 0;
    while (op >= kWeightOf.of[kind])
        op -= kWeightOf.of[kind++];
    s.kind = static_cast<StepKind>(kind);
    if (const ScriptExport* e = exportOf(s.kind)) {
        const ArgumentFields fields = argumentFields(*e);
        int numbers = 0;
        for (int i = 0; i < e->arguments.count; ++i) {
            const int f = fields.of[i];
            switch (e->arguments.kinds[i]) {
            case Argument::NumberIn:
                s.field(f) = pickNumber(in, numbersFor(s.kind, numbers++));
                break;
            case Argument::TextIn:
                s.field(f) = pick(in, textsReadBy(s.kind).count);
                s.field(f + 1) = pick(in, kInputShapeCount);
                break;
            case Argument::TextOut:
                s.field(f) = pick(in, kOutputShapeCount);
                break;
            }
        }
        return s;
    }
    switch (s.kind) {
    case StepKind::setFault:
        s.a = pick(in, kRequestKinds);
        s.b = kFaults[pick(in, kFaultChoices)];
        break;
    case StepKind::setDelay:
        s.a = pick(in, kRequestKinds);
        s.b = pick(in, kDelays);
        break;
    case StepKind::setAvailable:
    case StepKind::setLoggedOn:
        s.a = pick(in, 2);
        break;
    case StepKind::setStatsResult:
        s.a = kStatsResults[pick(in, count(kStatsResults))];
        break;
    case StepKind::setStoreResult:
        s.a = pick(in, 2);
        s.b = kStoreResults[pick(in, count(kStoreResults))];
        break;
    case StepKind::queueStats:
        s.a = pick(in, kGameChoices);
        s.b = kStatsResults[pick(in, count(kStatsResults))];
        break;
    case StepKind::setPlayerName:
        s.a = pick(in, kPlayerNameCount);
        break;
    case StepKind::setAppId:
        s.a = static_cast<int32_t>(kAppIds[pick(in, count(kAppIds))]);
        break;
    case StepKind::setPlayers:
        s.a = kPlayerCounts[pick(in, count(kPlayerCounts))];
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
        init.kind = StepKind::initSteam;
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
        for (int k = 0; k < static_cast<int>(s.kind); ++k)
            op += kWeightOf.of[k];
        out.push_back(static_cast<uint8_t>(op));
        if (const ScriptExport* e = exportOf(s.kind)) {
            const ArgumentFields fields = argumentFields(*e);
            int numbers = 0;
            for (int i = 0; i < e->arguments.count; ++i) {
                const int f = fields.of[i];
                switch (e->arguments.kinds[i]) {
                case Argument::NumberIn:
                    encodeNumber(out, s.field(f), numbersFor(s.kind, numbers++));
                    break;
                case Argument::TextIn:
                    out.push_back(static_cast<uint8_t>(s.field(f)));
                    out.push_back(static_cast<uint8_t>(s.field(f + 1)));
                    break;
                case Argument::TextOut:
                    out.push_back(static_cast<uint8_t>(s.field(f)));
                    break;
                }
            }
            continue;
        }
        switch (s.kind) {
        case StepKind::setFault:
            out.push_back(static_cast<uint8_t>(s.a));
            out.push_back(static_cast<uint8_t>(indexOf(kFaults, static_cast<int>(s.b))));
            break;
        case StepKind::setDelay:
            out.push_back(static_cast<uint8_t>(s.a));
            out.push_back(static_cast<uint8_t>(s.b));
            break;
        case StepKind::setAvailable:
        case StepKind::setLoggedOn:
        case StepKind::setPlayerName:
            out.push_back(static_cast<uint8_t>(s.a));
            break;
        case StepKind::setStatsResult:
            out.push_back(static_cast<uint8_t>(indexOf(kStatsResults, s.a)));
            break;
        case StepKind::setStoreResult:
            out.push_back(static_cast<uint8_t>(s.a));
            out.push_back(static_cast<uint8_t>(indexOf(kStoreResults, s.b)));
            break;
        case StepKind::queueStats:
            out.push_back(static_cast<uint8_t>(s.a));
            out.push_back(static_cast<uint8_t>(indexOf(kStatsResults, s.b)));
            break;
        case StepKind::setAppId:
            out.push_back(static_cast<uint8_t>(indexOf(kAppIds, static_cast<uint32_t>(s.a))));
            break;
        case StepKind::setPlayers:
            out.push_back(static_cast<uint8_t>(indexOf(kPlayerCounts, s.a)));
            break;
        default:
            break;
        }
    }
    return out;
}

std::string describe(const Step& s) {
    char line[160];
    if (const ScriptExport* e = exportOf(s.kind)) {
        const ArgumentFields fields = argumentFields(*e);
        std::string out = std::string(e->name) + "(";
        for (int i = 0; i < e->arguments.count; ++i) {
            const int f = fields.of[i];
            out += i == 0 ? "" : ", ";
            switch (e->arguments.kinds[i]) {
            case Argument::NumberIn:
                out += describeNumber(s.field(f));
                break;
            case Argument::TextIn:
                out += describeText(textAt(textsReadBy(s.kind).texts, s.field(f))) + " in " +
                       describeInputShape(s.field(f + 1));
                break;
            case Argument::TextOut:
                out += describeOutputShape(s.field(f));
                break;
            }
        }
        return out + ")";
    }
    switch (s.kind) {
    case StepKind::setFault:
        snprintf(line, sizeof(line), "stand-in: %s fault = %s", kindName(s.a), faultName(s.b));
        return line;
    case StepKind::setDelay:
        snprintf(line, sizeof(line), "stand-in: %s delay = %d frames", kindName(s.a),
                 static_cast<int>(s.b));
        return line;
    case StepKind::setAvailable:
        return s.a ? "stand-in: Steam available" : "stand-in: Steam unavailable";
    case StepKind::setLoggedOn:
        return s.a ? "stand-in: logged on" : "stand-in: logged off";
    case StepKind::setStatsResult:
        snprintf(line, sizeof(line), "stand-in: stats result = %d", static_cast<int>(s.a));
        return line;
    case StepKind::setStoreResult:
        snprintf(line, sizeof(line), "stand-in: StoreStats accepts = %d, stored result = %d",
                 static_cast<int>(s.a), static_cast<int>(s.b));
        return line;
    case StepKind::queueStats:
        snprintf(line, sizeof(line), "stand-in: queue UserStatsReceived_t(game = %s, result %d)",
                 gameName(s.a), static_cast<int>(s.b));
        return line;
    case StepKind::setPlayerName:
        return "stand-in: player name = " + describeText(textAt(kPlayerNames, s.a));
    case StepKind::setAppId:
        snprintf(line, sizeof(line), "stand-in: app ID = 0x%08X", static_cast<unsigned>(s.a));
        return line;
    case StepKind::setPlayers:
        snprintf(line, sizeof(line), "stand-in: players = %d", static_cast<int>(s.a));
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
