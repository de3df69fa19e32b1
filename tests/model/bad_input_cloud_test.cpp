// Bad input at the cloud exports: a file's bytes and the decimal texts under every capacity
// around their lengths and at 0 and below, names at Steam's limit and far past it, in another
// case, and file indexes across the whole raw range. Each call must give its documented result,
// write nothing outside its buffer, and leave the state where the model says.
#include <gtest/gtest.h>
#include <limits.h>

#include <string>
#include <vector>

#include "rehearsal/loader/debug_capture.h"
#include "rehearsal/standin/steamsim.h"
#include "tavrix/exports/exports.h"
#include "tests/model/records.h"
#include "tests/model/sequence_check.h"
#include "tests/model/step_values.h"
#include "tests/support/engine_values.h"

namespace {

using model::makeStep;
using model::Step;
using model::StepKind;

const int kSave = 0;      // "save.txt"
const int kNotes = 3;     // "notes.txt": a world file stamped past 2^32 seconds
const int kMultiByte = 2; // "Käse €": cuts inside a character are bytes, not characters
const char kSaveName[] = "save.txt";

class CloudBadInput : public ::testing::Test {
  protected:
    void play(const Step& s) { ASSERT_EQ(lock.play(s), "") << model::describe(s); }
    void agree(const std::string& what) { EXPECT_EQ(lock.compareState(), "") << what; }
    // Steam started and "save.txt" holding the multi-byte data.
    void start() {
        play(makeStep(StepKind::initSteam));
        play(makeStep(StepKind::runSteamCallbacks));
        play(makeStep(StepKind::fileWrite, kSave, model::kInExactFit, kMultiByte,
                      model::kInExactFit));
    }
    // Direct calls wrote lines the model did not see: each test checks its own.
    std::vector<std::string> takeLines() {
        (void)lock.plugin().takeDebugLines();
        return debug_capture::take();
    }

