// The world's Steam Cloud files, the two cloud switches, the quota and the clock, and the
// steamsim_* functions that configure them.
#include "rehearsal/standin/world/cloud_files.h"

#include <string.h>

#include "rehearsal/standin/steamsim.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/log.h"

namespace {

// Bytes that persisted files may take together until steamsim_set_cloud_quota changes it. It is
// larger than the arena, so with the default quota it is the arena that fills first.
const uint64_t kDefaultQuota = 100000000;
const int64_t kDefaultTime = 1735689600;

// The first g_fileCount entries are live, in the order the names were first stored. A pointer into
// the table stays on its file only until a removal, which shifts the later entries down.
SimCloudFile g_files[kSimMaxCloudFiles];
int g_fileCount = 0;
// One arena for the bytes of all files, persisted or not. It has no gaps between calls:
// g_bytesUsed is both the sum of the live files' sizes and the place where the next bytes go.
unsigned char g_bytes[kSimCloudBytes];
size_t g_bytesUsed = 0;
bool g_accountEnabled = true;
bool g_appEnabled = true;
uint64_t g_quota = kDefaultQuota;
int64_t g_clock = kDefaultTime;

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the second name is lowered, so kept must already be lower-case, as store() leaves it. The
// last comparison is true only when both names end together: "save" against "SAVE1" stops at '\0'
// against '1' and differs.
bool sameName(const char* kept, const char* name) {
    for (; *kept != '\0' && *name != '\0'; ++kept, ++name)
        if (*kept != lower(*name))
            return false;
    return *kept == *name;
}

// strnlen stops at the limit, so an unterminated name is not read past it. 259 bytes pass and 260
// fail, which leaves room for the terminator in SimCloudFile::name.
bool validName(const char* name) {
    return name != nullptr && name[0] != '\0' &&
           strnlen(name, kSimCloudNameBytes) < kSimCloudNameBytes;
}

// The exception is matched by address, so it must be null or point into g_files. A write passes
// the file it replaces, whose old bytes should not count against the new ones.
uint64_t persistedBytes(const SimCloudFile* except) {
    uint64_t n = 0;
    for (int i = 0; i < g_fileCount; ++i)
        if (g_files[i].persisted && &g_files[i] != except)
            n += static_cast<uint64_t>(g_files[i].bytes);
    return n;
}

// Moves the files' bytes together, in the order they were stored, leaving one file out.
void compact(const SimCloudFile* leaving) {
    // Each pass picks the file with the lowest offset not yet placed. The table's order won't do,
    // because a rewritten file keeps its slot while its bytes go to the end. With A at 0 (10
    // bytes), B at 10 (5) and C at 15, leaving A out moves B to 0 and C to 5.
    size_t used = 0;
    for (;;) {
        SimCloudFile* next = nullptr;
        for (int i = 0; i < g_fileCount; ++i) {
            SimCloudFile& f = g_files[i];
            // A placed file ends up with an offset below used, so it is not picked again. That
            // holds only because every file has at least one byte; an empty one would be picked
            // forever.
            if (&f != leaving && f.offset >= used && (next == nullptr || f.offset < next->offset))
                next = &f;
        }
        if (next == nullptr)
            break;
        // Source and destination overlap when a file is longer than the gap it moves down by,
        // hence memmove. Going in offset order means no bytes still to be moved are overwritten.
        memmove(&g_bytes[used], &g_bytes[next->offset], static_cast<size_t>(next->bytes));
        next->offset = used;
        used += static_cast<size_t>(next->bytes);
    }
    g_bytesUsed = used;
}

// The files after it move up one: the others keep their order.
void removeFile(SimCloudFile* file) {
    // The bytes go first: once the table has shifted, this pointer names the next file's entry.
    compact(file);
    const int at = static_cast<int>(file - g_files);
    memmove(&g_files[at], &g_files[at + 1],
            static_cast<size_t>(g_fileCount - at - 1) * sizeof(SimCloudFile));
    --g_fileCount;
}

// Stores the bytes as the file's, made when new; false when the tables cannot hold them.
bool store(const char* name, const void* data, int32_t bytes, int64_t timestamp, bool persisted) {
    // Both limits are checked before anything is touched, so a false return leaves the tables as
    // they were. Callers must already have checked that the name is valid, the data not null and
    // the size above zero.
    SimCloudFile* file = simCloudFind(name);
    if (file == nullptr && g_fileCount == kSimMaxCloudFiles) {
        simLimit("more than %d cloud files", kSimMaxCloudFiles);
        return false;
    }
    const size_t n = static_cast<size_t>(bytes);
    const size_t kept = file != nullptr ? static_cast<size_t>(file->bytes) : 0;
    // A replaced file's old bytes are given back before the new ones are counted. They are part of
    // g_bytesUsed, so the unsigned subtraction can't wrap: with 100 used, 40 of them the file's
    // own, a new size of 50 needs 110.
    if (g_bytesUsed - kept + n > sizeof(g_bytes)) {
        simLimit("more than %d bytes of cloud files", kSimCloudBytes);
        return false;
    }
    if (file != nullptr) {
        // This closes the gap of the old bytes and lowers g_bytesUsed, so the new bytes are
        // appended at the end even when the size is unchanged. The entry's offset is stale until
        // it is set below.
        compact(file);
    } else {
        file = &g_files[g_fileCount++];
        size_t i = 0;
        for (; name[i] != '\0'; ++i)
            file->name[i] = lower(name[i]);
        file->name[i] = '\0';
    }
    memmove(&g_bytes[g_bytesUsed], data, n);
    file->offset = g_bytesUsed;
    file->bytes = bytes;
    file->timestamp = timestamp;
    file->persisted = persisted;
    g_bytesUsed += n;
    return true;
}

} // namespace

