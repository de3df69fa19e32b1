// The Cloud service where the model's steps do not reach: reads at the largest count a script's
// number holds, an asynchronous read refused before Steam is asked, and read answers whose
// bytes Steam cannot hand over.
#include <string>

#include "tavrix/cloud/cloud.h"
#include "tests/support/service_fixture.h"

namespace {

const int32_t kMost = 2097151; // Cloud::kMaxReadBytes: the most a number counts exactly

// The read answer's record as Steam lays it out on Win32 (24 bytes, the handle first).
struct ReadDone {
    uint64_t read;
    int32_t result;
    uint32_t offset;
    uint32_t bytes;
    uint32_t tail;
};
static_assert(sizeof(ReadDone) == 24, "1332 is 24 bytes");

class CloudTest : public ServiceTest {
  protected:
    void addFile(const char* name, size_t bytes) {
        const std::string data(bytes, 'b');
        steamsim_add_cloud_file(name, data.data(), static_cast<int>(bytes), 1700000000, 1);
    }
};

} // namespace

// However large the record, a read gives at most 2,097,151 bytes, so that its count arrives
// exactly; a longer file writes the failure line.
TEST_F(CloudTest, AReadStopsAtTheLargestCountANumberHolds) {
    addFile("big.sav", kMost + 10);
    start();
    GuardedRecord name(16, "big.sav");
    GuardedRecord data(kMost + 100, "");
    EXPECT_EQ(fileRead(name.get(), data.get()), num(kMost));
    EXPECT_EQ(data.text().size(), static_cast<size_t>(kMost));
    EXPECT_TRUE(data.intact());
    EXPECT_EQ(debugLines(), std::vector<std::string>{"fileRead failed: big.sav\n"});
    EXPECT_NE(std::string(steamsim_last_call("FileRead")).find(std::to_string(kMost)),
              std::string::npos)
        << steamsim_last_call("FileRead");
}

// A file too long for one read is refused before Steam is asked, with the failure line; the read
// already under way stays armed and its answer still lands.
TEST_F(CloudTest, AnAsynchronousReadOfAFileTooLongIsRefusedBeforeSteamIsAsked) {
    addFile("big.sav", kMost + 1);
    addFile("small.sav", 5);
    start();
    GuardedRecord small(16, "small.sav");
    GuardedRecord big(16, "big.sav");
    ASSERT_EQ(fileReadAsync(small.get()), kEngineTrue);
    EXPECT_EQ(fileReadAsync(big.get()), 0);
    EXPECT_EQ(getFileReadStatus(), kEngineError);
    EXPECT_EQ(steamsim_call_count("FileReadAsync"), 1);
    EXPECT_EQ(debugLines(), std::vector<std::string>{"fileReadAsync failed: big.sav\n"});
    pump();
    EXPECT_EQ(getFileReadStatus(), kEngineTrue);
    GuardedRecord data(16, "");
    EXPECT_EQ(takeFileRead(data.get()), num(5));
    EXPECT_EQ(data.text(), "bbbbb");
}

// The longest file one read takes arrives whole, and waits until taken.
TEST_F(CloudTest, AnAsynchronousReadOfTheLongestFileArrivesWhole) {
    addFile("big.sav", kMost);
    start();
    GuardedRecord name(16, "big.sav");
    ASSERT_EQ(fileReadAsync(name.get()), kEngineTrue);
    pump();
    ASSERT_EQ(getFileReadStatus(), kEngineTrue);
    GuardedRecord data(kMost + 1, "");
    EXPECT_EQ(takeFileRead(data.get()), num(kMost));
    EXPECT_EQ(data.text(), std::string(kMost, 'b'));
    EXPECT_TRUE(data.intact());
    EXPECT_TRUE(debugLines().empty());
    EXPECT_EQ(steamsim_limit_hits(), 0) << steamsim_last_limit();
}

// A successful answer whose bytes Steam does not hand over (a handle it holds nothing for, or
// more bytes than one read takes) fails the read: nothing waits to be taken.
TEST_F(CloudTest, AReadAnswerWhoseBytesSteamCannotHandOverFails) {
    addFile("save.sav", 5);
    start();
    GuardedRecord name(16, "save.sav");
    steamsim_set_fault(STEAMSIM_CLOUD_READ, STEAMSIM_FAULT_NO_ANSWER);
    const struct {
        uint64_t read;
        uint32_t bytes;
        int completions; // FileReadAsyncComplete calls the answer makes
    } cases[] = {{999, 5, 1}, {0, kMost + 1, 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(fileReadAsync(name.get()), kEngineTrue);
        const uint64_t call = steamsim_last_call_handle("FileReadAsync");
        const int before = steamsim_call_count("FileReadAsyncComplete");
        const ReadDone answer = {c.read != 0 ? c.read : call, 1, 0, c.bytes, 0};
        steamsim_queue_call_result(call, call, 1332, &answer, sizeof(answer), 0, 0);
        pump();
        EXPECT_EQ(getFileReadStatus(), kEngineError) << c.bytes;
        EXPECT_EQ(steamsim_call_count("FileReadAsyncComplete") - before, c.completions);
        GuardedRecord data(16, "stale");
        EXPECT_EQ(takeFileRead(data.get()), 0);
        EXPECT_EQ(data.text(), "");
    }
}

// A write under way at a shutdown reads -1 at once: Steam never answers it.
TEST_F(CloudTest, AWriteUnderWayAtAShutdownFails) {
    start();
    GuardedRecord name(16, "save.sav");
    GuardedRecord data(16, "level=3");
    ASSERT_EQ(fileWriteAsync(name.get(), data.get()), kEngineTrue);
    EXPECT_EQ(getFileWriteStatus(), 0);
    shutdownSteam();
    EXPECT_EQ(getFileWriteStatus(), kEngineError);
    start();
    pump(2);
    EXPECT_EQ(getFileWriteStatus(), kEngineError);
}
