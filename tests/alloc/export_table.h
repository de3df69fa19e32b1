// Every script export the host can call, by name, with the kinds of its arguments, and the
// host string records the tests hand them. The table is checked against the loader's list of
// script exports (ExportTable.HoldsEveryScriptExport), so a test that walks it calls every
// export; a record keeps guard bytes around its buffer, so a write past its capacity is seen.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "plugin/exports.h"

namespace alloc_test {

// ---- every script export, by name, with the kinds of its arguments ----

typedef void (*AnyFn)();
typedef EngineNumber (*Fn0)();
typedef EngineNumber (*FnN)(EngineNumber);
typedef EngineNumber (*FnNN)(EngineNumber, EngineNumber);
typedef EngineNumber (*FnS)(EngineString*);
typedef EngineNumber (*FnNS)(EngineNumber, EngineString*);

struct Export {
    const char* name;
    const char* arguments; // one letter per argument: 'n' a number, 's' a string record
    AnyFn fn;
};

#define TAVRIX_EXPORT_ENTRY(f, args)                                                               \
    { #f, args, reinterpret_cast < AnyFn>(&f) }
inline const Export kExports[] = {
    TAVRIX_EXPORT_ENTRY(initSteam, ""),
    TAVRIX_EXPORT_ENTRY(shutdownSteam, ""),
    TAVRIX_EXPORT_ENTRY(runSteamCallbacks, ""),
    TAVRIX_EXPORT_ENTRY(getPlayerName, "s"),
    TAVRIX_EXPORT_ENTRY(requestStats, ""),
    TAVRIX_EXPORT_ENTRY(statsReceived, ""),
    TAVRIX_EXPORT_ENTRY(unlockAchievement, "s"),
    TAVRIX_EXPORT_ENTRY(findLeaderboard, "s"),
    TAVRIX_EXPORT_ENTRY(uploadScore, "n"),
    TAVRIX_EXPORT_ENTRY(downloadScoresAroundUser, "nn"),
    TAVRIX_EXPORT_ENTRY(downloadScoresGlobal, "nn"),
    TAVRIX_EXPORT_ENTRY(downloadScoresFriends, ""),
    TAVRIX_EXPORT_ENTRY(getLeaderboardItem_AccountID, "n"),
    TAVRIX_EXPORT_ENTRY(getLeaderboardItem_Score, "n"),
    TAVRIX_EXPORT_ENTRY(getLeaderboardItem_Rank, "n"),
    TAVRIX_EXPORT_ENTRY(getLeaderboardItem_Name, "ns"),
    TAVRIX_EXPORT_ENTRY(isLeaderboardReady, ""),
    TAVRIX_EXPORT_ENTRY(isScoresReady, ""),
    TAVRIX_EXPORT_ENTRY(getLeaderboardStatus, ""),
    TAVRIX_EXPORT_ENTRY(getScoresStatus, ""),
    TAVRIX_EXPORT_ENTRY(getUploadStatus, ""),
    TAVRIX_EXPORT_ENTRY(getStatsStatus, ""),
    TAVRIX_EXPORT_ENTRY(getLeaderboardEntryCount, ""),
    TAVRIX_EXPORT_ENTRY(getUploadRank, ""),
    TAVRIX_EXPORT_ENTRY(getUploadChanged, ""),
    TAVRIX_EXPORT_ENTRY(getPlayerSteamID, "s"),
    TAVRIX_EXPORT_ENTRY(getLeaderboardItem_SteamID, "ns"),
    TAVRIX_EXPORT_ENTRY(isNamesReady, ""),
};
#undef TAVRIX_EXPORT_ENTRY
inline const int kExportCount = sizeof(kExports) / sizeof(kExports[0]);

// The export of that name in the table; null when it holds none.
const Export* findExport(const char* name);

// Calls e with the arguments its kinds take: a and b as its numbers, s as its string record.
EngineNumber callExport(const Export& e, EngineNumber a, EngineNumber b, EngineString* s);

// A host string record whose buffer lies between guard bytes, so a write past its capacity is
// seen; made before counting starts.
class Record {
  public:
    explicit Record(uint32_t capacity = 64, const char* text = "") {
        memset(storage_, '#', sizeof(storage_));
        record_.hostFields[0] = 11;
        record_.hostFields[1] = 22;
        record_.hostFields[2] = 33;
        record_.chars = &storage_[kGuard];
        record_.capacity = capacity < kMax ? capacity : kMax;
        if (record_.capacity > 0) {
            const size_t n = std::min(strlen(text), static_cast<size_t>(record_.capacity - 1));
            memcpy(record_.chars, text, n);
            record_.chars[n] = '\0';
        }
    }
    EngineString* get() { return &record_; }
    std::string text() const { return record_.capacity > 0 ? record_.chars : ""; }
    // True when nothing outside the buffer and no other field of the record changed.
    bool intact() const {
        for (size_t i = 0; i < kGuard; ++i)
            if (storage_[i] != '#' || storage_[kGuard + record_.capacity + i] != '#')
                return false;
        return record_.hostFields[0] == 11 && record_.hostFields[1] == 22 &&
               record_.hostFields[2] == 33 && record_.chars == &storage_[kGuard];
    }

  private:
    static const size_t kGuard = 8;
    static const uint32_t kMax = 128;
    char storage_[kMax + 2 * kGuard];
    EngineString record_;
};

} // namespace alloc_test
