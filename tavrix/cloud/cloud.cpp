#include "tavrix/cloud/cloud.h"

#include <string.h>

#include "tavrix/engine/debug_output.h"
#include "tavrix/engine/utf8_fit.h"
#include "tavrix/steam/steam_context.h"

namespace {

ISteamRemoteStorage* storage() {
    return steamContext().remoteStorage;
}

// "<export> failed: <name>\n".
void writeNamedFailure(const char* what, const char* name) {
    writeDebugLine(what, " failed: ", name);
}

// The name, cut after its last whole UTF-8 character when it does not fit.
void keepName(char (&kept)[Cloud::kNameBytes], const char* name) {
    const size_t n = utf8Fit(name, strnlen(name, Cloud::kNameBytes), Cloud::kNameBytes);
    memcpy(kept, name, n);
    kept[n] = '\0';
}

// A write Steam can take in one call: its count fits Steam's 32-bit one.
bool countFits(size_t bytes) {
    return bytes <= static_cast<size_t>(INT32_MAX);
}

} // namespace

// The buffers are not cleared: only bytes a read copied in are ever read back.
Cloud::Cloud()
    : writeRequestStatus(kRequestPending), readRequestStatus(kRequestPending), readWaiting(false),
      finishedBytes(0) {
    pendingName[0] = '\0';
    finishedName[0] = '\0';
    readBuffer[0] = '\0';
}

bool Cloud::accountEnabled() const {
    ISteamRemoteStorage* s = storage();
    return s != nullptr && s->IsCloudEnabledForAccount();
}

bool Cloud::appEnabled() const {
    ISteamRemoteStorage* s = storage();
    return s != nullptr && s->IsCloudEnabledForApp();
}

void Cloud::setAppEnabled(bool enabled) const {
    if (ISteamRemoteStorage* s = storage())
        s->SetCloudEnabledForApp(enabled);
}

bool Cloud::write(const char* name, const char* data, size_t bytes) const {
    ISteamRemoteStorage* s = storage();
    if (s == nullptr || !countFits(bytes) ||
        !s->FileWrite(name, data, static_cast<int32_t>(bytes))) {
        writeNamedFailure("fileWrite", name);
        return false;
    }
    return true;
}

uint32_t Cloud::read(const char* name, char* buffer, size_t room, bool& cut) const {
    cut = false;
    ISteamRemoteStorage* s = storage();
    const int32_t size = s != nullptr ? s->GetFileSize(name) : 0;
    const size_t most = kMaxReadBytes;
    const size_t wanted = room < most ? room : most;
    const int32_t ask = static_cast<size_t>(size) < wanted ? size : static_cast<int32_t>(wanted);
    const int32_t got = size > 0 && ask > 0 ? s->FileRead(name, buffer, ask) : 0;
    cut = size > got;
    if (got <= 0 || cut)
        writeNamedFailure("fileRead", name);
    return got > 0 ? static_cast<uint32_t>(got) : 0;
}

bool Cloud::exists(const char* name) const {
    ISteamRemoteStorage* s = storage();
    return s != nullptr && s->FileExists(name);
}

bool Cloud::persisted(const char* name) const {
    ISteamRemoteStorage* s = storage();
    return s != nullptr && s->FilePersisted(name);
}

bool Cloud::remove(const char* name) const {
    ISteamRemoteStorage* s = storage();
    const bool ok = s != nullptr && s->FileDelete(name);
    if (!ok)
        writeNamedFailure("fileDelete", name);
    return ok;
}

bool Cloud::forget(const char* name) const {
    ISteamRemoteStorage* s = storage();
    const bool ok = s != nullptr && s->FileForget(name);
    if (!ok)
        writeNamedFailure("fileForget", name);
    return ok;
}

