// Bad input at the boundary for the leaderboard extras: missing records, the board's name under
// every capacity, slot and detail indexes across the whole raw range, detail indexes and
// values at the conversion's edges, and every sort and display value around the valid ones.
// Each call must give the model's result, write nothing outside its buffer, and leave the state
// where the model says.
#include <gtest/gtest.h>
#include <limits.h>

#include <string>
#include <vector>

#include "rehearsal/standin/steamsim.h"
#include "tavrix/exports/exports.h"
#include "tests/model/records.h"
#include "tests/model/sequence_check.h"
#include "tests/model/step_values.h"
#include "tests/support/engine_values.h"

namespace {

using model::Step;
using model::StepKind;

// Raw numbers at the edges of the conversion and around small whole numbers.
const int32_t kEdges[] = {
    INT_MIN, INT_MIN + 1, INT_MIN + 1023, -1048576, -1025,   -1024,          -1,     0,
    1,       1023,        1024,           1536,     2047,    2048,           3072,   3583,
    4096,    65535,       65536,          66560,    1 << 30, INT_MAX - 1024, INT_MAX};

class BoardExtrasBadInput : public ::testing::Test {
  protected:
    void play(const Step& s) { ASSERT_EQ(lock.play(s), "") << model::describe(s); }
    void agree(const std::string& what) { EXPECT_EQ(lock.compareState(), "") << what; }
    // Steam started, "Ten" found and its ten entries (with their details) in the table.
    void fillTable() {
        play(model::makeStep(StepKind::initSteam));
        play(model::makeStep(StepKind::findLeaderboard, model::boardNameIndex("Ten"),
                             model::kInExactFit));
        play(model::makeStep(StepKind::runSteamCallbacks));
        play(model::makeStep(StepKind::downloadScoresGlobal, 1024, 10240));
        play(model::makeStep(StepKind::runSteamCallbacks));
        ASSERT_EQ(getLeaderboardItem_DetailCount(num(1)), num(64));
    }