    model::Lockstep lock;
};

// fileRead and takeFileRead give the first capacity - 1 bytes, even inside a character, and
// the failure line whenever they give fewer bytes than the file has.
TEST_F(CloudBadInput, FileBytesUnderEveryCapacity) {
    start();
    const std::string bytes = model::textAt(model::kCloudData, kMultiByte);
    for (int reader = 0; reader < 2; ++reader) {
        for (int32_t capacity = -2; capacity <= static_cast<int32_t>(bytes.size()) + 2;
             ++capacity) {
            const std::string at = std::to_string(reader) + " " + std::to_string(capacity);
            model::InputRecord name(kSaveName, model::kInExactFit);
            model::OutputRecord record(model::OutputRecord::kBuffer, capacity);
            int32_t result = 0;
            if (reader == 0) {
                result = fileRead(name.get(), record.get());
            } else {
                ASSERT_EQ(fileReadAsync(name.get()), kEngineTrue) << at;
                runSteamCallbacks();
                ASSERT_EQ(getFileReadStatus(), kEngineTrue) << at;
                result = takeFileRead(record.get());
            }
            const size_t room = capacity > 0 ? static_cast<size_t>(capacity) - 1 : 0;
            const size_t n = room < bytes.size() ? room : bytes.size();
            EXPECT_EQ(result, static_cast<int32_t>(n * 1024)) << at;
            EXPECT_TRUE(record.guardsIntact()) << at;
            if (capacity <= 0) {
                EXPECT_TRUE(record.untouched()) << at;
            } else {
                ASSERT_TRUE(record.terminated()) << at;
                EXPECT_EQ(record.text(), bytes.substr(0, n)) << at;
            }
            const std::vector<std::string> lines = takeLines();
            const std::string what = reader == 0 ? "fileRead" : "takeFileRead";
            if (n < bytes.size())
                EXPECT_EQ(lines, std::vector<std::string>{what + " failed: save.txt\n"}) << at;
            else
                EXPECT_TRUE(lines.empty()) << at;
        }
    }
    // Taken: nothing waits any more, and the record is emptied.
    model::OutputRecord record(model::OutputRecord::kBuffer, 64);
    EXPECT_EQ(takeFileRead(record.get()), 0);
    EXPECT_EQ(record.text(), "");
    EXPECT_TRUE(takeLines().empty());
    // The direct asynchronous reads were the model's unseen steps: no comparison after them.
}

// Sizes, times and quotas leave as decimal text under the capacity rule, with the same result
// whatever the capacity.
TEST_F(CloudBadInput, DecimalTextsUnderEveryCapacity) {
    start();
    const Step probes[] = {
        makeStep(StepKind::getFileSize, kSave, model::kInExactFit, model::kOutCap300),
        makeStep(StepKind::getFileTimestamp, kNotes, model::kInExactFit, model::kOutCap300),
        makeStep(StepKind::getCloudQuota, model::kOutCap300),
    };
    for (const Step& probe : probes) {
        const std::string text = lock.plugin().textFor(probe);
        ASSERT_FALSE(text.empty()) << model::describe(probe);
        for (int32_t capacity = -2; capacity <= static_cast<int32_t>(text.size()) + 2; ++capacity) {
            const std::string at = model::describe(probe) + " " + std::to_string(capacity);
            model::InputRecord name(model::textAt(model::kCloudFileNames, probe.text),
                                    model::kInExactFit);
            model::OutputRecord record(model::OutputRecord::kBuffer, capacity);
            model::OutputRecord second(model::OutputRecord::kBuffer, capacity);
            int32_t result = 0;
            if (probe.kind == StepKind::getFileSize)
                result = getFileSize(name.get(), record.get());
            else if (probe.kind == StepKind::getFileTimestamp)
                result = getFileTimestamp(name.get(), record.get());
            else
                result = getCloudQuota(record.get(), second.get());
            EXPECT_EQ(result, kEngineTrue) << at;
            EXPECT_TRUE(record.guardsIntact()) << at;
            EXPECT_TRUE(second.guardsIntact()) << at;
            if (capacity <= 0) {
                EXPECT_TRUE(record.untouched()) << at;
                EXPECT_TRUE(second.untouched()) << at;
                continue;
            }
            ASSERT_TRUE(record.terminated()) << at;
            EXPECT_EQ(record.text(), model::fitText(text, static_cast<uint32_t>(capacity))) << at;
        }
    }
    EXPECT_TRUE(takeLines().empty());
    EXPECT_EQ(lock.plugin().textFor(probes[1]), "4102444800");
    agree("after the decimal texts");
}

// A name reaches Steam as given: Steam keeps it lower-case and finds it in any case; one of 259
// bytes is a file's, one of 260 or 10,000 is refused with the failure line, its name cut to fit
// the line.
TEST_F(CloudBadInput, NamesAtSteamsLimitAndPastIt) {
    start();
    for (const std::string& name :
         {std::string(259, 'N'), std::string(260, 'N'), std::string(10000, 'N')}) {
        model::InputRecord file(name, model::kInExactFit);
        model::InputRecord data("level=3", model::kInExactFit);
        const bool fits = name.size() < 260;
        EXPECT_EQ(fileWrite(file.get(), data.get()), fits ? kEngineTrue : 0) << name.size();
        EXPECT_TRUE(file.intact());
        const std::string kept(name.size(), 'n');
        EXPECT_EQ(steamsim_cloud_file(kept.c_str(), nullptr, 0), fits ? 7 : -1) << name.size();
        const std::vector<std::string> lines = takeLines();
        if (fits) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].compare(0, 19, "fileWrite failed: N"), 0);
        EXPECT_LE(lines[0].size(), 255u);
        EXPECT_EQ(lines[0].back(), '\n');
    }
    model::InputRecord upper("SAVE.TXT", model::kInExactFit);
    EXPECT_EQ(fileExists(upper.get()), kEngineTrue);
    // The world now holds a file the model never saw: no comparison after it.
}

// getFileName at every raw index edge: 1 and the name for a file's index, else -1 and the record
// untouched.
TEST_F(CloudBadInput, FileIndexesAcrossTheRawRange) {
    start();
    for (int32_t raw :
         {INT_MIN, -1025, -1024, -1, 0, 1023, 1024, 2047, 2048, 3072, 102400, INT_MAX})
        play(makeStep(StepKind::getFileName, raw, model::kOutCap64));
    agree("after the indexes");
}

} // namespace
