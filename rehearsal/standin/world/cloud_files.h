// The player's Steam Cloud files of the game, as the steamsim_* functions configure them and
// the remote-storage interface reads and changes them; never the host's disk.
//
// Guarantees:
// - Names are compared without regard to ASCII case and kept lower-case, as Steam keeps them;
//   a name is 1 to kSimCloudNameBytes - 1 bytes. A file holds 1 byte or more.
// - A file written while the cloud is enabled for both the account and the app is persisted
//   (held in the cloud and counted against the quota); written otherwise, it is held locally
//   only. Forgetting a file keeps it locally, no longer persisted. The quota's available bytes
//   are the total less the persisted files' bytes; a write that would persist more than that
//   fails and changes nothing.
// - The clock: writes stamp the time set (the default 1735689600) plus one second per frame.
// - Fixed tables and arenas, cleared by steamsim_reset; a world beyond them is a limit of the
//   stand-in, reported, never cut silently. Nothing here allocates.
#pragma once

#include <stddef.h>
#include <stdint.h>

enum {
    kSimMaxCloudFiles = 128,
    kSimCloudNameBytes = 260,             // Steam's file names are below 260 bytes
    kSimCloudBytes = 8 * 1024 * 1024,     // the files' bytes in all
    kSimCloudMaxFile = 100 * 1024 * 1024, // Steam's most in one write
};

struct SimCloudFile {
    char name[kSimCloudNameBytes];
    size_t offset; // into the arena
    int32_t bytes;
    int64_t timestamp;
    bool persisted;
};

// Null when the name is null or no file has it.
SimCloudFile* simCloudFind(const char* name);
// Null past the last file.
SimCloudFile* simCloudAt(int index);
int simCloudCount();
const unsigned char* simCloudBytes(const SimCloudFile& file);
// Writes the file as the remote-storage interface does (the switches decide whether it is
// persisted, the quota whether it fits): false, and nothing changed, for an invalid name or
// size, a full quota, or a world beyond the stand-in's tables.
bool simCloudWrite(const char* name, const void* data, int32_t bytes);
bool simCloudDelete(const char* name);
bool simCloudForget(const char* name);
bool simCloudAccountEnabled();
bool simCloudAppEnabled();
void simCloudSetAppEnabled(bool enabled);
uint64_t simCloudQuotaTotal();
uint64_t simCloudQuotaAvailable();

void simResetCloudFiles();
