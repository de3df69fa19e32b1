// Bad input at the boundary: missing records, capacities from 0 up, names and Steam IDs that fit
// exactly or by one byte too few, multi-byte characters cut at every position, empty and
// 10,000-byte names, and reader indexes across the whole raw range. Each call must give its
// documented result, write nothing outside its buffer, and leave the state where the model says.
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
#include "tests/model/world_data.h"
#include "tests/support/engine_values.h"
#include "tests/support/linked_exports.h"
#include "tests/support/no_service_table.h"

namespace {

using model::Step;

// A text and where each of its characters starts: 1, 2, 3 and 4-byte UTF-8.
const char kMixed[] = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";
const size_t kMixedStarts[] = {0, 1, 3, 6, 10, 11}; // the last is the end

// The whole characters of kMixed that fit in capacity - 1 bytes.
std::string mixedFitting(uint32_t capacity) {
    size_t keep = 0;
    for (size_t start : kMixedStarts)
        if (capacity > 0 && start <= capacity - 1)
            keep = start;
    return std::string(kMixed, keep);
}

class BadInputTest : public ::testing::Test {
  protected:
    void play(const Step& s) { ASSERT_EQ(lock.play(s), "") << model::describe(s); }
    void agree(const std::string& what) { EXPECT_EQ(lock.compareState(), "") << what; }
    // Steam started, stats arrived, "Ten" found and its first ten entries in the table: the
    // player is slot 4.
    void fillTable() {
        play(model::makeStep(model::StepKind::initSteam));
        play(model::makeStep(model::StepKind::findLeaderboard, model::boardNameIndex("Ten"),
                             model::kInExactFit));
        play(model::makeStep(model::StepKind::runSteamCallbacks));
        play(model::makeStep(model::StepKind::downloadScoresGlobal, 1024, 10240));
        play(model::makeStep(model::StepKind::runSteamCallbacks));
        ASSERT_EQ(isScoresReady(), 1024);
        ASSERT_EQ(statsReceived(), 1024);
    }
    void setPlayerName(const std::string& name) {
        steamsim_set_player(name.c_str(), model::kPlayerId);
        lock.steam().setPlayerName(name);
    }

    model::Lockstep lock;
};

TEST_F(BadInputTest, MissingRecordsAndBuffersCallNothingAndGiveTheFailureResult) {
    fillTable();
    steamsim_log_clear();
    for (int shape : {0, 1}) { // a null record, then a record without a buffer
        EngineString noBuffer = {{11, 22, 33}, nullptr, 64};
        EngineString* record = shape == 0 ? nullptr : &noBuffer;
        const char* what = shape == 0 ? "null record" : "null buffer";
        EXPECT_EQ(getPlayerName(record), 0) << what;
        EXPECT_EQ(unlockAchievement(record), 0) << what;
        EXPECT_EQ(findLeaderboard(record), 0) << what;
        EXPECT_EQ(getPlayerSteamID(record), 0) << what;
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(getLeaderboardItem_Name(num(i), record), kEngineError) << what << " " << i;
            EXPECT_EQ(getLeaderboardItem_SteamID(num(i), record), kEngineError) << what << " " << i;
        }
        EXPECT_EQ(noBuffer.hostFields[0] + noBuffer.hostFields[1] + noBuffer.hostFields[2], 66);
        EXPECT_EQ(noBuffer.chars, nullptr);
        EXPECT_EQ(noBuffer.capacity, 64);
    }
    // Nothing reached Steam: not even a name lookup or a context refill.
    EXPECT_EQ(steamsim_log_count(), 0) << steamsim_log_line(0);
    // The board, the flags and the table are as they were (the model saw no step).
    agree("after missing records");
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
}

