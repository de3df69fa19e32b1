// The model's picture of Steam Cloud as the stand-in's remote storage serves it.
#include "rehearsal/standin/steamsim.h"
#include "tests/model/steam_model.h"

namespace model {

namespace {

const int64_t kCloudClock = 1735689600; // the stand-in's clock until set
const size_t kNameBytes = 260;          // Steam's names are below 260 bytes
const size_t kMostBytes = 100 * 1024 * 1024;
const size_t kKeptReads = 4;

// Folds only A to Z, independent of locale; other bytes, such as those of UTF-8 letters, stay as
// they are.
std::string lower(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool validName(const std::string& name) {
    return !name.empty() && name.size() < kNameBytes;
}

} // namespace

// The pointer goes into files_, so adding or erasing a file invalidates it. Callers subtract
// files_.data() from it to get the index.
const CloudFile* SteamModel::cloudFile(const std::string& name) const {
    const std::string key = lower(name);
    for (const CloudFile& f : files_)
        if (f.name == key)
            return &f;
    return nullptr;
}

uint64_t SteamModel::quotaAvailable() const {
    uint64_t used = 0;
    for (const CloudFile& f : files_)
        used += f.persisted ? f.bytes.size() : 0;
    // Compared before subtracting, since the unsigned difference would wrap if the files held more
    // than the quota.
    return used < quota_ ? quota_ - used : 0;
}

bool SteamModel::cloudWrite(const std::string& name, const std::string& data) {
    if (!validName(name) || data.empty() || data.size() > kMostBytes)
        return false;
    const bool persist = cloudAccount_ && cloudApp_;
    const CloudFile* old = cloudFile(name);
    if (persist) {
        uint64_t used = 0;
        // The file being replaced is left out, as its bytes make way for the new ones. With a
        // quota of 100 and files of 60 and 30 bytes, rewriting the first with 70 gives 30 + 70 =
        // 100 and fits; 71 is refused and the old file stays untouched.
        for (const CloudFile& f : files_)
            used += f.persisted && &f != old ? f.bytes.size() : 0;
        if (used + data.size() > quota_)
            return false;
    }
    // The name is stored lower-case because cloudFile compares against a lower-case key. Two
    // writes in one frame get the same timestamp, and a write with a switch off also turns a
    // persisted file into one that is not.
    const CloudFile written{lower(name), data, kCloudClock + frame_, persist};
    // Replacing in place keeps the file's index for cloudFileName; a new file goes last.
    if (old != nullptr)
        files_[static_cast<size_t>(old - files_.data())] = written;
    else
        files_.push_back(written);
    return true;
}

bool SteamModel::cloudDelete(const std::string& name) {
    const CloudFile* f = cloudFile(name);
    if (f == nullptr)
        return false;
    // Later files move down one index, so a loop deleting by index must allow for that.
    files_.erase(files_.begin() + (f - files_.data()));
    return true;
}

bool SteamModel::cloudForget(const std::string& name) {
    const CloudFile* f = cloudFile(name);
    if (f == nullptr)
        return false;
    // The bytes stay readable, but the file no longer counts against the quota.
    files_[static_cast<size_t>(f - files_.data())].persisted = false;
    return true;
}

std::string SteamModel::cloudFileName(int index) const {
    return index >= 0 && index < cloudFileCount() ? files_[static_cast<size_t>(index)].name : "";
}

// Refused at once for an empty name or no data; otherwise the write meets its fault and, but
// for no-answer and not-found, is made now.
uint64_t SteamModel::fileWriteAsync(const std::string& name, const std::string& data) {
    // A name that is too long is not refused here: it gets a call, and cloudWrite then fails it
    // with result 2.
    if (name.empty() || data.empty() || data.size() > kMostBytes) {
        ++sent_[kSentFileWriteAsync];
        return 0;
    }
    uint64_t call;
    Answer a;
    if (!startRequest(STEAMSIM_CLOUD_WRITE, kSentFileWriteAsync, kCloudWriteAnswer, call, a, true))
        return call;
    // The fault is tested first so that not-found skips cloudWrite and leaves the files unchanged.
    a.result =
        faults_[STEAMSIM_CLOUD_WRITE] != STEAMSIM_FAULT_NOT_FOUND && cloudWrite(name, data) ? 1 : 2;
    queue(a, delays_[STEAMSIM_CLOUD_WRITE]);
    return call;
}

// Refused at once for a file not held or an offset past its end; a successful answer's bytes
// are kept, the oldest of more than four dropped.
uint64_t SteamModel::fileReadAsync(const std::string& name, uint32_t offset, uint32_t count) {
    const CloudFile* f = cloudFile(name);
    // An offset equal to the size passes and reads 0 bytes. The check also keeps the subtraction
    // below from wrapping.
    if (f == nullptr || offset > f->bytes.size()) {
        ++sent_[kSentFileReadAsync];
        return 0;
    }
    const uint32_t left = static_cast<uint32_t>(f->bytes.size()) - offset;
    // Cuts the count to what is left: a 10-byte file read from offset 8 with count 5 gives 2
    // bytes.
    const uint32_t n = count < left ? count : left;
    uint64_t call;
    Answer a;
    if (!startRequest(STEAMSIM_CLOUD_READ, kSentFileReadAsync, kCloudReadAnswer, call, a, true))
        return call;
    const int fault = faults_[STEAMSIM_CLOUD_READ];
    a.result = fault == STEAMSIM_FAULT_NOT_FOUND ? 2 : 1;
    a.bytesRead = n;
    if (fault == STEAMSIM_FAULT_NONE) {
        // Dropping the front entry before adding keeps the list at four, oldest first. The bytes
        // are copied now, so a later write or delete of the file does not change what this read
        // returns.
        if (keptReads_.size() == kKeptReads)
            keptReads_.erase(keptReads_.begin());
        keptReads_.push_back(std::make_pair(call, f->bytes.substr(offset, n)));
    }
    queue(a, delays_[STEAMSIM_CLOUD_READ]);
    return call;
}

bool SteamModel::fileReadAsyncComplete(uint64_t call, uint32_t room, std::string& bytes) {
    for (size_t i = 0; i < keptReads_.size(); ++i) {
        if (keptReads_[i].first != call)
            continue;
        // Too little room leaves the bytes kept, so the caller can try again: 5 bytes fail with
        // room 4 and succeed with room 5. Success removes them, so completing the same call twice
        // fails.
        if (room < keptReads_[i].second.size())
            return false;
        bytes = keptReads_[i].second;
        keptReads_.erase(keptReads_.begin() + static_cast<long>(i));
        return true;
    }
    return false;
}

} // namespace model
