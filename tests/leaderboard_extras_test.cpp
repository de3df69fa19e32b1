// The leaderboard service's details and forced uploads: what uploads send, what downloads read
// into the 10 x 64 table, and how the readers answer for every index.
#include <limits.h>
#include <string.h>

#include <string>
#include <vector>

#include "tests/support/service_fixture.h"

namespace {
const uint64_t kPlayer = 76561198000000001ull;
const uint64_t kUserBase = 76561198000000100ull;

std::string lastUpload() {
    return steamsim_last_call("UploadLeaderboardScore");
}

std::vector<int32_t> boardDetails(const char* board, uint64_t user) {
    int32_t out[80];
    const int n = steamsim_board_details(board, user, out, 80);
    return n < 0 ? std::vector<int32_t>{-1} : std::vector<int32_t>(out, out + n);
}
} // namespace

class LeaderboardDetailsTest : public ServiceTest {
  protected:
    void findReady(const char* name) {
        findAndPump(name);
        ASSERT_EQ(isLeaderboardReady(), kEngineTrue) << name;
    }
    void downloadAll() {
        ASSERT_EQ(downloadScoresGlobal(num(1), num(10)), kEngineTrue);
        pump();
        ASSERT_EQ(isScoresReady(), kEngineTrue);
    }
    std::vector<int32_t> slotDetails(int slot) {
        std::vector<int32_t> out;
        const EngineNumber n = getLeaderboardItem_DetailCount(num(slot));
        for (int i = 0; i < n / 1024; ++i)
            out.push_back(getLeaderboardItem_Detail(num(slot), num(i)) / 1024);
        return out;
    }
};

