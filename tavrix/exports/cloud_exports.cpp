// The player's Steam Cloud files: the Cloud service's exports.
//
// Sizes, times and quotas leave as decimal text, since they can leave the number's range; a
// file's bytes go in as a record's text without its NUL and come out as the first bytes that
// fit before the record's NUL, at most Cloud::kMaxReadBytes.
#include <string.h>

#include "tavrix/cloud/cloud.h"
#include "tavrix/engine/debug_output.h"
#include "tavrix/engine/decimal_text.h"
#include "tavrix/exports/exports.h"
#include "tavrix/exports/guard.h"

namespace {

// Decimal text of the value into the record, 1; or "" and 0 when `ok` is false.
EngineNumber writeCount(EngineString* text, bool ok, uint64_t value) {
    char buffer[24];
    char* const end = buffer + sizeof(buffer) - 1;
    const char* digits = ok ? decimalText(value, end) : end;
    engineStringWriteText(text, digits, static_cast<size_t>(end - digits));
    return engineFromBool(ok);
}

// The record's first bytes: as many as it has room for, and its NUL after them.
uint32_t readInto(EngineString* data, const char* bytes, uint32_t length) {
    const size_t room = engineStringRoom(data);
    const size_t n = length < room ? length : room;
    if (n > 0)
        memcpy(data->chars, bytes, n);
    engineStringEndBytes(data, n);
    return static_cast<uint32_t>(n);
}

} // namespace

EngineNumber isCloudEnabledForAccount() {
    return withService<row::isCloudEnabledForAccount>(
        [](Cloud& cloud) { return engineFromBool(cloud.accountEnabled()); });
}

EngineNumber isCloudEnabledForApp() {
    return withService<row::isCloudEnabledForApp>(
        [](Cloud& cloud) { return engineFromBool(cloud.appEnabled()); });
}

EngineNumber setCloudEnabledForApp(EngineNumber enabled) {
    return withService<row::setCloudEnabledForApp>([enabled](Cloud& cloud) {
        cloud.setAppEnabled(enabled != kEngineFalse);
        return kNoResult;
    });
}

EngineNumber fileWrite(EngineString* file, EngineString* data) {
    return withService<row::fileWrite>(file, data, [data](Cloud& cloud, const char* name) {
        const char* text = engineStringText(data);
        return engineFromBool(cloud.write(name, text, strlen(text)));
    });
}

EngineNumber fileRead(EngineString* file, EngineString* data) {
    return withService<row::fileRead>(file, data, [data](Cloud& cloud, const char* name) {
        bool cut = false;
        const uint32_t n = cloud.read(name, data->chars, engineStringRoom(data), cut);
        engineStringEndBytes(data, n);
        return engineFromInt(static_cast<int32_t>(n));
    });
}

EngineNumber fileExists(EngineString* file) {
    return withService<row::fileExists>(
        file, [](Cloud& cloud, const char* name) { return engineFromBool(cloud.exists(name)); });
}

EngineNumber filePersisted(EngineString* file) {
    return withService<row::filePersisted>(
        file, [](Cloud& cloud, const char* name) { return engineFromBool(cloud.persisted(name)); });
}

EngineNumber fileDelete(EngineString* file) {
    return withService<row::fileDelete>(
        file, [](Cloud& cloud, const char* name) { return engineFromBool(cloud.remove(name)); });
}

EngineNumber fileForget(EngineString* file) {
    return withService<row::fileForget>(
        file, [](Cloud& cloud, const char* name) { return engineFromBool(cloud.forget(name)); });
}

EngineNumber getFileSize(EngineString* file, EngineString* text) {
    return withService<row::getFileSize>(file, text, [text](Cloud& cloud, const char* name) {
        int32_t bytes = 0;
        const bool ok = cloud.size(name, bytes, "getFileSize");
        return writeCount(text, ok, static_cast<uint64_t>(bytes));
    });
}

EngineNumber getFileTimestamp(EngineString* file, EngineString* text) {
    return withService<row::getFileTimestamp>(file, text, [text](Cloud& cloud, const char* name) {
        int64_t unixTime = 0;
        const bool ok = cloud.timestamp(name, unixTime);
        return writeCount(text, ok, static_cast<uint64_t>(unixTime));
    });
}

EngineNumber getFileCount() {
    return withService<row::getFileCount>(
        [](Cloud& cloud) { return engineFromInt(cloud.count()); });
}

EngineNumber getFileName(EngineNumber index, EngineString* text) {
    return withService<row::getFileName>(text,
                                         [index, text](Cloud& cloud, const char*) -> EngineNumber {
                                             const char* name = cloud.nameAt(engineToInt(index));
                                             if (name == nullptr)
                                                 return kEngineError;
                                             engineStringWrite(text, name);
                                             return kEngineTrue;
                                         });
}

EngineNumber getCloudQuota(EngineString* total, EngineString* available) {
    return withService<row::getCloudQuota>(
        total, available, [total, available](Cloud& cloud, const char*) {
            uint64_t totalBytes = 0;
            uint64_t availableBytes = 0;
            const bool ok = cloud.quota(totalBytes, availableBytes);
            writeCount(total, ok, totalBytes);
            return writeCount(available, ok, availableBytes);
        });
}

EngineNumber fileWriteAsync(EngineString* file, EngineString* data) {
    return withService<row::fileWriteAsync>(file, data, [data](Cloud& cloud, const char* name) {
        const char* text = engineStringText(data);
        return engineFromBool(cloud.writeAsync(name, text, strlen(text)));
    });
}

EngineNumber fileReadAsync(EngineString* file) {
    return withService<row::fileReadAsync>(
        file, [](Cloud& cloud, const char* name) { return engineFromBool(cloud.readAsync(name)); });
}

EngineNumber getFileWriteStatus() {
    return withService<row::getFileWriteStatus>(
        [](Cloud& cloud) { return engineFromInt(cloud.writeStatus()); });
}

EngineNumber getFileReadStatus() {
    return withService<row::getFileReadStatus>(
        [](Cloud& cloud) { return engineFromInt(cloud.readStatus()); });
}

// A read longer than the record gives what fits and the failure line; either way it is taken.
EngineNumber takeFileRead(EngineString* data) {
    return withService<row::takeFileRead>(data, [data](Cloud& cloud, const char*) -> EngineNumber {
        uint32_t bytes = 0;
        const char* read = cloud.finishedRead(bytes);
        if (read == nullptr) {
            engineStringWrite(data, "");
            return kEngineFalse;
        }
        const uint32_t n = readInto(data, read, bytes);
        if (n < bytes)
            writeDebugLine("takeFileRead", " failed: ", cloud.finishedReadName());
        cloud.takeRead();
        return engineFromInt(static_cast<int32_t>(n));
    });
}

TAVRIX_CHECK_EXPORT_TYPES()