TEST_F(BadInputTest, PlayerNameUnderEveryCapacityAroundItsLength) {
    play(model::makeStep(model::StepKind::initSteam));
    for (const char* name : {"Player", "Bj\xC3\xB6rn", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", ""}) {
        setPlayerName(name);
        const std::string text = name;
        for (uint32_t capacity = 0; capacity <= text.size() + 2; ++capacity) {
            GuardedRecord s(capacity, "");
            EXPECT_EQ(getPlayerName(s.get()), kEngineTrue) << name << " " << capacity;
            EXPECT_TRUE(s.intact()) << name << " " << capacity;
            if (capacity > 0) {
                EXPECT_EQ(s.text(), model::fitText(text, capacity)) << name << " " << capacity;
            }
        }
        agree(name);
    }
}

// The host's capacity word is a signed count: one that reads 0 or below names no room at all,
// however the bits would read unsigned. Every writing export leaves the buffer and the bytes
// after it alone and answers as for capacity 0.
TEST_F(BadInputTest, CapacityOfZeroOrBelowWritesNothing) {
    fillTable();
    for (int32_t capacity : {0, -1, -2, -64, -65536, INT_MIN + 1, INT_MIN}) {
        const model::PluginModel& m = lock.plugin();
        for (int writer = 0; writer < 4; ++writer) {
            model::OutputRecord record(model::OutputRecord::kBuffer, capacity);
            int32_t result = 0;
            model::Outcome expected;
            switch (writer) {
            case 0:
                result = getPlayerName(record.get());
                expected = m.playerName(0);
                break;
            case 1:
                result = getPlayerSteamID(record.get());
                expected = m.playerSteamId(0);
                break;
            case 2:
                result = getLeaderboardItem_Name(num(4), record.get());
                expected = m.name(num(4), 0);
                break;
            default:
                result = getLeaderboardItem_SteamID(num(4), record.get());
                expected = m.slotSteamId(num(4), 0);
                break;
            }
            EXPECT_EQ(result, expected.result) << "writer " << writer << ", capacity " << capacity;
            EXPECT_EQ(result, kEngineTrue) << "writer " << writer << ", capacity " << capacity;
            EXPECT_TRUE(record.untouched()) << "writer " << writer << ", capacity " << capacity;
        }
    }
    agree("after capacities of 0 and below");
}

TEST_F(BadInputTest, MultiByteCharactersAreCutWholeAtEveryPosition) {
    fillTable();
    setPlayerName(kMixed);
    for (uint32_t capacity = 0; capacity <= sizeof(kMixed) + 1; ++capacity) {
        const std::string expected = mixedFitting(capacity);
        for (int reader = 0; reader < 2; ++reader) {
            model::OutputRecord record(model::OutputRecord::kBuffer, capacity);
            const int32_t result = reader == 0 ? getPlayerName(record.get())
                                               : getLeaderboardItem_Name(num(4), record.get());
            EXPECT_EQ(result, kEngineTrue) << capacity;
            EXPECT_TRUE(record.guardsIntact()) << capacity;
            if (capacity == 0) {
                EXPECT_TRUE(record.untouched());
                continue;
            }
            ASSERT_TRUE(record.terminated()) << capacity;
            EXPECT_EQ(record.text(), expected) << "reader " << reader << ", capacity " << capacity;
            EXPECT_EQ(model::fitText(kMixed, capacity), expected) << capacity;
        }
    }
    agree("after the cuts");
}

TEST_F(BadInputTest, SlotNamesThatFitExactlyOrByOneByteTooFew) {
    fillTable();
    for (int slot = 0; slot < 10; ++slot) {
        model::OutputRecord probe(model::OutputRecord::kBuffer, 300);
        ASSERT_EQ(getLeaderboardItem_Name(num(slot), probe.get()), kEngineTrue);
        const std::string name = probe.text();
        for (uint32_t capacity :
             {static_cast<uint32_t>(name.size()) + 1, static_cast<uint32_t>(name.size())}) {
            GuardedRecord s(capacity, "");
            EXPECT_EQ(getLeaderboardItem_Name(num(slot), s.get()), kEngineTrue);
            EXPECT_TRUE(s.intact()) << slot << " " << capacity;
            if (capacity > 0) {
                EXPECT_EQ(s.text(), model::fitText(name, capacity)) << slot << " " << capacity;
            }
        }
        EXPECT_EQ(lock.plugin().name(num(slot), 300).text, name) << slot;
    }
    agree("after exact fits");
}

TEST_F(BadInputTest, EmptyAndTenThousandByteNamesReachSteamUnchanged) {
    const std::string longName(10000, 'L');
    const std::string longAchievement = std::string(9999, 'A') + "Z";
    // Steam keeps board names below 128 bytes: the longest board name has 127.
    const std::string longest(127, 'L');
    std::string differing = longest;
    differing[126] = 'M'; // differs in the last byte only
    const std::string tooLong(128, 'L');
    EXPECT_EQ(steamsim_add_board(tooLong.c_str()), 0u); // no such board can exist
    steamsim_add_board(longest.c_str());
    lock.steam().addBoard(longest);
    play(model::makeStep(model::StepKind::initSteam));
    play(model::makeStep(model::StepKind::runSteamCallbacks)); // stats arrive: unlocks are sent

    for (const std::string* name :
         {&longest, static_cast<const std::string*>(&differing), &tooLong, &longName}) {
        GuardedRecord s(static_cast<uint32_t>(name->size()) + 1, name->c_str());
        EXPECT_EQ(findLeaderboard(s.get()), 0);
        lock.plugin().find(name);
        const std::string line = steamsim_last_call("FindLeaderboard");
        EXPECT_EQ(line.substr(0, 117), "FindLeaderboard(\"" + std::string(100, 'L')) << line;
        play(model::makeStep(model::StepKind::runSteamCallbacks));
        // Found only when the whole name arrived unchanged (the first two differ in their last
        // byte) and is short enough to be a board's name.
        EXPECT_EQ(isLeaderboardReady(), name == &longest ? kEngineTrue : 0) << name->size();
    }
    model::InputRecord empty("", model::kInExactFit); // capacity 1
    EXPECT_EQ(findLeaderboard(empty.get()), 0);
    EXPECT_TRUE(empty.intact());
    const std::string none;
    lock.plugin().find(&none);
    EXPECT_EQ(std::string(steamsim_last_call("FindLeaderboard")).substr(0, 19),
              "FindLeaderboard(\"\")");
    EXPECT_EQ(steamsim_call_count("FindLeaderboard"), 5);
    agree("after the finds");

    // The long name is one of the game's; "" is none, which Steam refuses.
    steamsim_add_achievement(longAchievement.c_str(), "", "", 0, 0, 0.0f);
    lock.steam().addAchievement(longAchievement);
    for (const std::string* name : {&longAchievement, &none}) {
        const EngineNumber taken = name == &none ? 0 : kEngineTrue;
        GuardedRecord s(static_cast<uint32_t>(name->size()) + 1, name->c_str());
        EXPECT_EQ(unlockAchievement(s.get()), taken) << name->size();
        EXPECT_EQ(lock.plugin().unlock(name).result, taken) << name->size();
        EXPECT_EQ(steamsim_achievement_unlocked(name->c_str()), taken != 0) << name->size();
    }
    EXPECT_FALSE(steamsim_achievement_unlocked(std::string(9999, 'A').c_str()));
    EXPECT_EQ(steamsim_call_count("SetAchievement"), 2);
    EXPECT_EQ(std::string(steamsim_last_call("SetAchievement")), "SetAchievement(\"\") -> false");
    agree("after the unlocks");
}

TEST_F(BadInputTest, ReaderIndexesAcrossTheRawRange) {
    fillTable();
    std::vector<int32_t> indexes = {INT_MIN,  INT_MIN + 1, INT_MIN + 1023, INT_MIN + 1024,
                                    -1048576, -2049,       INT_MAX - 1024, INT_MAX - 1,
                                    INT_MAX,  1 << 30,     10 << 20,       (10 << 10) - 1};
    for (int32_t raw = -2100; raw <= 11300; ++raw) // every raw value around the ten slots
        indexes.push_back(raw);
    for (int32_t raw : indexes) {
        const model::PluginModel& m = lock.plugin();
        ASSERT_EQ(getLeaderboardItem_AccountID(raw), m.accountId(raw)) << raw;
        ASSERT_EQ(getLeaderboardItem_Score(raw), m.score(raw)) << raw;
        ASSERT_EQ(getLeaderboardItem_Rank(raw), m.rank(raw)) << raw;
        model::OutputRecord record(model::OutputRecord::kBuffer, 64);
        const int32_t result = getLeaderboardItem_Name(raw, record.get());
        const model::Outcome expected = m.name(raw, 64);
        ASSERT_EQ(result, expected.result) << raw;
        if (expected.write == model::kUntouched)
            ASSERT_TRUE(record.untouched()) << raw;
        else
            ASSERT_EQ(record.text(), expected.text) << raw;
        // Every index outside 0 to 9 is refused alike; inside, the slot is read.
        const bool inside = raw >= 0 && raw < 10240;
        ASSERT_EQ(result == kEngineError, !inside) << raw;
        model::OutputRecord id(model::OutputRecord::kBuffer, 64);
        const int32_t idResult = getLeaderboardItem_SteamID(raw, id.get());
        const model::Outcome idExpected = m.slotSteamId(raw, 64);
        ASSERT_EQ(idResult, idExpected.result) << raw;
        ASSERT_EQ(idResult == kEngineError, !inside) << raw;
        if (idExpected.write == model::kUntouched)
            ASSERT_TRUE(id.untouched()) << raw;
        else
            ASSERT_EQ(id.text(), idExpected.text) << raw;
    }
    agree("after the readers");
}

TEST_F(BadInputTest, BeforeAnyStartEveryExportRefusesOrReportsNothing) {
    expectNoServiceResults(LinkedCall());
    GuardedRecord s(16, "kept");
    EXPECT_EQ(getPlayerName(s.get()), 0); // no friends interface: "" and 0
    EXPECT_EQ(s.text(), "");
    EXPECT_TRUE(s.intact());
    GuardedRecord id(32, "kept");
    EXPECT_EQ(getPlayerSteamID(id.get()), 0); // no user interface: "" and 0
    EXPECT_EQ(id.text(), "");
    EXPECT_TRUE(id.intact());
    EXPECT_EQ(steamsim_call_count("DownloadLeaderboardEntries"), 0);
    EXPECT_EQ(steamsim_call_count("GetSteamID"), 0);
    agree("before any start");
}

// The player's Steam ID, 17 decimal digits, under every capacity from 0 to two past it: never a
// byte past the capacity, a NUL within it, and the digits that fit (each is one byte).
TEST_F(BadInputTest, PlayerSteamIdUnderEveryCapacityAroundItsLength) {
    fillTable();
    const std::string whole = "76561198000000001";
    for (uint32_t capacity = 0; capacity <= whole.size() + 2; ++capacity) {
        model::OutputRecord record(model::OutputRecord::kBuffer, capacity);
        EXPECT_EQ(getPlayerSteamID(record.get()), kEngineTrue) << capacity;
        EXPECT_TRUE(record.guardsIntact()) << capacity;
        const model::Outcome expected = lock.plugin().playerSteamId(capacity);
        EXPECT_EQ(expected.result, kEngineTrue) << capacity;
        if (capacity == 0) {
            EXPECT_TRUE(record.untouched());
            EXPECT_EQ(expected.write, model::kUntouched);
            continue;
        }
        ASSERT_TRUE(record.terminated()) << capacity;
        const std::string fitting = whole.substr(0, capacity - 1);
        EXPECT_EQ(record.text(), fitting) << capacity;
        EXPECT_EQ(expected.text, fitting) << capacity;
    }
    agree("after the player's ID");
}

// Slot IDs in capacity 0, 1, exact fit and one byte short; "0" for a slot the answer left empty.
TEST_F(BadInputTest, SlotSteamIdsThatFitExactlyOrByOneByteTooFew) {
    fillTable();
    // "Ten", ranks 1 to 10: four users, the player (600), then the user tied with the player.
    const uint64_t base = 76561198000000100ull;
    const uint64_t ids[10] = {base,     base + 1, base + 2, base + 3, model::kPlayerId,
                              base + 4, base + 5, base + 6, base + 7, base + 8};
    for (int slot = 0; slot < 10; ++slot) {
        const std::string whole = std::to_string(static_cast<unsigned long long>(ids[slot]));
        const uint32_t fit = static_cast<uint32_t>(whole.size()) + 1;
        for (uint32_t capacity : {0u, 1u, fit, fit - 1}) {
            model::OutputRecord record(model::OutputRecord::kBuffer, capacity);
            EXPECT_EQ(getLeaderboardItem_SteamID(num(slot), record.get()), kEngineTrue) << slot;
            EXPECT_TRUE(record.guardsIntact()) << slot << " " << capacity;
            const model::Outcome expected = lock.plugin().slotSteamId(num(slot), capacity);
            if (capacity == 0) {
                EXPECT_TRUE(record.untouched()) << slot;
                EXPECT_EQ(expected.write, model::kUntouched) << slot;
                continue;
            }
            ASSERT_TRUE(record.terminated()) << slot << " " << capacity;
            EXPECT_EQ(record.text(), whole.substr(0, capacity - 1)) << slot << " " << capacity;
            EXPECT_EQ(expected.text, record.text()) << slot << " " << capacity;
        }
    }
    // "Three" delivers three entries: the slots past them are empty, Steam ID 0.
    play(model::makeStep(model::StepKind::findLeaderboard, model::boardNameIndex("Three"),
                         model::kInExactFit));
    play(model::makeStep(model::StepKind::runSteamCallbacks));
    play(model::makeStep(model::StepKind::downloadScoresGlobal, 1024, 10240));
    play(model::makeStep(model::StepKind::runSteamCallbacks));
    ASSERT_EQ(getLeaderboardEntryCount(), num(3));
    for (int slot = 3; slot < 10; ++slot)
        for (uint32_t capacity : {0u, 1u, 2u}) {
            model::OutputRecord record(model::OutputRecord::kBuffer, capacity);
            EXPECT_EQ(getLeaderboardItem_SteamID(num(slot), record.get()), kEngineTrue) << slot;
            EXPECT_TRUE(record.guardsIntact()) << slot;
            if (capacity == 0)
                EXPECT_TRUE(record.untouched()) << slot;
            else
                EXPECT_EQ(record.text(), capacity == 1 ? "" : "0") << slot << " " << capacity;
        }
    agree("after the slot IDs");
}

// The index conversion's edges for the ID reader: -2^21, 2^21 - 1, -1/1024 (slot -1), 10 (one
// past the table) are refused and leave the record alone; 9.99 reads slot 9.
TEST_F(BadInputTest, SlotSteamIdAtTheIndexEdges) {
    fillTable();
    for (int32_t raw : {INT_MIN, INT_MAX, -1, 10 * 1024}) {
        for (uint32_t capacity : {0u, 1u, 18u, 64u}) {
            model::OutputRecord record(model::OutputRecord::kBuffer, capacity);
            EXPECT_EQ(getLeaderboardItem_SteamID(raw, record.get()), kEngineError) << raw;
            EXPECT_TRUE(record.untouched()) << raw << " " << capacity;
            EXPECT_EQ(lock.plugin().slotSteamId(raw, capacity).write, model::kUntouched) << raw;
        }
        GuardedRecord kept(32, "kept");
        EXPECT_EQ(getLeaderboardItem_SteamID(raw, kept.get()), kEngineError) << raw;
        EXPECT_EQ(kept.text(), "kept") << raw;
        EXPECT_TRUE(kept.intact()) << raw;
    }
    GuardedRecord nine(32, "kept");
    EXPECT_EQ(getLeaderboardItem_SteamID(10229, nine.get()), kEngineTrue);
    EXPECT_EQ(nine.text(), "76561198000000108"); // rank 10 of "Ten"
    EXPECT_TRUE(nine.intact());
    agree("after the index edges");
}

// After a stop the player's ID is gone ("" and 0) while the table's IDs are still read.
TEST_F(BadInputTest, AfterAStopThePlayerIdIsEmptyAndSlotIdsRemain) {
    fillTable();
    play(model::makeStep(model::StepKind::shutdownSteam));
    GuardedRecord id(32, "kept");
    EXPECT_EQ(getPlayerSteamID(id.get()), 0);
    EXPECT_EQ(id.text(), "");
    EXPECT_TRUE(id.intact());
    GuardedRecord slot(32, "kept");
    EXPECT_EQ(getLeaderboardItem_SteamID(num(4), slot.get()), kEngineTrue);
    EXPECT_EQ(slot.text(), "76561198000000001");
    EXPECT_TRUE(slot.intact());
    agree("after the stop");
}

} // namespace

