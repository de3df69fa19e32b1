// ISteamRemoteStorage: the player's cloud files (cloud_files.h) as the remote-storage
// interface serves them.
//
// Guarantees:
// - The synchronous methods answer from the files at once: FileWrite is true only when every
//   byte was stored (0 bytes or more than 100 MiB are refused); FileRead copies at most the
//   count asked for and returns how many, 0 for a file not held; GetFileSize and
//   GetFileTimestamp give 0 for a file not held; GetFileNameAndSize gives "" and size 0 past
//   the last file. GetQuota writes 64-bit counts.
// - FileWriteAsync answers 1331 {result}; the write is made at request time. Refused with
//   handle 0: an invalid name or size, and the call-zero fault. Its fault kind
//   STEAMSIM_CLOUD_WRITE: no-answer makes no write and answers nothing, not-found makes none
//   and answers result 2, io-failure makes it and flags the answer; a full quota answers 2.
// - FileReadAsync answers 1332 {handle, result, offset, bytes readable}, 24 bytes; handle 0
//   for a file not held, an offset past its end, or the call-zero fault. The bytes are taken at
//   request time and kept until FileReadAsyncComplete copies them: it is false for a handle
//   without kept bytes or a buffer smaller than they are, and forgets them once copied. Its
//   fault kind STEAMSIM_CLOUD_READ: no-answer keeps nothing and answers nothing, not-found
//   answers result 2, io-failure flags the answer; a failed answer keeps nothing.
// - Nothing here allocates.
#include <inttypes.h>
#include <string.h>

#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/cloud_files.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/world.h"

namespace {

// The two answers' records as the stand-in pictures them (Win32 pack 8 in every build).
struct SimWriteDone {
    int32_t result;
};
struct SimReadDone {
    uint64_t read;
    int32_t result;
    uint32_t offset;
    uint32_t bytes;
    uint32_t tail;
};
static_assert(sizeof(SimWriteDone) == 4, "1331 is 4 bytes");
static_assert(sizeof(SimReadDone) == 24, "1332 is 24 bytes");
const int kWriteDoneId = 1331;
const int kReadDoneId = 1332;

// Room for the largest read the plugin makes (2,097,151 bytes: a count its number holds).
enum { kMaxReads = 4, kReadBytes = 2 * 1024 * 1024 };

// A read answered with success, whose bytes wait for FileReadAsyncComplete.
struct KeptRead {
    uint64_t call; // 0: the slot is free
    uint32_t bytes;
    unsigned char data[kReadBytes];
};
KeptRead g_reads[kMaxReads];

const char* boolText(bool value) {
    return value ? "true" : "false";
}

const char* shown(const char* text) {
    return text != nullptr ? text : "(null)";
}

KeptRead* keptRead(uint64_t call) {
    for (KeptRead& r : g_reads)
        if (r.call != 0 && r.call == call)
            return &r;
    return nullptr;
}

// A free slot, or the oldest one's: a read nobody completes is dropped for a newer one.
KeptRead* freeRead() {
    KeptRead* oldest = &g_reads[0];
    for (KeptRead& r : g_reads) {
        if (r.call == 0)
            return &r;
        if (r.call < oldest->call)
            oldest = &r;
    }
    simLogLine("drop the read of call %" PRIu64 " (never completed)", oldest->call);
    return oldest;
}

// A call and its answer as the kind's fault says; `effect` runs unless no-answer or not-found.
template <typename Answer, typename Effect>
uint64_t answerCloud(int kind, int callbackId, Answer answer, Effect effect) {
    const int fault = simFault(kind);
    if (fault == STEAMSIM_FAULT_CALL_ZERO)
        return 0;
    const uint64_t call = simIssueCall();
    if (fault == STEAMSIM_FAULT_NO_ANSWER)
        return call;
    if (fault != STEAMSIM_FAULT_NOT_FOUND && !effect(call, answer))
        answer.result = 2;
    if (fault == STEAMSIM_FAULT_NOT_FOUND)
        answer.result = 2;
    simQueueCallResult(call, call, callbackId, &answer, sizeof(answer),
                       fault == STEAMSIM_FAULT_IO_FAILURE, false, simDelay(kind));
    return call;
}

} // namespace

