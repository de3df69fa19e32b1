// The model of the Steam Cloud exports: what each reports and writes, as the plugin's rules
// say. Every export gives its "no service" result before initSteam and its refused result for a
// missing record, and touches no record then; without Steam (after a shutdown) each asks
// nothing and fails as Steam not holding the file would. Sizes, times and quotas are written as
// decimal text; a file's bytes are written as bytes, the first capacity - 1 of them.
#include <string>

#include "tests/model/outcomes.h"
#include "tests/model/plugin_model.h"
#include "tests/model/step_values.h"

namespace model {

namespace {

const uint32_t kMaxReadBytes = 2097151; // the most a read gives: a count the number holds
const uint32_t kNameBytes = 256;        // the plugin keeps a read's file name below this

// Bytes: the first capacity - 1, not cut on a character boundary.
Outcome bytesWritten(int32_t count, const std::string& bytes, uint32_t capacity) {
    Outcome o = result(intToNumber(count));
    o.write = capacity == 0 ? kUntouched : kWritten;
    o.text = bytes.substr(0, static_cast<size_t>(count));
    return o;
}

uint32_t roomIn(uint32_t capacity) {
    return capacity > 0 ? capacity - 1 : 0;
}

bool missing(int32_t inputShape) {
    return inputShape == kInNullRecord || inputShape == kInNullBuffer;
}

} // namespace

std::string PluginModel::cloudText(const Step& s, int record) const {
    const bool on = services_ && steam_.started();
    const CloudFile* f = on && exportOf(s.kind) != nullptr &&
                                 exportOf(s.kind)->takes(script_export::Argument::TextIn)
                             ? steam_.cloudFile(textAt(kCloudFileNames, s.text))
                             : nullptr;
    switch (s.kind) {
    case StepKind::fileRead:
        return f != nullptr ? f->bytes : "";
    case StepKind::getFileSize:
        return f != nullptr ? decimal(f->bytes.size()) : "";
    case StepKind::getFileTimestamp:
        return f != nullptr ? decimal(static_cast<uint64_t>(f->timestamp)) : "";
    case StepKind::getFileName:
        return on ? steam_.cloudFileName(numberToInt(s.numbers[0])) : "";
    case StepKind::getCloudQuota:
        return on ? decimal(record == 0 ? steam_.quotaTotal() : steam_.quotaAvailable()) : "";
    case StepKind::takeFileRead:
        return readWaiting_ ? finishedBytes_ : "";
    default:
        return "";
    }
}

Outcome PluginModel::applyCloud(const Step& s, uint32_t capacity, uint32_t secondCapacity) {
    const ScriptExport* e = exportOf(s.kind);
    if (e == nullptr || e->service != script_export::Service::Cloud)
        return Outcome();
    const bool outputMissing =
        !outputHasBuffer(s.outputShape) ||
        (s.kind == StepKind::getCloudQuota && !outputHasBuffer(s.secondOutputShape));
    const bool inputMissing = e->takes(script_export::Argument::TextIn) &&
                              (missing(s.inputShape) ||
                               (s.kind == StepKind::fileWrite || s.kind == StepKind::fileWriteAsync
                                    ? missing(s.secondInputShape)
                                    : false));
    const bool writes = e->takes(script_export::Argument::TextOut);
    if (!services_ || inputMissing || (writes && outputMissing)) {
        const int32_t none = !services_ ? e->noService : e->refused;
        const int32_t value = none == script_export::kNothing ? 0 : intToNumber(none);
        Outcome o = writes ? untouched(value) : result(value);
        if (s.kind == StepKind::getCloudQuota)
            o.secondWrite = kUntouched;
        return o;
    }
    const bool on = steam_.started();
    const std::string name =
        e->takes(script_export::Argument::TextIn) ? textAt(kCloudFileNames, s.text) : std::string();
    const std::string data = textAt(kCloudData, s.secondText);
    const CloudFile* f = on ? steam_.cloudFile(name) : nullptr;
    switch (s.kind) {
    case StepKind::isCloudEnabledForAccount:
        return result(truth(on && steam_.cloudAccount()));
    case StepKind::isCloudEnabledForApp:
        return result(truth(on && steam_.cloudApp()));
    case StepKind::setCloudEnabledForApp:
        if (on)
            steam_.setCloudApp(s.numbers[0] != 0);
        return result(0);
    case StepKind::fileWrite: {
        const bool ok = on && steam_.cloudWrite(name, data);
        if (!ok)
            failed("fileWrite", name);
        return result(truth(ok));
    }
    case StepKind::fileRead: {
        const std::string bytes = f != nullptr ? f->bytes : "";
        uint32_t most = roomIn(capacity) < kMaxReadBytes ? roomIn(capacity) : kMaxReadBytes;
        const uint32_t got = bytes.size() < most ? static_cast<uint32_t>(bytes.size()) : most;
        if (got == 0 || got < bytes.size())
            failed("fileRead", name);
        return bytesWritten(static_cast<int32_t>(got), bytes, capacity);
    }
    case StepKind::fileExists:
        return result(truth(f != nullptr));
    case StepKind::filePersisted:
        return result(truth(f != nullptr && f->persisted));
    case StepKind::fileDelete:
    case StepKind::fileForget: {
        const bool remove = s.kind == StepKind::fileDelete;
        const bool ok = on && (remove ? steam_.cloudDelete(name) : steam_.cloudForget(name));
        if (!ok)
            failed(remove ? "fileDelete" : "fileForget", name);
        return result(truth(ok));
    }
    case StepKind::getFileSize:
    case StepKind::getFileTimestamp:
        if (f == nullptr) {
            failed(s.kind == StepKind::getFileSize ? "getFileSize" : "getFileTimestamp", name);
            return written(0, "", capacity);
        }
        return written(kTrue, cloudText(s, 0), capacity);
    case StepKind::getFileCount:
        return result(intToNumber(on ? steam_.cloudFileCount() : 0));
    case StepKind::getFileName: {
        const std::string found = cloudText(s, 0);
        return found.empty() ? untouched(kError) : written(kTrue, found, capacity);
    }
    case StepKind::getCloudQuota: {
        Outcome o = written(truth(on), cloudText(s, 0), capacity);
        const Outcome second = written(0, cloudText(s, 1), secondCapacity);
        o.secondWrite = second.write;
        o.secondText = second.text;
        return o;
    }
    case StepKind::fileWriteAsync: {
        writeStatus_ = -1;
        if (!on) {
            failed("fileWriteAsync", name);
            return result(0); // an earlier write stays in flight
        }
        pendingWrite_ = steam_.fileWriteAsync(name, data);
        writeStatus_ = pendingWrite_ != 0 ? 0 : -1;
        if (pendingWrite_ == 0)
            failed("fileWriteAsync", name);
        return result(truth(pendingWrite_ != 0));
    }
    case StepKind::fileReadAsync: {
        readStatus_ = -1;
        if (f == nullptr || f->bytes.size() > kMaxReadBytes) {
            failed("fileReadAsync", name);
            return result(0); // refused before Steam is asked: an earlier read stays in flight
        }
        pendingRead_ = steam_.fileReadAsync(name, 0, static_cast<uint32_t>(f->bytes.size()));
        readStatus_ = pendingRead_ != 0 ? 0 : -1;
        if (pendingRead_ == 0) {
            failed("fileReadAsync", name);
            return result(0);
        }
        pendingName_ = fitText(name, kNameBytes);
        return result(kTrue);
    }
    case StepKind::getFileWriteStatus:
        return result(intToNumber(writeStatus_));
    case StepKind::getFileReadStatus:
        return result(intToNumber(readStatus_));
    case StepKind::takeFileRead: {
        if (!readWaiting_)
            return written(0, "", capacity);
        const uint32_t room = roomIn(capacity);
        const uint32_t n =
            finishedBytes_.size() < room ? static_cast<uint32_t>(finishedBytes_.size()) : room;
        if (n < finishedBytes_.size())
            failed("takeFileRead", finishedName_);
        readWaiting_ = false;
        return bytesWritten(static_cast<int32_t>(n), finishedBytes_, capacity);
    }
    default:
        return Outcome();
    }
}

// Only the newest request of each kind is armed. A read answer's bytes are copied while Steam
// is there to ask; after a shutdown the read fails and its bytes stay with Steam.
void PluginModel::deliverCloud(const Answer& a) {
    if (a.kind == kCloudWriteAnswer) {
        if (a.call != pendingWrite_)
            return;
        pendingWrite_ = 0;
        writeStatus_ = a.ioFailure || a.result != 1 ? -1 : 1;
        return;
    }
    if (a.call != pendingRead_)
        return;
    pendingRead_ = 0;
    readStatus_ = -1;
    std::string bytes;
    if (a.ioFailure || a.result != 1 || a.bytesRead > kMaxReadBytes || !steam_.started() ||
        !steam_.fileReadAsyncComplete(a.call, a.bytesRead, bytes))
        return;
    readStatus_ = 1;
    readWaiting_ = true;
    finishedBytes_ = bytes;
    finishedName_ = pendingName_;
}

} // namespace model
