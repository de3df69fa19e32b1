#include "tests/model/seed_sequences.h"

#include "steamsim/steamsim.h"
#include "tests/model/step_values.h"

namespace model {

namespace {

Step s(StepKind kind, int32_t a = 0, int32_t b = 0) {
    Step step;
    step.kind = kind;
    step.a = a;
    step.b = b;
    return step;
}

int board(const char* name) {
    for (int i = 0; i < kBoardNameCount; ++i)
        if (textAt(kBoardNames, i) == name)
            return i;
    return 0;
}

const Step kPump = s(kRunCallbacks);

Sequence findAndDownload(const char* name, int32_t start, int32_t end) {
    return {s(kFind, board(name), kInExactFit), kPump,
            s(kDownloadGlobal, start, end),     kPump,
            s(kReadName, 0, kOutExactFit),      s(kReadScore, 9216)};
}

Sequence join(std::initializer_list<Sequence> parts) {
    Sequence out;
    for (const Sequence& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

std::vector<NamedSequence> seedSequences() {
    const Step init = s(kInitSteam);
    return {
        {"typical-road", join({{init, kPump},
                               findAndDownload("Ten", 1024, 10240),
                               {s(kUpload, 102400), kPump, s(kUnlock, 0, kInExactFit), kPump,
                                s(kGetPlayerName, 0, kOutCap64)}})},
        {"faults", join({{init, kPump, s(kSetFault, STEAMSIM_DOWNLOAD, STEAMSIM_FAULT_IO_FAILURE)},
                         findAndDownload("Ten", 1024, 10240),
                         {s(kSetFault, STEAMSIM_FIND, STEAMSIM_FAULT_NOT_FOUND),
                          s(kFind, board("Ten"), kInRoomy), kPump,
                          s(kSetFault, STEAMSIM_UPLOAD, STEAMSIM_FAULT_NOT_FOUND), s(kUpload, 1024),
                          kPump}})},
        {"out-of-order",
         {init, s(kSetDelay, STEAMSIM_FIND, 2), s(kSetDelay, STEAMSIM_DOWNLOAD, 1),
          s(kFind, board("Many"), kInExactFit), kPump, kPump, kPump,
          s(kDownloadAround, -4096, 5120), s(kFind, board("Three"), kInExactFit), kPump, kPump,
          kPump, s(kReadRank, 0)}},
        {"stop-in-flight",
         join({{init},
               findAndDownload("Many", 1024, 25600),
               {s(kDownloadFriends), s(kFind, board("Ten"), kInExactFit), s(kShutdownSteam), kPump,
                s(kReadName, 1024, kOutCap5), init, kPump, s(kUpload, 5120)}})},
        {"other-app",
         {s(kSetAppId, static_cast<int32_t>(0x80000001u)), s(kSetStatsResult, 2), init, kPump,
          s(kQueueStats, kGameZeroExtended, 1), kPump, s(kQueueStats, kGameSignExtended, 1), kPump,
          s(kStatsReceived), s(kQueueStats, kGameOtherApp, 1), s(kSetStoreResult, 1, 8),
          s(kUnlock, 2, kInRoomy), kPump}},
        {"steam-missing",
         {s(kSetAvailable, 0), init, s(kFind, 0, kInExactFit), s(kGetPlayerName, 0, kOutCap4),
          s(kSetAvailable, 1), init, kPump, s(kShutdownSteam), s(kSetAvailable, 0), init,
          s(kUnlock, 0, kInExactFit)}},
        {"logged-off",
         {s(kSetLoggedOn, 0), init, s(kRequestStats), kPump, s(kSetLoggedOn, 1), s(kRequestStats),
          kPump, s(kUnlock, 3, kInExactFit)}},
        {"call-zero",
         {init, s(kSetFault, STEAMSIM_FIND, STEAMSIM_FAULT_CALL_ZERO),
          s(kFind, board("Ten"), kInExactFit), kPump,
          s(kSetFault, STEAMSIM_FIND, STEAMSIM_FAULT_NONE), s(kFind, board("Ten"), kInExactFit),
          kPump, s(kSetFault, STEAMSIM_DOWNLOAD, STEAMSIM_FAULT_CALL_ZERO),
          s(kDownloadGlobal, 1024, 10240), kPump,
          s(kSetFault, STEAMSIM_UPLOAD, STEAMSIM_FAULT_NO_ANSWER), s(kUpload, 1024), kPump}},
        {"table-sizes", join({{init},
                              findAndDownload("Many", 1024, 25600),
                              findAndDownload("Three", 0, 10240),
                              findAndDownload("Empty", 1024, 10240),
                              findAndDownload("Ten", 1024, 10240)})},
        {"reader-edges",
         join({{init},
               findAndDownload("Many", 1024, 10240),
               {s(kReadAccountId, 1024), s(kReadScore, static_cast<int32_t>(0x80000000u)),
                s(kReadRank, 0x7FFFFFFF), s(kReadName, -512, kOutCap0),
                s(kReadName, 10229, kOutExactFitLess1), s(kReadName, 7168, kOutCap64)}})},
        {"statuses-and-ids",
         {init,
          s(kGetStatsStatus),
          kPump,
          s(kGetStatsStatus),
          s(kFind, board("Missing"), kInExactFit),
          kPump,
          s(kGetLeaderboardStatus),
          s(kFind, board("Many"), kInRoomy),
          kPump,
          s(kSetFault, STEAMSIM_UPLOAD, STEAMSIM_FAULT_CALL_ZERO),
          s(kUpload, 1024),
          s(kGetUploadStatus),
          s(kSetFault, STEAMSIM_UPLOAD, STEAMSIM_FAULT_NONE),
          s(kUpload, 102400),
          kPump,
          s(kGetUploadRank),
          s(kGetUploadChanged),
          s(kUpload, 1024),
          kPump,
          s(kGetUploadChanged),
          s(kDownloadGlobal, 1024, 10240), // a stranger among them: names never all known
          kPump,
          s(kGetEntryCount),
          s(kIsNamesReady),
          s(kFind, board("Ten"), kInExactFit),
          kPump,
          s(kDownloadAround, -4096, 5120),
          kPump,
          s(kIsNamesReady),
          s(kGetScoresStatus),
          s(kReadSteamId, 4096, kOutExactFitLess1),
          s(kReadSteamId, 10229, kOutExactFit),
          s(kGetPlayerSteamId, 0, kOutCap5),
          s(kSetLoggedOn, 0),
          s(kRequestStats),
          s(kGetStatsStatus),
          s(kSetLoggedOn, 1),
          s(kShutdownSteam),
          s(kGetPlayerSteamId, 0, kOutExactFit),
          s(kDownloadFriends),
          s(kGetScoresStatus)}},
    };
}

} // namespace model