// Without details set an upload passes a null pointer and a count of 0; with details set,
// every upload (keep-best or forced) sends 0 to n-1, n being 1 + the highest index set since
// the last clear, unset ones 0; a clear makes uploads carry none again.
TEST_F(LeaderboardDetailsTest, UploadsCarryTheDetailsSetSinceTheLastClear) {
    steamsim_add_board("Weekly");
    start();
    findReady("Weekly");
    uploadScore(num(10));
    EXPECT_NE(lastUpload().find("method=1, score=10, details=0)"), std::string::npos)
        << lastUpload();
    pump();
    EXPECT_EQ(boardDetails("Weekly", kPlayer), std::vector<int32_t>{});

    EXPECT_EQ(setUploadDetail(num(2), num(7)), kEngineTrue);
    EXPECT_EQ(setUploadDetail(num(0), num(-3)), kEngineTrue);
    uploadScore(num(20));
    EXPECT_NE(lastUpload().find("score=20, details=3 [-3 0 7])"), std::string::npos)
        << lastUpload();
    // Steam copied them during the call: a change now reaches only the next upload.
    setUploadDetail(num(1), num(5));
    pump();
    EXPECT_EQ(boardDetails("Weekly", kPlayer), (std::vector<int32_t>{-3, 0, 7}));

    uploadScoreForce(num(15));
    EXPECT_NE(lastUpload().find("method=2, score=15, details=3 [-3 5 7])"), std::string::npos)
        << lastUpload();
    pump();
    EXPECT_EQ(steamsim_board_score("Weekly", kPlayer), 15);
    EXPECT_EQ(boardDetails("Weekly", kPlayer), (std::vector<int32_t>{-3, 5, 7}));

    EXPECT_EQ(setUploadDetail(num(63), num(1)), kEngineTrue);
    uploadScoreForce(num(15));
    EXPECT_NE(lastUpload().find("details=64 [-3 5 7 0"), std::string::npos) << lastUpload();

    clearUploadDetails();
    uploadScore(num(30));
    EXPECT_NE(lastUpload().find("score=30, details=0)"), std::string::npos) << lastUpload();
    EXPECT_EQ(setUploadDetail(num(1), num(9)), kEngineTrue);
    uploadScore(num(31));
    EXPECT_NE(lastUpload().find("details=2 [0 9])"), std::string::npos) << lastUpload();
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(LeaderboardDetailsTest, SetUploadDetailTakesIndexes0To63Only) {
    start();
    for (EngineNumber bad : {num(64), num(-1), num(-0.5), INT_MIN, INT_MAX})
        EXPECT_EQ(setUploadDetail(bad, num(1)), kEngineError) << bad;
    EXPECT_EQ(setUploadDetail(num(63.9), num(4.5)), kEngineTrue); // 63 gets 4
    EXPECT_EQ(setUploadDetail(num(0), INT_MIN), kEngineTrue);
    steamsim_add_board("Weekly");
    findReady("Weekly");
    uploadScore(num(1));
    EXPECT_NE(lastUpload().find("details=64 [-2097152 0"), std::string::npos) << lastUpload();
    pump();
    const std::vector<int32_t> sent = boardDetails("Weekly", kPlayer);
    ASSERT_EQ(sent.size(), 64u);
    EXPECT_EQ(sent[63], 4);
    EXPECT_EQ(sent[62], 0);
}

// A forced upload replaces a better stored score; keep-best keeps it, and with it the
// entry's details.
TEST_F(LeaderboardDetailsTest, ForceReplacesABetterScoreKeepBestDoesNot) {
    steamsim_add_board("Weekly");
    const int32_t old[] = {1, 2};
    steamsim_add_entry_details("Weekly", kPlayer, 900, old, 2);
    start();
    findReady("Weekly");
    setUploadDetail(num(0), num(8));
    uploadScore(num(100));
    pump();
    EXPECT_EQ(getUploadStatus(), num(1));
    EXPECT_EQ(getUploadChanged(), 0);
    EXPECT_EQ(steamsim_board_score("Weekly", kPlayer), 900);
    EXPECT_EQ(boardDetails("Weekly", kPlayer), (std::vector<int32_t>{1, 2}));

    uploadScoreForce(num(100));
    pump();
    EXPECT_EQ(getUploadStatus(), num(1));
    EXPECT_EQ(getUploadChanged(), kEngineTrue);
    EXPECT_EQ(getUploadRank(), num(1));
    EXPECT_EQ(steamsim_board_score("Weekly", kPlayer), 100);
    EXPECT_EQ(boardDetails("Weekly", kPlayer), std::vector<int32_t>{8});
    EXPECT_TRUE(debugLines().empty());
}

TEST_F(LeaderboardDetailsTest, ForcedUploadsMeetBoardsAndFaultsLikeKeepBest) {
    steamsim_add_board("Weekly");
    start();
    uploadScoreForce(num(5)); // no board: nothing sent, status -1
    EXPECT_EQ(steamsim_call_count("UploadLeaderboardScore"), 0);
    EXPECT_EQ(getUploadStatus(), num(-1));
    findReady("Weekly");
    steamsim_set_fault(STEAMSIM_UPLOAD, STEAMSIM_FAULT_NOT_FOUND);
    uploadScoreForce(num(5));
    EXPECT_EQ(getUploadStatus(), 0);
    pump();
    EXPECT_EQ(getUploadStatus(), num(-1));
    EXPECT_EQ(debugLines(), std::vector<std::string>{"Score could not be uploaded to Steam\n"});
    steamsim_set_fault(STEAMSIM_UPLOAD, STEAMSIM_FAULT_CALL_ZERO);
    uploadScoreForce(num(5));
    EXPECT_EQ(getUploadStatus(), num(-1));
}

// A download passes each slot's own 64-entry row and reads the entry's count; the readers give
// the details, and -1 for a bad slot or a detail index at or past the entry's count.
TEST_F(LeaderboardDetailsTest, DownloadsReadEachEntrysDetailsIntoItsSlot) {
    steamsim_add_board("Weekly");
    std::vector<int32_t> many(64);
    for (int i = 0; i < 64; ++i)
        many[i] = 1000 + i;
    const int32_t three[] = {1, -2, 3};
    steamsim_add_entry_details("Weekly", kUserBase + 1, 300, many.data(), 64);
    steamsim_add_entry_details("Weekly", kUserBase + 2, 200, three, 3);
    steamsim_add_entry("Weekly", kUserBase + 3, 100);
    start();
    findReady("Weekly");
    downloadAll();
    EXPECT_NE(std::string(steamsim_last_call("GetDownloadedLeaderboardEntry"))
                  .find("details=0, 0 into a buffer of 64)"),
              std::string::npos);
    EXPECT_EQ(slotDetails(0), many);
    EXPECT_EQ(slotDetails(1), (std::vector<int32_t>{1, -2, 3}));
    EXPECT_EQ(getLeaderboardItem_DetailCount(num(2)), 0);
    EXPECT_EQ(getLeaderboardItem_DetailCount(num(9)), 0); // past the answer: an empty slot
    EXPECT_EQ(getLeaderboardItem_Detail(num(1), num(2.5)), num(3)); // index 2
    for (EngineNumber bad : {num(3), num(-1), num(-0.5), INT_MIN, INT_MAX})
        EXPECT_EQ(getLeaderboardItem_Detail(num(1), bad), kEngineError) << bad;
    EXPECT_EQ(getLeaderboardItem_Detail(num(0), num(63)), num(1063));
    EXPECT_EQ(getLeaderboardItem_Detail(num(0), num(64)), kEngineError);
    EXPECT_EQ(getLeaderboardItem_Detail(num(2), num(0)), kEngineError);
    for (EngineNumber bad : {num(10), num(-1), num(-0.5), INT_MIN, INT_MAX}) {
        EXPECT_EQ(getLeaderboardItem_DetailCount(bad), kEngineError) << bad;
        EXPECT_EQ(getLeaderboardItem_Detail(bad, num(0)), kEngineError) << bad;
    }
}

// Details are cleared with their slot: by a shorter answer, by a refused read (whatever the
// failed read wrote into the row), and a shorter row leaves nothing of the longer one before.
TEST_F(LeaderboardDetailsTest, DetailsAreEmptiedWithTheirSlot) {
    steamsim_add_board("Weekly");
    steamsim_add_board("Small");
    const int32_t five[] = {5, 5, 5, 5, 5};
    const int32_t two[] = {2, 2};
    for (int i = 0; i < 4; ++i)
        steamsim_add_entry_details("Weekly", kUserBase + i, 100 - i, five, 5);
    steamsim_add_entry_details("Small", kUserBase, 10, two, 2);
    start();
    findReady("Weekly");
    downloadAll();
    ASSERT_EQ(getLeaderboardItem_DetailCount(num(3)), num(5));

    steamsim_refuse_entry_read(1);
    downloadAll();
    EXPECT_EQ(getLeaderboardItem_DetailCount(num(1)), 0);
    EXPECT_EQ(getLeaderboardItem_Detail(num(1), num(0)), kEngineError);
    EXPECT_EQ(slotDetails(2), (std::vector<int32_t>(five, five + 5)));
    steamsim_refuse_entry_read(-1);

    findReady("Small");
    downloadAll();
    EXPECT_EQ(slotDetails(0), (std::vector<int32_t>{2, 2}));
    for (int slot = 1; slot < 10; ++slot)
        EXPECT_EQ(getLeaderboardItem_DetailCount(num(slot)), 0) << slot;
    EXPECT_EQ(getLeaderboardItem_Detail(num(0), num(2)), kEngineError);
}

// Steam's count is how many details the entry has, which may exceed what the table holds: the
// count reader never says more than 64, and a details count Steam reports as negative is 0.
TEST_F(LeaderboardDetailsTest, ADetailCountOutside0To64IsKeptWithinIt) {
    steamsim_add_board("Weekly");
    const int32_t three[] = {7, 8, 9};
    steamsim_add_entry_details("Weekly", kUserBase, 100, three, 3);
    start();
    findReady("Weekly");
    steamsim_report_entry_details(500);
    downloadAll();
    EXPECT_EQ(getLeaderboardItem_DetailCount(num(0)), num(64));
    EXPECT_EQ(getLeaderboardItem_Detail(num(0), num(2)), num(9));
    EXPECT_EQ(getLeaderboardItem_Detail(num(0), num(63)), 0);
    EXPECT_EQ(getLeaderboardItem_Detail(num(0), num(64)), kEngineError);
    steamsim_report_entry_details(-4);
    downloadAll();
    EXPECT_EQ(getLeaderboardItem_DetailCount(num(0)), 0);
    EXPECT_EQ(getLeaderboardItem_Detail(num(0), num(0)), kEngineError);
    steamsim_report_entry_details(-1);
}

// Detail values cross as any integer result does: past 2^21 only their low 22 bits arrive.
TEST_F(LeaderboardDetailsTest, DetailValuesWrapLikeEveryIntegerResult) {
    steamsim_add_board("Wrap");
    const int32_t values[] = {1 << 21, (1 << 22) + 5, -1};
    steamsim_add_entry_details("Wrap", kUserBase, 1, values, 3);
    start();
    findReady("Wrap");
    downloadAll();
    EXPECT_EQ(getLeaderboardItem_Detail(num(0), num(0)), num(-(1 << 21)));
    EXPECT_EQ(getLeaderboardItem_Detail(num(0), num(1)), num(5));
    EXPECT_EQ(getLeaderboardItem_Detail(num(0), num(2)), kEngineError); // -1 reads as -1
}

TEST_F(LeaderboardDetailsTest, DetailsSurviveAShutdownAndNeedNoSteam) {
    steamsim_add_board("Weekly");
    const int32_t one[] = {42};
    steamsim_add_entry_details("Weekly", kUserBase, 1, one, 1);
    start();
    findReady("Weekly");
    setUploadDetail(num(0), num(1));
    downloadAll();
    shutdownSteam();
    EXPECT_EQ(getLeaderboardItem_Detail(num(0), num(0)), num(42));
    EXPECT_EQ(setUploadDetail(num(1), num(1)), kEngineTrue);
    clearUploadDetails();
    uploadScoreForce(num(3)); // no user-stats interface: nothing sent
    EXPECT_EQ(steamsim_call_count("UploadLeaderboardScore"), 0);
}

class FindOrCreateTest : public LeaderboardDetailsTest {
  protected:
    void findOrCreate(const char* board, EngineNumber sort, EngineNumber display) {
        GuardedRecord name(200, board);
        findOrCreateLeaderboard(name.get(), sort, display);
    }
    std::string boardName(EngineNumber expected) {
        GuardedRecord s(64, "kept");
        EXPECT_EQ(getLeaderboardName(s.get()), expected);
        EXPECT_TRUE(s.intact());
        return s.text();
    }
};

// A missing board is created with the sort method and display type asked for, then found like
// any board; an existing one is found as it is.
TEST_F(FindOrCreateTest, CreatesAMissingBoardAndFindsAnExistingOne) {
    steamsim_add_board("Weekly");
    steamsim_add_entry("Weekly", kUserBase, 50);
    start();
    findOrCreate("Times", num(1), num(3));
    EXPECT_EQ(getLeaderboardStatus(), 0);
    EXPECT_EQ(steamsim_last_call("FindOrCreateLeaderboard"),
              std::string("FindOrCreateLeaderboard(\"Times\", sort=1, display=3) -> call ") +
                  std::to_string(steamsim_last_call_handle("FindOrCreateLeaderboard")));
    pump();
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
    EXPECT_EQ(getLeaderboardStatus(), num(1));
    int sort = 0, display = 0;
    EXPECT_EQ(steamsim_board_info("Times", &sort, &display), 2);
    EXPECT_EQ(sort, 1);
    EXPECT_EQ(display, 3);
    EXPECT_EQ(boardName(kEngineTrue), "Times");
    EXPECT_EQ(getLeaderboardTotalEntries(), 0);

    // Ascending: the lower time ranks first, and keep-best keeps the lower one.
    uploadScore(num(700));
    pump();
    EXPECT_EQ(getUploadRank(), num(1));
    uploadScore(num(900));
    pump();
    EXPECT_EQ(getUploadChanged(), 0);
    EXPECT_EQ(steamsim_board_score("Times", kPlayer), 700);
    EXPECT_EQ(getLeaderboardTotalEntries(), num(1));

    findOrCreate("Weekly", num(1), num(2)); // exists: found as it is
    pump();
    EXPECT_EQ(getLeaderboardStatus(), num(1));
    EXPECT_EQ(steamsim_board_info("Weekly", &sort, &display), 1);
    EXPECT_EQ(sort, 2);
    EXPECT_EQ(display, 1);
    EXPECT_EQ(boardName(kEngineTrue), "Weekly");
    EXPECT_EQ(getLeaderboardTotalEntries(), num(1));
    EXPECT_EQ(steamsim_call_count("FindLeaderboard"), 0);
    EXPECT_TRUE(debugLines().empty());
}

// Any other sort or display value clears the board as a find does and sends nothing, status
// -1; a find still in flight stays in flight and its answer still lands.
TEST_F(FindOrCreateTest, OtherSortOrDisplayValuesSendNothing) {
    steamsim_add_board("Weekly");
    steamsim_add_entry("Weekly", kUserBase, 50);
    start();
    findReady("Weekly");
    downloadAll();
    const EngineNumber bad[][2] = {{num(0), num(1)},   {num(3), num(1)},      {num(1), num(0)},
                                   {num(2), num(4)},   {num(-1), num(1)},     {num(2.5), num(-0.5)},
                                   {INT_MIN, INT_MAX}, {num(1.99), num(3.99)}};
    int sent = 0;
    for (const auto& p : bad) {
        findOrCreate("Weekly", p[0], p[1]);
        const bool valid = p[0] == num(1.99); // 1 and 3
        sent += valid ? 1 : 0;
        EXPECT_EQ(isLeaderboardReady(), 0);
        EXPECT_EQ(isScoresReady(), 0);
        EXPECT_EQ(getLeaderboardStatus(), valid ? 0 : num(-1)) << p[0] << " " << p[1];
        EXPECT_EQ(getLeaderboardTotalEntries(), kEngineError);
        EXPECT_EQ(boardName(kEngineError), "kept");
    }
    EXPECT_EQ(steamsim_call_count("FindOrCreateLeaderboard"), sent);
    pump(); // the one valid request's answer
    EXPECT_EQ(getLeaderboardStatus(), num(1));

    steamsim_set_delay(STEAMSIM_FIND, 1);
    find("Weekly");
    findOrCreate("Other", num(0), num(1));
    EXPECT_EQ(getLeaderboardStatus(), num(-1));
    pump(2);
    EXPECT_EQ(getLeaderboardStatus(), num(1)); // the earlier find's answer
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
    EXPECT_EQ(steamsim_board_info("Other", nullptr, nullptr), 0);
}

// Faults of finds apply: not found writes the find's line and creates nothing; call-zero
// drops the earlier find; a newer find drops the older answer.
TEST_F(FindOrCreateTest, MeetsTheFaultsOfFinds) {
    start();
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NOT_FOUND);
    findOrCreate("New", num(2), num(1));
    pump();
    EXPECT_EQ(getLeaderboardStatus(), num(-1));
    EXPECT_EQ(debugLines(), std::vector<std::string>{"Leaderboard could not be found\n"});
    EXPECT_EQ(steamsim_board_info("New", nullptr, nullptr), 0);

    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_IO_FAILURE);
    findOrCreate("New", num(2), num(1));
    pump();
    EXPECT_EQ(isLeaderboardReady(), 0);
    EXPECT_EQ(debugLines(), std::vector<std::string>{"Leaderboard could not be found\n"});

    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NONE);
    steamsim_set_delay(STEAMSIM_FIND, 1);
    findOrCreate("New", num(2), num(1));
    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_CALL_ZERO);
    findOrCreate("New", num(2), num(1));
    EXPECT_EQ(getLeaderboardStatus(), num(-1));
    pump(3);
    EXPECT_EQ(getLeaderboardStatus(), num(-1)); // the earlier request was dropped
    EXPECT_TRUE(debugLines().empty());

    steamsim_set_fault(STEAMSIM_FIND, STEAMSIM_FAULT_NONE);
    steamsim_set_delay(STEAMSIM_FIND, 0);
    findOrCreate("Missing", num(2), num(1)); // created, but its answer is dropped
    find("Absent");
    pump();
    EXPECT_EQ(getLeaderboardStatus(), num(-1));
    EXPECT_EQ(debugLines(), std::vector<std::string>{"Leaderboard could not be found\n"});
}