    model::Lockstep lock;
};

TEST_F(BoardExtrasBadInput, MissingRecordsCallNothingAndGiveTheFailureResult) {
    fillTable();
    steamsim_log_clear();
    for (int shape : {0, 1}) {
        EngineString noBuffer = {{11, 22, 33}, nullptr, 64};
        EngineString* record = shape == 0 ? nullptr : &noBuffer;
        EXPECT_EQ(findOrCreateLeaderboard(record, num(1), num(1)), 0) << shape;
        EXPECT_EQ(getLeaderboardName(record), kEngineError) << shape;
        EXPECT_EQ(noBuffer.chars, nullptr);
        EXPECT_EQ(noBuffer.capacity, 64);
    }
    EXPECT_EQ(steamsim_log_count(), 0) << steamsim_log_line(0);
    agree("after missing records");
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
}

// "Ten" is 3 bytes, "Käse" 5 with a two-byte character: every capacity from far below 0 to
// two past the name.
TEST_F(BoardExtrasBadInput, BoardNameUnderEveryCapacity) {
    play(model::makeStep(StepKind::initSteam));
    for (const char* board : {"Ten", "K\xC3\xA4se"}) {
        play(model::makeStep(StepKind::findLeaderboard, model::boardNameIndex(board),
                             model::kInRoomy));
        play(model::makeStep(StepKind::runSteamCallbacks));
        const std::string name = board;
        for (int32_t capacity :
             {INT_MIN, -65536, -1, 0, 1, 2, 3, 4, 5, 6, 7, static_cast<int32_t>(name.size())}) {
            model::OutputRecord record(model::OutputRecord::kBuffer, capacity);
            const int32_t result = getLeaderboardName(record.get());
            EXPECT_EQ(result, kEngineTrue) << board << " " << capacity;
            EXPECT_TRUE(record.guardsIntact()) << board << " " << capacity;
            if (capacity <= 0) {
                EXPECT_TRUE(record.untouched()) << board << " " << capacity;
                continue;
            }
            ASSERT_TRUE(record.terminated()) << board << " " << capacity;
            EXPECT_EQ(record.text(), model::fitText(name, static_cast<uint32_t>(capacity)))
                << board << " " << capacity;
            EXPECT_EQ(lock.plugin().boardName(static_cast<uint32_t>(capacity)).text, record.text());
        }
    }
    agree("after the board names");
}

// Every slot index around the table and at the raw edges, each with every detail index around
// 0 to 63 and at the raw edges: the model's answer, -1 alike for every bad index of either kind.
TEST_F(BoardExtrasBadInput, SlotAndDetailIndexesAcrossTheRawRange) {
    fillTable();
    std::vector<int32_t> slots(std::begin(kEdges), std::end(kEdges));
    for (int32_t raw = -1100; raw <= 11300; raw += 7)
        slots.push_back(raw);
    std::vector<int32_t> details(std::begin(kEdges), std::end(kEdges));
    for (int32_t raw = -1100; raw <= 67000; raw += 97)
        details.push_back(raw);
    const model::PluginModel& m = lock.plugin();
    for (int32_t slot : slots) {
        ASSERT_EQ(getLeaderboardItem_DetailCount(slot), m.detailCount(slot)) << slot;
        const bool inside = slot >= 0 && slot < 10240;
        ASSERT_EQ(getLeaderboardItem_DetailCount(slot) == kEngineError, !inside) << slot;
        for (int32_t detail : details)
            ASSERT_EQ(getLeaderboardItem_Detail(slot, detail), m.detail(slot, detail))
                << slot << " " << detail;
    }
    agree("after the detail readers");
}

// Detail indexes at the raw edges are refused or taken as the model says, values at the edges
// are sent as their whole part, and what an upload sent comes back in the next download.
TEST_F(BoardExtrasBadInput, UploadDetailsAtTheEdges) {
    fillTable();
    for (int32_t index : kEdges)
        play(model::makeStep(StepKind::setUploadDetail, index, index));
    play(model::makeStep(StepKind::uploadScoreForce, 1024 * 5000));
    play(model::makeStep(StepKind::runSteamCallbacks));
    play(model::makeStep(StepKind::downloadScoresGlobal, 1024, 10240));
    play(model::makeStep(StepKind::runSteamCallbacks));
    ASSERT_EQ(getLeaderboardItem_Score(0), num(5000));
    EXPECT_EQ(getLeaderboardItem_DetailCount(0), num(64));   // raw 65535 sets 63, 65536 is 64
    EXPECT_EQ(getLeaderboardItem_Detail(0, num(1)), num(1)); // raw 1024 to 2047 all set 1
    play(model::makeStep(StepKind::clearUploadDetails));
    play(model::makeStep(StepKind::uploadScoreForce, 1024 * 4000));
    play(model::makeStep(StepKind::runSteamCallbacks));
    play(model::makeStep(StepKind::downloadScoresGlobal, 1024, 10240));
    play(model::makeStep(StepKind::runSteamCallbacks));
    EXPECT_EQ(getLeaderboardItem_DetailCount(0), 0);
    agree("after the uploads");
}

// Every sort and display value at the edges: only 1 and 2, and 1 to 3, are sent, and each
// request clears the board as a find does.
TEST_F(BoardExtrasBadInput, SortAndDisplayValuesAroundTheValidOnes) {
    fillTable();
    int sent = 0;
    for (int32_t sort : kEdges)
        for (int32_t display : kEdges) {
            play(model::makeStep(StepKind::findOrCreateLeaderboard, model::boardNameIndex("Three"),
                                 model::kInExactFit, sort, display));
            const int32_t s = sort >> 10, d = display >> 10;
            sent += (s == 1 || s == 2) && d >= 1 && d <= 3;
            ASSERT_EQ(isLeaderboardReady(), 0);
        }
    EXPECT_EQ(steamsim_call_count("FindOrCreateLeaderboard"), sent);
    EXPECT_GT(sent, 0);
    play(model::makeStep(StepKind::runSteamCallbacks));
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
    agree("after the sort and display values");
}

} // namespace