// Every export that takes a string record, walked through its row: a missing record or buffer
// in any of its string arguments gives the row's refused result, calls nothing in Steam and
// writes no line, with Steam up and the stats there.
TEST_F(BadInputTest, EveryStringArgumentMissingIsRefusedByItsRow) {
    fillTable();
    steamsim_log_clear();
    debug_capture::take();
    GuardedRecord valid(64, "ACH_WIN_ONE_GAME");
    EngineString noBuffer = {{11, 22, 33}, nullptr, 64};
    const EngineNumber one = num(1);
    for (const ScriptExport& e : kScriptExports) {
        if (!e.takesText() || e.refused == script_export::kNothing)
            continue;
        for (int missing = 0; missing < e.arguments.count; ++missing) {
            if (e.arguments.kinds[missing] == script_export::Argument::NumberIn)
                continue;
            for (EngineString* bad : {static_cast<EngineString*>(nullptr), &noBuffer}) {
                ExportArgument args[script_export::kMaxArguments] = {};
                for (int i = 0; i < e.arguments.count; ++i) {
                    args[i].number = one;
                    args[i].string = i == missing ? bad : valid.get();
                }
                EXPECT_EQ(callLinked(e, args), e.refused * 1024)
                    << e.name << ", argument " << missing << (bad ? " without buffer" : " null");
            }
        }
    }
    EXPECT_EQ(valid.text(), "ACH_WIN_ONE_GAME");
    EXPECT_TRUE(valid.intact());
    EXPECT_EQ(noBuffer.chars, nullptr);
    EXPECT_EQ(steamsim_log_count(), 0) << steamsim_log_line(0);
    EXPECT_TRUE(debug_capture::take().empty());
    agree("after missing records of every export");
}

