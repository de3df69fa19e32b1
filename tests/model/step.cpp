/*
 * Turns bytes into test steps and back, and prints steps as readable text. A byte source gives an
 * opcode, the weight table maps it to a step kind, and forEachValue then walks that kind's fields
 * in a fixed order. Decoding, encoding and makeStep share this walk, so a step's byte layout is
 * stated once. describe repeats the argument walk for exports by hand and has to stay in step with
 * it. The tables and the weights are constant, so the meaning of a byte depends only on them and
 * on the order of StepKind.
 */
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
// Changing a weight, adding a kind or reordering StepKind moves the opcode ranges of later kinds
// and usually the total too, so byte sequences stored earlier then decode to other steps. The
// order of the rows here has no effect, since each weight is filed under its kind.
constexpr Weight kWeights[] = {
    {StepKind::initSteam, 5},
    {StepKind::shutdownSteam, 2},
    {StepKind::runSteamCallbacks, 12},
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
    // the app, its DLC and the languages: the DLC requests and the install pick-up
    {StepKind::isSubscribedApp, 2},
    {StepKind::isDlcInstalled, 2},
    {StepKind::getDLCData, 2},
    {StepKind::installDLC, 4},
    {StepKind::uninstallDLC, 2},
    {StepKind::takeInstalledDLC, 4},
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
    // the overlay, rich presence, friends and utilities
    {StepKind::activateGameOverlay, 2},
    {StepKind::activateGameOverlayToStore, 2},
    {StepKind::activateGameOverlayToUser, 2},
    {StepKind::setRichPresence, 4},
    {StepKind::setPlayedWith, 2},
    {StepKind::getFriendSteamID, 2},
    {StepKind::getFriendPersonaName, 2},
    {StepKind::setOverlay, 1},
    {StepKind::playerOpensOverlay, 2},
    {StepKind::queueOverlay, 2},
    {StepKind::setCloudAccount, 1},
};

// Relies on kindCount being the last enumerator and on the kinds having no gaps, because kinds are
// used directly as array indexes.
const int kKinds = static_cast<int>(StepKind::kindCount);

struct WeightTable {
    // The number of opcodes each kind owns, indexed by StepKind. Kind k owns a run of of[k]
    // opcodes that starts at the sum of the weights before it.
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
    // decodeStep takes a byte modulo the total, so with more than 256 opcodes the last ones could
    // not be reached, and encodeSequence could not write them in one byte.
    return kWeightOf.total <= 256;
}
static_assert(everyKindComesUp(), "every stand-in event has a weight; one opcode byte holds all");

// NONE stands twice so that about a third of the picks clear a fault instead of setting one. The
// duplicate costs nothing in encoding, which writes the first matching index.
const int32_t kFaults[] = {STEAMSIM_FAULT_NONE,      STEAMSIM_FAULT_NONE,
                           STEAMSIM_FAULT_CALL_ZERO, STEAMSIM_FAULT_IO_FAILURE,
                           STEAMSIM_FAULT_NO_ANSWER, STEAMSIM_FAULT_NOT_FOUND};
const int kDelays = 4; // 0 to 3 frames
const int32_t kStatsResults[] = {1, 1, 2, -3};
const int32_t kStoreResults[] = {1, 8};
// The second ID has its top bit set, which is what makes gameIdFor's sign-extended and
// zero-extended forms differ. For 480 the two are equal.
const int32_t kAppIds[] = {480, static_cast<int32_t>(0x80000001u), 0};
const int32_t kPlayerCounts[] = {0, 4321, 1 << 21};
const int kRequestKinds = 10; // SteamsimRequest

} // namespace

// Step::payloadSize holds an index into this table, not a size: 2 stands for 12 bytes.
const int32_t kOverlayPayloadSizes[3] = {1, 8, 12};