SimCloudFile* simCloudFind(const char* name) {
    if (name == nullptr)
        return nullptr;
    for (int i = 0; i < g_fileCount; ++i)
        if (sameName(g_files[i].name, name))
            return &g_files[i];
    return nullptr;
}

SimCloudFile* simCloudAt(int index) {
    return index >= 0 && index < g_fileCount ? &g_files[index] : nullptr;
}

int simCloudCount() {
    return g_fileCount;
}

// The pointer is good until the next write, delete or reset, since compacting can move any file's
// bytes.
const unsigned char* simCloudBytes(const SimCloudFile& file) {
    return &g_bytes[file.offset];
}

bool simCloudWrite(const char* name, const void* data, int32_t bytes) {
    // The size limit here is that of one Steam write and is above the arena's size. A 9 MB write
    // therefore passes this line, and if the quota allows it, fails in store(), where it is
    // reported as a limit.
    if (!validName(name) || data == nullptr || bytes <= 0 || bytes > kSimCloudMaxFile)
        return false;
    // Both switches must be on. With either off the quota isn't consulted, and rewriting a
    // persisted file makes it local only.
    const bool persist = g_accountEnabled && g_appEnabled;
    const SimCloudFile* old = simCloudFind(name);
    // With a quota of 100 and one persisted file of 60 bytes, rewriting that file with 90 fits (0
    // + 90), while adding a second file of 50 does not (60 + 50).
    if (persist && persistedBytes(old) + static_cast<uint64_t>(bytes) > g_quota)
        return false;
    return store(name, data, bytes, g_clock + simFrame(), persist);
}

bool simCloudDelete(const char* name) {
    SimCloudFile* file = simCloudFind(name);
    if (file != nullptr)
        removeFile(file);
    return file != nullptr;
}

// The bytes stay in the arena and the file can still be found; only its share of the quota is
// freed. Forgetting a file that is already local also returns true.
bool simCloudForget(const char* name) {
    SimCloudFile* file = simCloudFind(name);
    if (file != nullptr)
        file->persisted = false;
    return file != nullptr;
}

bool simCloudAccountEnabled() {
    return g_accountEnabled;
}

bool simCloudAppEnabled() {
    return g_appEnabled;
}

void simCloudSetAppEnabled(bool enabled) {
    g_appEnabled = enabled;
}

uint64_t simCloudQuotaTotal() {
    return g_quota;
}

uint64_t simCloudQuotaAvailable() {
    const uint64_t used = persistedBytes(nullptr);
    // The quota can be set below what is already persisted, and files added through the control
    // API skip the quota check. The comparison then gives 0 instead of an unsigned wrap: 300 used
    // of 200 is 0 available.
    return used < g_quota ? g_quota - used : 0;
}

// Zeroing the two counts is enough to drop all files; old entries and bytes stay in memory but are
// out of reach and get overwritten.
void simResetCloudFiles() {
    g_fileCount = 0;
    g_bytesUsed = 0;
    g_accountEnabled = true;
    g_appEnabled = true;
    g_quota = kDefaultQuota;
    g_clock = kDefaultTime;
}

// ---- control API ----

void STEAMSIM_API steamsim_add_cloud_file(const char* name, const void* data, int bytes,
                                          int64_t timestamp, int persisted) {
    // A test's own file goes straight to store(): the switches, the quota and the clock play no
    // part, and the given timestamp and persisted flag are kept as they are. Invalid arguments are
    // ignored without a report, while a full table or arena is reported through simLimit().
    if (validName(name) && data != nullptr && bytes > 0)
        store(name, data, bytes, timestamp, persisted != 0);
}

void STEAMSIM_API steamsim_set_cloud_quota(uint64_t totalBytes) {
    g_quota = totalBytes;
}

// Files already stored keep their persisted flag; the switches matter only to later writes.
void STEAMSIM_API steamsim_set_cloud_enabled(int account, int app) {
    g_accountEnabled = account != 0;
    g_appEnabled = app != 0;
}

// Later writes still add the frame number to this time, and files already stored keep their
// stamps.
void STEAMSIM_API steamsim_set_cloud_time(int64_t unixTime) {
    g_clock = unixTime;
}

// Returns the file's full size even when fewer bytes were copied, so a caller can pass a null
// buffer to learn the size first. For a file of 10 bytes and a max of 4, it copies 4 and returns
// 10. A missing file gives -1.
int STEAMSIM_API steamsim_cloud_file(const char* name, void* out, int max) {
    const SimCloudFile* file = simCloudFind(name);
    if (file == nullptr)
        return -1;
    if (out != nullptr && max > 0)
        memcpy(out, simCloudBytes(*file),
               static_cast<size_t>(max < file->bytes ? max : file->bytes));
    return file->bytes;
}

int STEAMSIM_API steamsim_cloud_app_enabled(void) {
    return g_appEnabled ? 1 : 0;
}

int STEAMSIM_API steamsim_cloud_account_enabled(void) {
    return g_accountEnabled ? 1 : 0;
}
