// One step of a sequence: a call of one of the script exports, or an event in the stand-in
// (a fault, a delay, availability, log-on, a raw payload, a new player name or app ID).
//
// Steps are decoded from bytes, so the random test (seeded bytes) and the fuzzer (its input)
// run the same steps; encode() gives bytes that decode back to the same steps, for seed files.
// Every byte string decodes to a valid sequence.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "tavrix/exports/export_table.h"
#include "tests/model/byte_source.h"

namespace model {

// A call of each script export, in the export list's order, then the stand-in events. An
// export step keeps its arguments in the fields a, b, c and d (argumentFields).
enum class StepKind : uint8_t {
#define TAVRIX_STEP_KIND(name, ...) name,
    TAVRIX_SCRIPT_EXPORTS(TAVRIX_STEP_KIND)
#undef TAVRIX_STEP_KIND
    // stand-in events
    setFault,       // a: SteamsimRequest, b: SteamsimFault
    setDelay,       // a: SteamsimRequest, b: frames
    setAvailable,   // a: 0 or 1
    setLoggedOn,    // a: 0 or 1
    setStatsResult, // a: result code
    setStoreResult, // a: accepted, b: result code
    queueStats,     // a: GameIdChoice, b: result code
    setPlayerName,  // a: player name index
    setAppId,       // a: app ID (as uint32 bits)
    setPlayers,     // a: the number of players
    kindCount
};

// The export a step calls; null for a stand-in event.
inline const ScriptExport* exportOf(StepKind kind) {
    const int i = static_cast<int>(kind);
    return i < kScriptExportCount ? &kScriptExports[i] : nullptr;
}

// The texts a step of an export that reads a text draws from (its a indexes them).
struct TextTable {
    const char* const* texts;
    int count;
};
TextTable textsReadBy(StepKind kind);

// The game ID a raw UserStatsReceived_t carries, relative to the stand-in's app ID then.
enum GameIdChoice { kGameSignExtended, kGameZeroExtended, kGameOtherApp, kGameZero, kGameChoices };
uint64_t gameIdFor(int choice, uint32_t appId);

struct Step {
    StepKind kind = StepKind::runSteamCallbacks;
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;

    int32_t& field(int i) { return i == 0 ? a : i == 1 ? b : i == 2 ? c : d; }
    int32_t field(int i) const { return i == 0 ? a : i == 1 ? b : i == 2 ? c : d; }
};

// A step written by hand, as tests and seed sequences write them.
inline Step makeStep(StepKind kind, int32_t a = 0, int32_t b = 0, int32_t c = 0, int32_t d = 0) {
    Step step;
    step.kind = kind;
    step.a = a;
    step.b = b;
    step.c = c;
    step.d = d;
    return step;
}

// Where an export step keeps each of its arguments, as a field number (0 a, 1 b, 2 c, 3 d): a
// number in one field, a text the export reads in two (its text's index, then its InputShape,
// in the next field), a text it writes in one (its OutputShape). Texts are placed first: a text
// read at a and b (a second one at c and d), a text written at b when b is free, else at the
// first free field after it; numbers then take the free fields in order. So a number and a
// written text keep a and b, and a read text's numbers follow it in c and d.
struct ArgumentFields {
    int8_t of[script_export::kMaxArguments];
};
ArgumentFields argumentFields(const ScriptExport& e);
// The OutputShape of a step of an export that writes a text; -1 for any other step.
int32_t outputShapeOf(const Step& s);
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