namespace {

// A step holds two texts read, two texts written and kMaxNumberArguments numbers.
constexpr bool everyExportFitsAStep() {
    // Checked at compile time, because forEachValue picks fields by counting arguments: a third
    // text would be stored over the second, and a number too many would be written past the end of
    // Step::numbers.
    for (const ScriptExport& e : kScriptExports) {
        int counts[3] = {};
        for (int i = 0; i < e.arguments.count; ++i)
            ++counts[static_cast<int>(e.arguments.kinds[i])];
        if (counts[static_cast<int>(Argument::NumberIn)] > kMaxNumberArguments ||
            counts[static_cast<int>(Argument::TextIn)] > 2 ||
            counts[static_cast<int>(Argument::TextOut)] > 2)
            return false;
    }
    return true;
}
static_assert(everyExportFitsAStep(), "a Step has a field for every argument of every export");

// How the bytes give one of a step's values: one byte picks among `count` choices, which are
// the indexes themselves when `values` is null; a number table adds one choice past its end,
// four raw bytes, high byte first.
struct Choices {
    // Points at a table that must outlive the Choices, as the constant tables do. When null, the
    // decoded value is the index itself.
    const int32_t* values;
    int count;
    bool rawPastEnd;
};
Choices indexes(int count) {
    return {nullptr, count, false};
}
// Takes the array by reference so that its length is deduced and cannot disagree with the table.
template <size_t N> Choices among(const int32_t (&values)[N]) {
    return {values, static_cast<int>(N), false};
}
Choices numbersOf(NumberTable table) {
    return {table.numbers, table.count, true};
}

// A step's values in the order its bytes give them, each with the choices its bytes pick
// from: the one statement of the step layout in bytes, which decoding, encoding and makeStep
// share.
template <typename StepRef, typename Visit> void forEachValue(StepRef& s, Visit visit) {
    if (const ScriptExport* e = exportOf(s.kind)) {
        int numbers = 0;
        int outputs = 0;
        int texts = 0;
        for (int i = 0; i < e->arguments.count; ++i) {
            switch (e->arguments.kinds[i]) {
            case Argument::NumberIn:
                // The table is chosen by the position among the number arguments, not among all
                // arguments: a number that follows a text is still number 0.
                visit(s.numbers[numbers], numbersOf(numbersFor(s.kind, numbers)));
                ++numbers;
                break;
            case Argument::TextIn:
                // A text that is read takes two values, which text and then the shape of the
                // record holding it. With two such texts the order is text, inputShape,
                // secondText, secondInputShape.
                visit(texts == 0 ? s.text : s.secondText,
                      indexes(textsReadBy(s.kind, texts).count));
                visit(texts == 0 ? s.inputShape : s.secondInputShape, indexes(kInputShapeCount));
                ++texts;
                break;
            case Argument::TextOut:
                // A written text has only a shape, since its content comes from the call and not
                // from the step.
                visit(outputs++ == 0 ? s.outputShape : s.secondOutputShape,
                      indexes(kOutputShapeCount));
                break;
            }
        }
        return;
    }
    switch (s.kind) {
    case StepKind::setFault:
        visit(s.request, indexes(kRequestKinds));
        visit(s.fault, among(kFaults));
        break;
    case StepKind::setDelay:
        visit(s.request, indexes(kRequestKinds));
        visit(s.frames, indexes(kDelays));
        break;
    case StepKind::setAvailable:
    case StepKind::setLoggedOn:
        visit(s.on, indexes(2));
        break;
    case StepKind::setStatsResult:
        visit(s.result, among(kStatsResults));
        break;
    case StepKind::setStoreResult:
        visit(s.on, indexes(2));
        visit(s.result, among(kStoreResults));
        break;
    case StepKind::queueStats:
        visit(s.game, indexes(kGameChoices));
        visit(s.result, among(kStatsResults));
        break;
    case StepKind::setPlayerName:
        visit(s.playerName, indexes(kPlayerNameCount));
        break;
    case StepKind::setAppId:
        visit(s.appId, among(kAppIds));
        break;
    case StepKind::setPlayers:
        visit(s.players, among(kPlayerCounts));
        break;
    case StepKind::setOverlay:
        visit(s.on, indexes(2));
        break;
    case StepKind::playerOpensOverlay:
        visit(s.frames, indexes(kDelays));
        break;
    case StepKind::queueOverlay:
        visit(s.on, indexes(2));
        visit(s.payloadSize, indexes(3));
        break;
    case StepKind::setCloudAccount:
        visit(s.on, indexes(2));
        break;
    // A kind without values is its opcode alone.
    default:
        break;
    }
}

int32_t decodeValue(ByteSource& in, Choices c) {
    // The modulo lets any byte pick a valid choice: with 6 choices, byte 13 picks index 1. With
    // the raw choice, a table of 6 numbers has 7 choices, and index 6 means that four more bytes
    // follow. The count must be at least 1 where there is no raw choice, or this divides by zero.
    const int i = in.next() % (c.count + (c.rawPastEnd ? 1 : 0));
    if (i < c.count)
        return c.values != nullptr ? c.values[i] : i;
    // Built up unsigned, so that a high first byte does not shift into a sign bit. The bytes 80 00
    // 00 01 give 0x80000001, which is negative as an int32_t.
    uint32_t raw = 0;
    for (int k = 0; k < 4; ++k)
        raw = raw << 8 | in.next();
    return static_cast<int32_t>(raw);
}

// A value no choice gives is written as the first choice, or as raw bytes where those exist.
void encodeValue(std::vector<uint8_t>& out, int32_t value, Choices c) {
    // An index is its own byte and decodes to itself as long as it lies below the count.
    if (c.values == nullptr) {
        out.push_back(static_cast<uint8_t>(value));
        return;
    }
    // The first match wins, so a value listed twice has one encoding: a fault of NONE decoded from
    // index 1 is written as 0. The bytes may change in a round trip, but the step does not.
    for (int i = 0; i < c.count; ++i)
        if (c.values[i] == value) {
            out.push_back(static_cast<uint8_t>(i));
            return;
        }
    if (!c.rawPastEnd) {
        out.push_back(0);
        return;
    }
    // The index just past the table announces the raw bytes, as decodeValue expects. With a table
    // of 6, the value 0x01020304 is written as 06 01 02 03 04.
    out.push_back(static_cast<uint8_t>(c.count));
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int k = 3; k >= 0; --k)
        out.push_back(static_cast<uint8_t>(bits >> (8 * k)));
}