// Steam holds no empty file, so a size of 0 is a file it does not hold.
bool Cloud::size(const char* name, int32_t& bytes, const char* what) const {
    ISteamRemoteStorage* s = storage();
    bytes = s != nullptr ? s->GetFileSize(name) : 0;
    if (bytes <= 0) {
        writeNamedFailure(what, name);
        return false;
    }
    return true;
}

bool Cloud::timestamp(const char* name, int64_t& unixTime) const {
    ISteamRemoteStorage* s = storage();
    unixTime = s != nullptr ? s->GetFileTimestamp(name) : 0;
    if (unixTime <= 0) {
        writeNamedFailure("getFileTimestamp", name);
        return false;
    }
    return true;
}

int32_t Cloud::count() const {
    ISteamRemoteStorage* s = storage();
    return s != nullptr ? s->GetFileCount() : 0;
}

bool Cloud::quota(uint64_t& total, uint64_t& available) const {
    ISteamRemoteStorage* s = storage();
    total = 0;
    available = 0;
    return s != nullptr && s->GetQuota(&total, &available);
}

bool Cloud::writeAsync(const char* name, const char* data, size_t bytes) {
    writeRequestStatus = kRequestFailed;
    ISteamRemoteStorage* s = storage();
    if (s == nullptr || !countFits(bytes)) {
        writeNamedFailure("fileWriteAsync", name);
        return false;
    }
    const SteamAPICall_t call = s->FileWriteAsync(name, data, static_cast<uint32_t>(bytes));
    writeRequestStatus = armed(call);
    writeCallResult.Set(call, this, &Cloud::handleWriteDone);
    if (call == 0)
        writeNamedFailure("fileWriteAsync", name);
    return call != 0;
}

// The whole file in one read: one too long for the buffer is refused before Steam is asked,
// which leaves an earlier read in flight.
bool Cloud::readAsync(const char* name) {
    readRequestStatus = kRequestFailed;
    ISteamRemoteStorage* s = storage();
    const int32_t size = s != nullptr ? s->GetFileSize(name) : 0;
    if (size <= 0 || static_cast<uint32_t>(size) > kMaxReadBytes) {
        writeNamedFailure("fileReadAsync", name);
        return false;
    }
    const SteamAPICall_t call = s->FileReadAsync(name, 0, static_cast<uint32_t>(size));
    readRequestStatus = armed(call);
    readCallResult.Set(call, this, &Cloud::handleReadDone);
    if (call == 0) {
        writeNamedFailure("fileReadAsync", name);
        return false;
    }
    keepName(pendingName, name);
    return true;
}

void Cloud::failRequestsInFlight() {
    if (writeRequestStatus == kRequestPending && writeCallResult.IsActive())
        writeRequestStatus = kRequestFailed;
    if (readRequestStatus == kRequestPending && readCallResult.IsActive())
        readRequestStatus = kRequestFailed;
}

void Cloud::handleWriteDone(RemoteStorageFileWriteAsyncComplete_t* payload, bool ioFailure) {
    writeRequestStatus =
        ioFailure || payload->result != k_EResultOK ? kRequestFailed : kRequestSucceeded;
}

void Cloud::handleReadDone(RemoteStorageFileReadAsyncComplete_t* payload, bool ioFailure) {
    readRequestStatus = kRequestFailed;
    if (ioFailure || payload->result != k_EResultOK || payload->bytesRead > kMaxReadBytes)
        return;
    ISteamRemoteStorage* s = storage();
    if (s == nullptr ||
        !s->FileReadAsyncComplete(payload->fileReadAsync, readBuffer, payload->bytesRead))
        return;
    readRequestStatus = kRequestSucceeded;
    readWaiting = true;
    finishedBytes = payload->bytesRead;
    readBuffer[finishedBytes] = '\0';
    memcpy(finishedName, pendingName, sizeof(finishedName));
}

const CCallbackBase* Cloud::binding(int index) const {
    switch (index) {
    case 0:
        return writeCallResult.base();
    case 1:
        return readCallResult.base();
    default:
        return nullptr;
    }
}