// The name and the total go with the found board: -1 while there is none. The name is asked
// once, when the board is found, and stays through a shutdown like the table; the total is
// Steam's count, asked at each call, so -1 without Steam. The name is cut under the capacity
// rule, and a missing record is refused.
TEST_F(FindOrCreateTest, NameAndTotalFollowTheFoundBoard) {
    const std::string longName = "Bestenliste f\xC3\xBCr alle";
    steamsim_add_board(longName.c_str());
    for (int i = 0; i < 30; ++i)
        steamsim_add_entry(longName.c_str(), kUserBase + i, i);
    start();
    EXPECT_EQ(boardName(kEngineError), "kept");
    EXPECT_EQ(getLeaderboardTotalEntries(), kEngineError);
    findReady(longName.c_str());
    EXPECT_EQ(getLeaderboardTotalEntries(), num(30));
    EXPECT_EQ(boardName(kEngineTrue), longName);
    GuardedRecord small(15, "kept");
    EXPECT_EQ(getLeaderboardName(small.get()), kEngineTrue);
    EXPECT_EQ(small.text(), "Bestenliste f"); // "ü" would not fit whole
    EXPECT_TRUE(small.intact());
    EXPECT_EQ(getLeaderboardName(nullptr), kEngineError);
    EngineString noBuffer = {{0, 0, 0}, nullptr, 64};
    EXPECT_EQ(getLeaderboardName(&noBuffer), kEngineError);

    steamsim_add_entry(longName.c_str(), kPlayer, 5);
    EXPECT_EQ(getLeaderboardTotalEntries(), num(31)); // Steam's count, asked each time
    const int namesAsked = steamsim_call_count("GetLeaderboardName");
    EXPECT_EQ(boardName(kEngineTrue), longName);
    EXPECT_EQ(steamsim_call_count("GetLeaderboardName"), namesAsked);
    shutdownSteam();
    EXPECT_EQ(getLeaderboardTotalEntries(), kEngineError);
    EXPECT_EQ(boardName(kEngineTrue), longName);
    ASSERT_EQ(initSteam(), kEngineTrue);
    EXPECT_EQ(getLeaderboardTotalEntries(), num(31));
    find("Missing");
    EXPECT_EQ(getLeaderboardTotalEntries(), kEngineError);
    EXPECT_EQ(boardName(kEngineError), "kept");
}

TEST_F(FindOrCreateTest, AMissingNameRecordDoesNothing) {
    steamsim_add_board("Weekly");
    start();
    findReady("Weekly");
    findOrCreateLeaderboard(nullptr, num(1), num(1));
    EngineString noBuffer = {{0, 0, 0}, nullptr, 64};
    findOrCreateLeaderboard(&noBuffer, num(1), num(1));
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
    EXPECT_EQ(steamsim_call_count("FindOrCreateLeaderboard"), 0);
}

// Steam keeps board names below 128 bytes: a longer one is not created.
TEST_F(FindOrCreateTest, ANameOf128BytesOrMoreIsNotCreated) {
    start();
    findOrCreate(std::string(127, 'n').c_str(), num(2), num(1));
    pump();
    EXPECT_EQ(isLeaderboardReady(), kEngineTrue);
    findOrCreate(std::string(128, 'n').c_str(), num(2), num(1));
    pump();
    EXPECT_EQ(isLeaderboardReady(), 0);
    EXPECT_EQ(debugLines(), std::vector<std::string>{"Leaderboard could not be found\n"});
}