// STEAMSIM_STATS has no case of its own and gets its name from the default, as a number outside
// the known requests would.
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
    case STEAMSIM_CLOUD_WRITE:
        return "cloud-write";
    case STEAMSIM_CLOUD_READ:
        return "cloud-read";
    case STEAMSIM_DLC_INSTALL:
        return "dlc-install";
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

// The cases have to match gameIdFor, whose default is likewise the game ID 0.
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

// The argument number counts number arguments from 0. The detail index is the first number of
// setUploadDetail but the second of getLeaderboardItem_Detail, so the two kinds test for different
// positions.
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

// The result gives both the range of a text's index in forEachValue and the text that describe
// prints, so the two agree. Kinds with a single table ignore which.
TextTable textsReadBy(StepKind kind, int which) {
    switch (kind) {
    case StepKind::activateGameOverlay:
        return {kOverlayDialogs, kOverlayDialogCount};
    case StepKind::activateGameOverlayToWebPage:
        return {kWebPages, kWebPageCount};
    case StepKind::activateGameOverlayToStore:
        return {kAppIdTexts, kAppIdTextCount};
    case StepKind::activateGameOverlayToUser:
        return which == 0 ? TextTable{kUserDialogs, kUserDialogCount}
                          : TextTable{kSteamIdTexts, kSteamIdTextCount};
    case StepKind::setPlayedWith:
        return {kSteamIdTexts, kSteamIdTextCount};
    case StepKind::setRichPresence:
        return which == 0 ? TextTable{kPresenceKeys, kPresenceKeyCount}
                          : TextTable{kPresenceValues, kPresenceValueCount};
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
    case StepKind::isSubscribedApp:
    case StepKind::getEarliestPurchaseUnixTime:
    case StepKind::getAppInstallDir:
    case StepKind::isDlcInstalled:
    case StepKind::installDLC:
    case StepKind::uninstallDLC:
        return {kAppIdTexts, kAppIdTextCount};
    case StepKind::getLaunchQueryParam:
        return {kLaunchKeys, kLaunchKeyCount};
    case StepKind::fileWrite:
    case StepKind::fileWriteAsync:
        return which == 0 ? TextTable{kCloudFileNames, kCloudFileNameCount}
                          : TextTable{kCloudData, kCloudDataCount};
    case StepKind::fileRead:
    case StepKind::fileExists:
    case StepKind::filePersisted:
    case StepKind::fileDelete:
    case StepKind::fileForget:
    case StepKind::getFileSize:
    case StepKind::getFileTimestamp:
    case StepKind::fileReadAsync:
        return {kCloudFileNames, kCloudFileNameCount};
    default:
        // An export that reads a text but has no case above ends the run here, at its first
        // decoding, instead of quietly using some other table.
        fprintf(stderr, "no texts for the step kind %d\n", static_cast<int>(kind));
        abort();
    }
}

