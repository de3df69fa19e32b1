// One step of a sequence: a call of one of the 28 script exports, or an event in the stand-in
// (a fault, a delay, availability, log-on, a raw payload, a new player name or app ID).
//
// Steps are decoded from bytes, so the random test (seeded bytes) and the fuzzer (its input)
// run the same steps; encode() gives bytes that decode back to the same steps, for seed files.
// Every byte string decodes to a valid sequence.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "tests/model/byte_source.h"

namespace model {

enum StepKind : uint8_t {
    // exports
    kInitSteam,
    kShutdownSteam,
    kRunCallbacks,
    kGetPlayerName, // b: OutputShape
    kRequestStats,
    kStatsReceived,
    kUnlock,         // a: achievement name index, b: InputShape
    kFind,           // a: board name index, b: InputShape
    kUpload,         // a: raw score
    kDownloadAround, // a, b: raw start and end
    kDownloadGlobal, // a, b: raw start and end
    kDownloadFriends,
    kReadAccountId, // a: raw index
    kReadScore,     // a: raw index
    kReadRank,      // a: raw index
    kReadName,      // a: raw index, b: OutputShape
    kIsLeaderboardReady,
    kIsScoresReady,
    kGetLeaderboardStatus,
    kGetScoresStatus,
    kGetUploadStatus,
    kGetStatsStatus,
    kGetEntryCount,
    kGetUploadRank,
    kGetUploadChanged,
    kGetPlayerSteamId, // b: OutputShape
    kReadSteamId,      // a: raw index, b: OutputShape
    kIsNamesReady,
    // stand-in events
    kSetFault,       // a: SteamsimRequest, b: SteamsimFault
    kSetDelay,       // a: SteamsimRequest, b: frames
    kSetAvailable,   // a: 0 or 1
    kSetLoggedOn,    // a: 0 or 1
    kSetStatsResult, // a: result code
    kSetStoreResult, // a: accepted, b: result code
    kQueueStats,     // a: GameIdChoice, b: result code
    kSetPlayerName,  // a: player name index
    kSetAppId,       // a: app ID (as uint32 bits)
    kStepKindCount
};

// The game ID a raw UserStatsReceived_t carries, relative to the stand-in's app ID then.
enum GameIdChoice { kGameSignExtended, kGameZeroExtended, kGameOtherApp, kGameZero, kGameChoices };
uint64_t gameIdFor(int choice, uint32_t appId);

struct Step {
    StepKind kind = kRunCallbacks;
    int32_t a = 0;
    int32_t b = 0;
};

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