// The achievement writers under every capacity around their texts' lengths and at 0 and below:
// never a byte outside the buffer, the whole characters that fit, the same result throughout.
TEST_F(BadInputTest, AchievementTextsUnderEveryCapacity) {
    fillTable();
    for (int a = 0; a < model::kAchievementNameCount; ++a) {
        for (int which = 0; which < 2; ++which) {
            Step probe = model::makeStep(which ? model::StepKind::getAchievementDescription
                                               : model::StepKind::getAchievementDisplayName,
                                         a, model::kInExactFit, model::kOutCap300);
            const std::string text = lock.plugin().textFor(probe);
            for (int32_t capacity = -2; capacity <= static_cast<int32_t>(text.size()) + 2;
                 ++capacity) {
                model::InputRecord name(model::textAt(model::kAchievementNames, a),
                                        model::kInExactFit);
                model::OutputRecord record(model::OutputRecord::kBuffer, capacity);
                const int32_t result = which ? getAchievementDescription(name.get(), record.get())
                                             : getAchievementDisplayName(name.get(), record.get());
                EXPECT_TRUE(record.guardsIntact()) << a << " " << capacity;
                EXPECT_EQ(result, lock.plugin().apply(probe, 300).result) << a << " " << capacity;
                if (capacity <= 0) {
                    EXPECT_TRUE(record.untouched()) << a << " " << capacity;
                    continue;
                }
                ASSERT_TRUE(record.terminated()) << a << " " << capacity;
                EXPECT_EQ(record.text(), model::fitText(text, static_cast<uint32_t>(capacity)))
                    << a << " " << capacity;
            }
        }
        (void)lock.plugin().takeDebugLines();
        debug_capture::take();
    }
    for (int32_t raw : {INT_MIN, -1025, -1, 0, 1023, 1024, 2048, 3072, 3071, INT_MAX})
        play(model::makeStep(model::StepKind::getAchievementID, raw, model::kOutCap64));
}