uint64_t gameIdFor(int choice, uint32_t appId) {
    switch (choice) {
    case kGameSignExtended:
        // Going through int32_t first makes the widening copy the top bit: 0x80000001 becomes
        // 0xFFFFFFFF80000001, while the zero-extended case gives 0x0000000080000001.
        return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(appId)));
    case kGameZeroExtended:
        return appId;
    case kGameOtherApp:
        // Widened before adding, so that app ID 0xFFFFFFFF gives 0x100000000 and does not wrap to
        // 0.
        return static_cast<uint64_t>(appId) + 1;
    default:
        return 0;
    }
}

Step decodeStep(ByteSource& in) {
    Step s;
    // Walks the weights until the opcode falls inside a kind's run. If the first three weights
    // were 5, 2 and 12, opcode 6 would leave 1 after the first kind, which is below 2, so it means
    // the second. The loop ends within the table because the opcode is below the sum of all
    // weights.
    int op = in.next() % kWeightOf.total;
    int kind = 0;
    while (op >= kWeightOf.of[kind])
        op -= kWeightOf.of[kind++];
    s.kind = static_cast<StepKind>(kind);
    forEachValue(s, [&](int32_t& value, Choices c) { value = decodeValue(in, c); });
    return s;
}

// Values come in forEachValue's order and are stored as given, without a check against the
// choices. They are the values themselves, not table indexes: a setStatsResult step with result -3
// is made with -3, although its byte is 3. With fewer values than fields, the remaining fields
// stay as Step sets them up.
Step makeStep(StepKind kind, std::initializer_list<int32_t> values) {
    Step s;
    s.kind = kind;
    const int32_t* next = values.begin();
    forEachValue(s, [&](int32_t& value, Choices) {
        if (next != values.end())
            value = *next++;
    });
    // Left-over values mean that the caller has the wrong layout in mind, so the run stops instead
    // of testing a different step.
    if (next != values.end()) {
        fprintf(stderr, "makeStep: more values than a %s step takes\n", describe(s).c_str());
        abort();
    }
    return s;
}

// Compares every field listed here whatever the kind, so two steps that differ only in a field
// their kind does not use are unequal. A new Step field has to be added here as well as in
// forEachValue.
bool operator==(const Step& x, const Step& y) {
    return x.kind == y.kind && x.text == y.text && x.inputShape == y.inputShape &&
           x.secondText == y.secondText && x.secondInputShape == y.secondInputShape &&
           x.payloadSize == y.payloadSize && x.outputShape == y.outputShape &&
           x.secondOutputShape == y.secondOutputShape && x.numbers[0] == y.numbers[0] &&
           x.numbers[1] == y.numbers[1] && x.request == y.request && x.fault == y.fault &&
           x.frames == y.frames && x.on == y.on && x.result == y.result && x.game == y.game &&
           x.playerName == y.playerName && x.appId == y.appId && x.players == y.players;
}

Sequence decodeSequence(ByteSource& in, size_t maxSteps) {
    Sequence steps;
    // The input is checked only between steps. A step begun on the last byte still reads all its
    // values, so next() has to cope with being called past the end.
    while (in.more() && steps.size() < maxSteps)
        steps.push_back(decodeStep(in));
    return steps;
}

Sequence randomSequence(uint64_t seed, size_t steps) {
    RandomBytes in(seed);
    Sequence out;
    // About four in five sequences open with initSteam, and the rest start with whatever the bytes
    // give. The opening step counts toward the requested length. The byte drawn here belongs to no
    // step, so feeding the same random bytes to decodeSequence would not give the same sequence;
    // the output of encodeSequence does.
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
        // Writes the first opcode of the kind's run, the sum of the weights before it. With
        // weights 5, 2 and 12, the third kind is written as 7, and decoding takes off 5 and then 2
        // to reach 0 in its run. The sum fits a byte because the total is at most 256 and the kind
        // itself owns at least one opcode.
        int op = 0;
        for (int k = 0; k < static_cast<int>(s.kind); ++k)
            op += kWeightOf.of[k];
        out.push_back(static_cast<uint8_t>(op));
        forEachValue(s, [&](int32_t value, Choices c) { encodeValue(out, value, c); });
    }
    return out;
}

