// One step of a sequence: a call of one of the script exports, or an event in the stand-in
// (a fault, a delay, availability, log-on, a raw payload, a new player name or app ID).
//
// Steps are decoded from bytes, so the random test (seeded bytes) and the fuzzer (its input)
// run the same steps; encode() gives bytes that decode back to the same steps, for seed files.
// Every byte string decodes to a valid sequence.
#pragma once

#include <stdint.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tavrix/exports/export_table.h"
#include "tests/model/byte_source.h"

namespace model {

// A call of each script export, in the export list's order, then the stand-in events.
enum class StepKind : uint8_t {
#define TAVRIX_STEP_KIND(name, ...) name,
    TAVRIX_SCRIPT_EXPORTS(TAVRIX_STEP_KIND)
#undef TAVRIX_STEP_KIND
    // stand-in events, each with the Step fields it sets
    setFault,           // request, fault
    setDelay,           // request, frames
    setAvailable,       // on
    setLoggedOn,        // on
    setStatsResult,     // result
    setStoreResult,     // on (StoreStats accepts), result
    queueStats,         // game, result
    setPlayerName,      // playerName
    setAppId,           // appId
    setPlayers,         // players
    setOverlay,         // on (enabled)
    playerOpensOverlay, // frames (it stays open)
    queueOverlay,       // on (opened), payloadSize
    setCloudAccount,    // on (Steam Cloud enabled for the account)
    kindCount
};

// The export a step calls; null for a stand-in event.
inline const ScriptExport* exportOf(StepKind kind) {
    const int i = static_cast<int>(kind);
    return i < kScriptExportCount ? &kScriptExports[i] : nullptr;
}

// The texts a step of an export that reads a text draws from: its first text (`text` indexes
// them), or its second (`secondText`).
struct TextTable {
    const char* const* texts;
    int count;
};
TextTable textsReadBy(StepKind kind, int which = 0);

// The game ID a raw UserStatsReceived_t carries, relative to the stand-in's app ID then.
enum GameIdChoice { kGameSignExtended, kGameZeroExtended, kGameOtherApp, kGameZero, kGameChoices };
uint64_t gameIdFor(int choice, uint32_t appId);

// The most number arguments any export takes.
constexpr int kMaxNumberArguments = 2;

// A step's values, each named for what it is; a field the step's kind does not use stays 0.
struct Step {
    StepKind kind = StepKind::runSteamCallbacks;
    // An export step's arguments: its export's row says which it takes.
    int32_t text = 0;              // the text it reads: an index into textsReadBy(kind)
    int32_t inputShape = 0;        // that text's record: an InputShape
    int32_t secondText = 0;        // the second text it reads: an index into textsReadBy(kind, 1)
    int32_t secondInputShape = 0;  // that text's record
    int32_t outputShape = 0;       // the record it writes: an OutputShape
    int32_t secondOutputShape = 0; // a second record it writes: an OutputShape
    int32_t numbers[kMaxNumberArguments] = {}; // its number arguments in order, raw EngineNumbers
    // A stand-in event's values.
    int32_t request = 0;     // a SteamsimRequest
    int32_t fault = 0;       // a SteamsimFault
    int32_t frames = 0;      // a request's delay
    int32_t on = 0;          // 0 or 1
    int32_t result = 0;      // a result code
    int32_t game = 0;        // a GameIdChoice
    int32_t playerName = 0;  // an index into kPlayerNames
    int32_t appId = 0;       // an app ID's bits
    int32_t players = 0;     // a number of players
    int32_t payloadSize = 0; // a raw overlay answer's size: an index into kOverlayPayloadSizes
};

// The sizes Steam's overlay answer has had: 1 (SDK 1.55 and before), 8, and 12 (SDK 1.58 on).
extern const int32_t kOverlayPayloadSizes[3];

bool operator==(const Step& x, const Step& y);

// A step written by hand, as tests and seed sequences write them: its values in the order its
// bytes give them, that is an export's arguments in order (a text read as its index, then its
// InputShape), an event's values in the order its StepKind lists them.
Step makeStep(StepKind kind, std::initializer_list<int32_t> values);
template <typename... Values> Step makeStep(StepKind kind, Values... values) {
    return makeStep(kind, {static_cast<int32_t>(values)...});
}

// The numbers a step's number argument draws from: argument `number` (0 the first number) of
// the kind's export.
struct NumberTable {
    const int32_t* numbers;
    int count;
};
NumberTable numbersFor(StepKind kind, int number);

typedef std::vector<Step> Sequence;

// One step from the source (which must have more()).
Step decodeStep(ByteSource& in);
// Steps until a fixed input is used up, at most maxSteps.
Sequence decodeSequence(ByteSource& in, size_t maxSteps);
// A seeded random sequence: usually opens with initSteam, as a game does.
Sequence randomSequence(uint64_t seed, size_t steps);
// Bytes that decode to exactly these steps.
std::vector<uint8_t> encodeSequence(const Sequence& steps);

// A readable line, e.g. downloadScoresGlobal(raw 1024 (1), raw 10240 (10)).
std::string describe(const Step& step);
std::string describe(const Sequence& steps);

} // namespace model
