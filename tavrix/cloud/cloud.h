// Cloud: the player's Steam Cloud files of this game, Steam's two cloud switches and the quota,
// and one asynchronous write and one asynchronous read at a time.
//
// Every synchronous call asks Steam's remote-storage interface at once; without it (Steam not
// started) each gives its failure result. Names are passed to Steam as given (Steam keeps
// them lower-case). A failing call of an export with a file name writes that export's failure
// line, "<export> failed: <name>\n"; a false FileExists or FilePersisted is an answer, not a
// failure. A read gives at most kMaxReadBytes, the most a script's number can count exactly.
//
// The asynchronous write and read each arm one call result holding only the newest request of
// its kind, with a status a script can read: 0 while none was made or the newest is under
// way, 1 when the newest succeeded, -1 when it failed (I/O failure, unsuccessful answer, call
// handle 0, no such file, a file too long to read at once, no interface to ask, or a shutdown
// while it was under way). Steam
// copies the data of an asynchronous write when it is sent. A successful read answer copies
// the file's bytes into the service's own buffer, allocated with the service; they wait there,
// replaced by the next successful read, until taken once. Construction calls nothing in Steam.
#pragma once

#include <stddef.h>

#include "tavrix/service/request_status.h"
#include "tavrix/steam/steam_callback.h"
#include "tavrix/steam/steam_context.h"

class Cloud {
  public:
    enum : uint32_t { kMaxReadBytes = 2097151, kNameBytes = 256 };

    Cloud();

    bool accountEnabled() const;
    bool appEnabled() const;
    void setAppEnabled(bool enabled) const;

    // All `bytes` bytes of data stored as the file, or false (Steam refuses 0 bytes).
    bool write(const char* name, const char* data, size_t bytes) const;
    // The file's first bytes, at most `room`, into `buffer`: how many were read, 0 for a file
    // Steam does not hold. `cut` tells that the file is longer than what was read, which
    // writes the failure line too.
    uint32_t read(const char* name, char* buffer, size_t room, bool& cut) const;
    bool exists(const char* name) const;
    bool persisted(const char* name) const;
    bool remove(const char* name) const;
    bool forget(const char* name) const;
    // False, with the failure line, for a file Steam does not hold.
    bool size(const char* name, int32_t& bytes, const char* what) const;
    bool timestamp(const char* name, int64_t& unixTime) const;
    int32_t count() const;
    // Null past the last file or without Steam. Inline: a list screen reads it once a frame.
    const char* nameAt(int32_t index) const {
        ISteamRemoteStorage* s = steamContext().remoteStorage;
        if (s == nullptr || index < 0)
            return nullptr;
        int32_t bytes = 0;
        const char* name = s->GetFileNameAndSize(index, &bytes);
        return name != nullptr && name[0] != '\0' ? name : nullptr;
    }
    bool quota(uint64_t& total, uint64_t& available) const;

    bool writeAsync(const char* name, const char* data, size_t bytes);
    RequestStatus writeStatus() const { return writeRequestStatus; }
    bool readAsync(const char* name);
    RequestStatus readStatus() const { return readRequestStatus; }
    // A status still under way becomes -1 (Steam is about to drop the request).
    void failRequestsInFlight();
    // The bytes of the newest successful read not yet taken, and its file's name; null when
    // none waits. takeRead forgets them.
    const char* finishedRead(uint32_t& bytes) const {
        bytes = finishedBytes;
        return readWaiting ? readBuffer : nullptr;
    }
    const char* finishedReadName() const { return finishedName; }
    void takeRead() { readWaiting = false; }

    void handleWriteDone(RemoteStorageFileWriteAsyncComplete_t* payload, bool ioFailure);
    void handleReadDone(RemoteStorageFileReadAsyncComplete_t* payload, bool ioFailure);

    const CCallbackBase* binding(int index) const;

  private:
    CCallResult<Cloud, RemoteStorageFileWriteAsyncComplete_t> writeCallResult;
    CCallResult<Cloud, RemoteStorageFileReadAsyncComplete_t> readCallResult;
    RequestStatus writeRequestStatus;
    RequestStatus readRequestStatus;
    bool readWaiting;
    uint32_t finishedBytes;
    char pendingName[kNameBytes];  // the file of the read under way
    char finishedName[kNameBytes]; // the file of the bytes waiting
    char readBuffer[kMaxReadBytes + 1];
};