std::string describe(const Step& s) {
    char line[160];
    // The three counters must advance as they do in forEachValue, or the text would show another
    // argument's value.
    if (const ScriptExport* e = exportOf(s.kind)) {
        std::string out = std::string(e->name) + "(";
        int numbers = 0;
        int outputs = 0;
        int texts = 0;
        for (int i = 0; i < e->arguments.count; ++i) {
            out += i == 0 ? "" : ", ";
            switch (e->arguments.kinds[i]) {
            case Argument::NumberIn:
                out += describeNumber(s.numbers[numbers++]);
                break;
            case Argument::TextIn:
                // The text counter picks the table, the text and the shape, so it moves on only
                // after all three are read.
                out += describeText(textAt(textsReadBy(s.kind, texts).texts,
                                           texts == 0 ? s.text : s.secondText)) +
                       " in " + describeInputShape(texts == 0 ? s.inputShape : s.secondInputShape);
                ++texts;
                break;
            case Argument::TextOut:
                out += describeOutputShape(outputs++ == 0 ? s.outputShape : s.secondOutputShape);
                break;
            }
        }
        return out + ")";
    }
    switch (s.kind) {
    case StepKind::setFault:
        snprintf(line, sizeof(line), "stand-in: %s fault = %s", kindName(s.request),
                 faultName(s.fault));
        return line;
    case StepKind::setDelay:
        snprintf(line, sizeof(line), "stand-in: %s delay = %d frames", kindName(s.request),
                 static_cast<int>(s.frames));
        return line;
    case StepKind::setAvailable:
        return s.on ? "stand-in: Steam available" : "stand-in: Steam unavailable";
    case StepKind::setLoggedOn:
        return s.on ? "stand-in: logged on" : "stand-in: logged off";
    case StepKind::setStatsResult:
        snprintf(line, sizeof(line), "stand-in: stats result = %d", static_cast<int>(s.result));
        return line;
    case StepKind::setStoreResult:
        snprintf(line, sizeof(line), "stand-in: StoreStats accepts = %d, stored result = %d",
                 static_cast<int>(s.on), static_cast<int>(s.result));
        return line;
    case StepKind::queueStats:
        snprintf(line, sizeof(line), "stand-in: queue UserStatsReceived_t(game = %s, result %d)",
                 gameName(s.game), static_cast<int>(s.result));
        return line;
    case StepKind::setPlayerName:
        return "stand-in: player name = " + describeText(textAt(kPlayerNames, s.playerName));
    case StepKind::setAppId:
        // Shown as unsigned hex so that the top bit is visible: 0x80000001 would print as
        // -2147483647 in decimal.
        snprintf(line, sizeof(line), "stand-in: app ID = 0x%08X", static_cast<unsigned>(s.appId));
        return line;
    case StepKind::setPlayers:
        snprintf(line, sizeof(line), "stand-in: players = %d", static_cast<int>(s.players));
        return line;
    case StepKind::setOverlay:
        return s.on ? "stand-in: overlay enabled" : "stand-in: overlay disabled";
    case StepKind::playerOpensOverlay:
        snprintf(line, sizeof(line), "stand-in: the player opens the overlay for %d frames",
                 static_cast<int>(s.frames));
        return line;
    case StepKind::queueOverlay:
        // Prints the size in bytes that the stored index stands for, so payloadSize must be 0 to 2
        // here.
        snprintf(line, sizeof(line), "stand-in: queue GameOverlayActivated_t(active %d, %d bytes)",
                 static_cast<int>(s.on), static_cast<int>(kOverlayPayloadSizes[s.payloadSize]));
        return line;
    case StepKind::setCloudAccount:
        return s.on ? "stand-in: cloud enabled for the account"
                    : "stand-in: cloud disabled for the account";
    // Reached by a kind that is neither an export nor an event with a case above.
    default:
        return "?";
    }
}

std::string describe(const Sequence& steps) {
    std::string out;
    for (size_t i = 0; i < steps.size(); ++i) {
        char number[16];
        // Steps are numbered from 1, so step n in the text is element n - 1 of the sequence. Even
        // a ten-digit number with its two spaces fits the buffer.
        snprintf(number, sizeof(number), "%4u  ", static_cast<unsigned>(i + 1));
        out += number + describe(steps[i]) + "\n";
    }
    return out;
}

} // namespace model