namespace sim_remote_storage014 {

bool SIM_SLOT FileWrite(SimSelf, const char* name, const void* data, int32_t bytes) {
    simCount(SIM_FileWrite);
    const bool ok = simCloudWrite(name, data, bytes);
    simCallLine(SIM_FileWrite, true, "FileWrite(\"%s\", %d bytes) -> %s", shown(name),
                static_cast<int>(bytes), boolText(ok));
    return ok;
}

int32_t SIM_SLOT FileRead(SimSelf, const char* name, void* data, int32_t bytesToRead) {
    simCount(SIM_FileRead);
    const SimCloudFile* file = simCloudFind(name);
    int32_t n = 0;
    if (file != nullptr && data != nullptr && bytesToRead > 0) {
        n = bytesToRead < file->bytes ? bytesToRead : file->bytes;
        memcpy(data, simCloudBytes(*file), static_cast<size_t>(n));
    }
    simCallLine(SIM_FileRead, true, "FileRead(\"%s\", %d) -> %d", shown(name),
                static_cast<int>(bytesToRead), static_cast<int>(n));
    return n;
}

uint64_t SIM_SLOT FileWriteAsync(SimSelf, const char* name, const void* data, uint32_t bytes) {
    simCount(SIM_FileWriteAsync);
    uint64_t call = 0;
    if (name != nullptr && name[0] != '\0' && data != nullptr && bytes > 0 &&
        bytes <= kSimCloudMaxFile)
        call = answerCloud(STEAMSIM_CLOUD_WRITE, kWriteDoneId, SimWriteDone{1},
                           [&](uint64_t, SimWriteDone&) {
                               return simCloudWrite(name, data, static_cast<int32_t>(bytes));
                           });
    simCallLine(SIM_FileWriteAsync, true, "FileWriteAsync(\"%s\", %u bytes) -> call %" PRIu64,
                shown(name), bytes, call);
    simSetLastHandle(SIM_FileWriteAsync, call);
    return call;
}

uint64_t SIM_SLOT FileReadAsync(SimSelf, const char* name, uint32_t offset, uint32_t bytesToRead) {
    simCount(SIM_FileReadAsync);
    const SimCloudFile* file = simCloudFind(name);
    uint64_t call = 0;
    if (file != nullptr && offset <= static_cast<uint32_t>(file->bytes)) {
        const uint32_t left = static_cast<uint32_t>(file->bytes) - offset;
        const uint32_t n = bytesToRead < left ? bytesToRead : left;
        if (n > kReadBytes)
            simLimit("an asynchronous read of %u bytes, more than %d", n, kReadBytes);
        else
            call = answerCloud(STEAMSIM_CLOUD_READ, kReadDoneId, SimReadDone{0, 1, offset, n, 0},
                               [&](uint64_t issued, SimReadDone& answer) {
                                   answer.read = issued;
                                   if (simFault(STEAMSIM_CLOUD_READ) == STEAMSIM_FAULT_IO_FAILURE)
                                       return true;
                                   KeptRead* kept = freeRead();
                                   kept->call = issued;
                                   kept->bytes = n;
                                   memcpy(kept->data, simCloudBytes(*file) + offset, n);
                                   return true;
                               });
    }
    simCallLine(SIM_FileReadAsync, true, "FileReadAsync(\"%s\", %u, %u) -> call %" PRIu64,
                shown(name), offset, bytesToRead, call);
    simSetLastHandle(SIM_FileReadAsync, call);
    return call;
}

bool SIM_SLOT FileReadAsyncComplete(SimSelf, uint64_t read, void* buffer, uint32_t bytesToRead) {
    simCount(SIM_FileReadAsyncComplete);
    KeptRead* kept = keptRead(read);
    const bool ok = kept != nullptr && buffer != nullptr && bytesToRead >= kept->bytes;
    if (ok) {
        memcpy(buffer, kept->data, kept->bytes);
        kept->call = 0;
    }
    simCallLine(SIM_FileReadAsyncComplete, true,
                "FileReadAsyncComplete(call %" PRIu64 ", %u) -> %s", read, bytesToRead,
                boolText(ok));
    return ok;
}

bool SIM_SLOT FileForget(SimSelf, const char* name) {
    simCount(SIM_FileForget);
    const bool ok = simCloudForget(name);
    simCallLine(SIM_FileForget, true, "FileForget(\"%s\") -> %s", shown(name), boolText(ok));
    return ok;
}

bool SIM_SLOT FileDelete(SimSelf, const char* name) {
    simCount(SIM_FileDelete);
    const bool ok = simCloudDelete(name);
    simCallLine(SIM_FileDelete, true, "FileDelete(\"%s\") -> %s", shown(name), boolText(ok));
    return ok;
}

bool SIM_SLOT FileExists(SimSelf, const char* name) {
    simCount(SIM_FileExists);
    const bool ok = simCloudFind(name) != nullptr;
    simCallLine(SIM_FileExists, true, "FileExists(\"%s\") -> %s", shown(name), boolText(ok));
    return ok;
}

bool SIM_SLOT FilePersisted(SimSelf, const char* name) {
    simCount(SIM_FilePersisted);
    const SimCloudFile* file = simCloudFind(name);
    const bool ok = file != nullptr && file->persisted;
    simCallLine(SIM_FilePersisted, true, "FilePersisted(\"%s\") -> %s", shown(name), boolText(ok));
    return ok;
}

int32_t SIM_SLOT GetFileSize(SimSelf, const char* name) {
    simCount(SIM_GetFileSize);
    const SimCloudFile* file = simCloudFind(name);
    const int32_t n = file != nullptr ? file->bytes : 0;
    simCallLine(SIM_GetFileSize, true, "GetFileSize(\"%s\") -> %d", shown(name),
                static_cast<int>(n));
    return n;
}

int64_t SIM_SLOT GetFileTimestamp(SimSelf, const char* name) {
    simCount(SIM_GetFileTimestamp);
    const SimCloudFile* file = simCloudFind(name);
    const int64_t t = file != nullptr ? file->timestamp : 0;
    simCallLine(SIM_GetFileTimestamp, true, "GetFileTimestamp(\"%s\") -> %" PRId64, shown(name), t);
    return t;
}

int32_t SIM_SLOT GetFileCount(SimSelf) {
    simCount(SIM_GetFileCount);
    const int32_t n = simCloudCount();
    simCallLine(SIM_GetFileCount, true, "GetFileCount() -> %d", static_cast<int>(n));
    return n;
}

const char* SIM_SLOT GetFileNameAndSize(SimSelf, int32_t index, int32_t* bytes) {
    simCount(SIM_GetFileNameAndSize);
    const SimCloudFile* file = simCloudAt(index);
    const char* name = file != nullptr ? file->name : "";
    if (bytes != nullptr)
        *bytes = file != nullptr ? file->bytes : 0;
    simCallLine(SIM_GetFileNameAndSize, true, "GetFileNameAndSize(%d) -> \"%s\"",
                static_cast<int>(index), name);
    return name;
}

bool SIM_SLOT GetQuota(SimSelf, uint64_t* totalBytes, uint64_t* availableBytes) {
    simCount(SIM_GetQuota);
    const bool ok = totalBytes != nullptr && availableBytes != nullptr;
    if (ok) {
        *totalBytes = simCloudQuotaTotal();
        *availableBytes = simCloudQuotaAvailable();
    }
    simCallLine(SIM_GetQuota, true, "GetQuota() -> %s (%" PRIu64 ", %" PRIu64 ")", boolText(ok),
                simCloudQuotaTotal(), simCloudQuotaAvailable());
    return ok;
}

bool SIM_SLOT IsCloudEnabledForAccount(SimSelf) {
    simCount(SIM_IsCloudEnabledForAccount);
    const bool on = simCloudAccountEnabled();
    simCallLine(SIM_IsCloudEnabledForAccount, true, "IsCloudEnabledForAccount() -> %s",
                boolText(on));
    return on;
}

bool SIM_SLOT IsCloudEnabledForApp(SimSelf) {
    simCount(SIM_IsCloudEnabledForApp);
    const bool on = simCloudAppEnabled();
    simCallLine(SIM_IsCloudEnabledForApp, true, "IsCloudEnabledForApp() -> %s", boolText(on));
    return on;
}

void SIM_SLOT SetCloudEnabledForApp(SimSelf, bool enabled) {
    simCount(SIM_SetCloudEnabledForApp);
    simCloudSetAppEnabled(enabled);
    simCallLine(SIM_SetCloudEnabledForApp, true, "SetCloudEnabledForApp(%s)", boolText(enabled));
}

} // namespace sim_remote_storage014

void simResetRemoteStorage() {
    for (KeptRead& r : g_reads)
        r.call = 0;
    simResetCloudFiles();
}
