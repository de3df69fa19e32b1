// The stand-in's interface objects, reached by slot index with its own picture of the client's
// convention (never through the plugin's classes): served slots work, every other slot of a
// version exists and reports itself, and GetSteamID keeps each platform's form (MSVC's result
// pointer on Windows, the value itself on Linux).
#include <string>

#include "rehearsal/standin/steam_api_face/binding_objects.h"
#include "tests/support/service_fixture.h"

namespace {

typedef void* Self;
typedef void*(STEAMSIM_THISCALL* UserBoundGetter)(Self, HSteamUser, HSteamPipe, const char*);
#if defined(_WIN32)
typedef CSteamID*(STEAMSIM_THISCALL* SteamIdSlot)(Self, CSteamID*);
#endif
typedef uint64_t(STEAMSIM_THISCALL* NoArgumentSlot)(Self);
typedef uint64_t(STEAMSIM_THISCALL* TwoWordSlot)(Self, uint32_t, uint32_t);
typedef void*(STEAMSIM_THISCALL* UtilsGetter)(Self, HSteamPipe, const char*);
typedef bool(STEAMSIM_THISCALL* TwoTextSlot)(Self, const char*, const char*);
typedef void(STEAMSIM_THISCALL* StoreSlot)(Self, uint32_t, int32_t);
typedef int32_t(STEAMSIM_THISCALL* CountSlot)(Self, int32_t);
#if defined(_WIN32)
typedef CSteamID*(STEAMSIM_THISCALL* FriendByIndexSlot)(Self, CSteamID*, int32_t, int32_t);
#else
typedef uint64_t (*FriendByIndexSlot)(Self, int32_t, int32_t);
#endif

template <typename Slot> Slot slotOf(void* object, int index) {
    void** table;
    memcpy(&table, object, sizeof(table));
    Slot slot;
    memcpy(&slot, &table[index], sizeof(slot));
    return slot;
}

#if defined(_WIN32)
CSteamID g_notOnTheStack;
#endif

} // namespace

class StandInSlotsTest : public ServiceTest {
  protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ASSERT_TRUE(SteamAPI_Init());
        client = SteamInternal_CreateInterface("SteamClient017");
        ASSERT_NE(client, nullptr);
        user = slotOf<UserBoundGetter>(client, 5)(client, SteamAPI_GetHSteamUser(),
                                                  SteamAPI_GetHSteamPipe(), "SteamUser019");
        ASSERT_NE(user, nullptr);
    }
    void TearDown() override {
        SteamAPI_Shutdown();
        ServiceTest::TearDown();
    }
    void expectViolation(const std::string& text) {
        EXPECT_EQ(steamsim_violations(), 1);
        EXPECT_NE(std::string(steamsim_last_violation()).find(text), std::string::npos)
            << steamsim_last_violation();
        steamsim_reset(); // the fixture's end checks for none
    }
    void* client = nullptr;
    void* user = nullptr;
};

#if defined(_WIN32)
TEST_F(StandInSlotsTest, GetSteamIDWritesThroughTheCallersResultPointer) {
    steamsim_set_player("Gordon", 76561198012345678ull);
    CSteamID id = 0;
    EXPECT_EQ(slotOf<SteamIdSlot>(user, 2)(user, &id), &id);
    EXPECT_EQ(id, 76561198012345678ull);
}

TEST_F(StandInSlotsTest, GetSteamIDRefusesAPointerOffTheStack) {
    g_notOnTheStack = 5;
    EXPECT_EQ(slotOf<SteamIdSlot>(user, 2)(user, &g_notOnTheStack), &g_notOnTheStack);
    EXPECT_EQ(g_notOnTheStack, 5u);
    expectViolation("GetSteamID: the result pointer");
}
#else
// Valve's Linux form: the ID is the result.
TEST_F(StandInSlotsTest, GetSteamIDReturnsTheID) {
    steamsim_set_player("Gordon", 76561198012345678ull);
    typedef uint64_t (*SteamIdValueSlot)(Self);
    EXPECT_EQ(slotOf<SteamIdValueSlot>(user, 2)(user), 76561198012345678ull);
}
#endif

namespace {

typedef bool(STEAMSIM_THISCALL* FlagSlot)(Self);
typedef bool(STEAMSIM_THISCALL* AppFlagSlot)(Self, uint32_t);
typedef uint32_t(STEAMSIM_THISCALL* AppWordSlot)(Self, uint32_t);
typedef const char*(STEAMSIM_THISCALL* TextSlot)(Self);
typedef const char*(STEAMSIM_THISCALL* KeyTextSlot)(Self, const char*);
typedef bool(STEAMSIM_THISCALL* DlcDataSlot)(Self, int32_t, uint32_t*, bool*, char*, int32_t);
typedef void(STEAMSIM_THISCALL* AppVoidSlot)(Self, uint32_t);
typedef bool(STEAMSIM_THISCALL* BufferSlot)(Self, char*, int32_t);
typedef uint32_t(STEAMSIM_THISCALL* FolderSlot)(Self, uint32_t, char*, uint32_t);

} // namespace

// STEAMAPPS_INTERFACE_VERSION008 by slot number, and SteamUtils009's UI language at 23.
TEST_F(StandInSlotsTest, TheAppsSlotsAnswerFromTheWorld) {
    void* apps = slotOf<UserBoundGetter>(client, 15)(client, SteamAPI_GetHSteamUser(),
                                                     SteamAPI_GetHSteamPipe(),
                                                     "STEAMAPPS_INTERFACE_VERSION008");
    void* utils = slotOf<void*(STEAMSIM_THISCALL*)(Self, HSteamPipe, const char*)>(client, 9)(
        client, SteamAPI_GetHSteamPipe(), "SteamUtils009");
    ASSERT_NE(apps, nullptr);
    ASSERT_NE(utils, nullptr);
    steamsim_set_license(1, 0, 1, 0, 1);
    steamsim_set_languages("german", "english,german", "french");
    steamsim_set_beta("preview");
    steamsim_set_build_id(4711);
    steamsim_set_launch_param("map", "dust");
    steamsim_add_dlc(1234560, "Soundtrack", 1, 0, 1, 1600000000u);
    steamsim_set_app_owner(76561198000000777ull);
    const struct {
        int slot;
        bool expected;
    } flags[] = {{0, true}, {1, false}, {2, true}, {3, false}, {9, true}};
    for (const auto& f : flags)
        EXPECT_EQ(slotOf<FlagSlot>(apps, f.slot)(apps), f.expected) << "slot " << f.slot;
    EXPECT_STREQ(slotOf<TextSlot>(apps, 4)(apps), "german");
    EXPECT_STREQ(slotOf<TextSlot>(apps, 5)(apps), "english,german");
    EXPECT_STREQ(slotOf<TextSlot>(utils, 23)(utils), "french");
    EXPECT_TRUE(slotOf<AppFlagSlot>(apps, 6)(apps, 1234560));
    EXPECT_FALSE(slotOf<AppFlagSlot>(apps, 7)(apps, 1234560));
    EXPECT_EQ(slotOf<AppWordSlot>(apps, 8)(apps, 1234560), 1600000000u);
    EXPECT_EQ(slotOf<NoArgumentSlot>(apps, 10)(apps) & 0xFFFFFFFFu, 1u);
    uint32_t dlc = 0;
    bool available = false;
    char name[5];
    EXPECT_TRUE(slotOf<DlcDataSlot>(apps, 11)(apps, 0, &dlc, &available, name, sizeof(name)));
    EXPECT_EQ(dlc, 1234560u);
    EXPECT_TRUE(available);
    EXPECT_STREQ(name, "Soun");
    char branch[16];
    EXPECT_TRUE(slotOf<BufferSlot>(apps, 15)(apps, branch, sizeof(branch)));
    EXPECT_STREQ(branch, "preview");
    char folder[64];
    EXPECT_EQ(slotOf<FolderSlot>(apps, 18)(apps, 480, folder, sizeof(folder)),
              strlen("C:\\Games\\Spacewar"));
    EXPECT_STREQ(slotOf<KeyTextSlot>(apps, 21)(apps, "map"), "dust");
    EXPECT_STREQ(slotOf<KeyTextSlot>(apps, 21)(apps, "@map"), "");
    EXPECT_EQ(slotOf<NoArgumentSlot>(apps, 23)(apps) & 0xFFFFFFFFu, 4711u);
#if defined(_WIN32)
    CSteamID owner = 0;
    EXPECT_EQ(slotOf<SteamIdSlot>(apps, 20)(apps, &owner), &owner);
    EXPECT_EQ(owner, 76561198000000777ull);
#else
    EXPECT_EQ(slotOf<NoArgumentSlot>(apps, 20)(apps), 76561198000000777ull);
#endif
    // InstallDLC (12) posts DlcInstalled_t; UninstallDLC (13) undoes the install at once.
    slotOf<AppVoidSlot>(apps, 12)(apps, 1234560);
    EXPECT_EQ(steamsim_pending_answers(), 1);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(steamsim_dlc_installed(1234560), 1);
    slotOf<AppVoidSlot>(apps, 13)(apps, 1234560);
    EXPECT_EQ(steamsim_dlc_installed(1234560), 0);
    // The slots nobody should call.
    const struct {
        int slot;
        const char* text;
    } unserved[] = {
        {14, "slot 14 (RequestAppProofOfPurchaseKey)"},
        {16, "slot 16 (MarkContentCorrupt)"},
        {19, "slot 19 (BIsAppInstalled)"},
        {24, "slot 24 (RequestAllProofOfPurchaseKeys)"},
        {32, "slot 32 (SetActiveBeta)"},
    };
    for (const auto& c : unserved) {
        if (c.slot == 24)
            EXPECT_EQ(slotOf<NoArgumentSlot>(apps, c.slot)(apps), 0u);
        else
            EXPECT_EQ(slotOf<AppWordSlot>(apps, c.slot)(apps, 1), 0u);
        expectViolation(std::string("STEAMAPPS_INTERFACE_VERSION008 ") + c.text);
        ASSERT_TRUE(SteamAPI_Init());
    }
}

TEST_F(StandInSlotsTest, AnUnservedSlotNamesItsInterfaceAndSlot) {
    const struct {
        int slot;
        const char* text;
    } cases[] = {
        {0, "SteamUser019 slot 0 (GetHSteamUser)"},
        {28, "SteamUser019 slot 28 (BIsPhoneRequiringVerification)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(slotOf<NoArgumentSlot>(user, c.slot)(user), 0u);
        expectViolation(c.text);
        ASSERT_TRUE(SteamAPI_Init());
    }
    // A slot that takes arguments pops them, as the client's does: the test goes on unharmed.
    EXPECT_EQ(slotOf<NoArgumentSlot>(client, 0)(client), 0u);
    expectViolation("SteamClient017 slot 0 (CreateSteamPipe)");
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_EQ(slotOf<TwoWordSlot>(client, 4)(client, 1, 1), 0u);
    expectViolation("SteamClient017 slot 4 (ReleaseUser)");
}

// The friends slots the plugin calls, by index: immediate friends (flag 4) in the world's order,
// ID 0 past the last, and rich presence within Steam's limits.
TEST_F(StandInSlotsTest, FriendsAndRichPresenceAnswerFromTheirSlots) {
    steamsim_add_user(76561198000000101ull, "Mira", nullptr, 1, 0);
    steamsim_add_user(76561198000000102ull, "Tomas", nullptr, 0, 0);
    steamsim_add_user(76561198000000103ull, "Ola", nullptr, 1, 0);
    void* friends = slotOf<UserBoundGetter>(client, 8)(client, SteamAPI_GetHSteamUser(),
                                                       SteamAPI_GetHSteamPipe(), "SteamFriends015");
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(slotOf<CountSlot>(friends, 3)(friends, 4), 2);
    EXPECT_EQ(slotOf<CountSlot>(friends, 3)(friends, 1), 0);
    const struct {
        int32_t index;
        uint64_t id;
    } cases[] = {{0, 76561198000000101ull}, {1, 76561198000000103ull}, {2, 0}, {-1, 0}};
    for (const auto& c : cases) {
#if defined(_WIN32)
        CSteamID id = 1;
        EXPECT_EQ(slotOf<FriendByIndexSlot>(friends, 4)(friends, &id, c.index, 4), &id);
#else
        const uint64_t id = slotOf<FriendByIndexSlot>(friends, 4)(friends, c.index, 4);
#endif
        EXPECT_EQ(id, c.id) << c.index;
    }
    const std::string longKey(64, 'k'), longValue(256, 'v');
    EXPECT_TRUE(slotOf<TwoTextSlot>(friends, 43)(friends, "status", "In the menu"));
    EXPECT_FALSE(slotOf<TwoTextSlot>(friends, 43)(friends, longKey.c_str(), "x"));
    EXPECT_FALSE(slotOf<TwoTextSlot>(friends, 43)(friends, "status", longValue.c_str()));
    EXPECT_STREQ(steamsim_rich_presence("status"), "In the menu");
    EXPECT_TRUE(slotOf<TwoTextSlot>(friends, 43)(friends, "status", ""));
    EXPECT_EQ(steamsim_rich_presence("status"), nullptr);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(
            slotOf<TwoTextSlot>(friends, 43)(friends, ("k" + std::to_string(i)).c_str(), "v"));
    EXPECT_FALSE(slotOf<TwoTextSlot>(friends, 43)(friends, "one-too-many", "v"));
    EXPECT_EQ(steamsim_rich_presence_count(), 20);
}

// A game's store page opens the overlay at the next frame and closes it after the world's stay:
// two 331 answers of 12 bytes; a request while it is open posts nothing more.
TEST_F(StandInSlotsTest, TheStoreOverlayPostsOpenedThenClosed) {
    void* friends = slotOf<UserBoundGetter>(client, 8)(client, SteamAPI_GetHSteamUser(),
                                                       SteamAPI_GetHSteamPipe(), "SteamFriends015");
    ASSERT_NE(friends, nullptr);
    slotOf<StoreSlot>(friends, 31)(friends, 480, 1);
    slotOf<StoreSlot>(friends, 31)(friends, 480, 0);
    EXPECT_EQ(steamsim_pending_answers(), 2);
    EXPECT_STREQ(steamsim_notice(0), "overlay: store page of app 480, add to cart");
    EXPECT_STREQ(steamsim_notice(1), "overlay: store page of app 480");
    steamsim_set_overlay(0, 2);
    SteamAPI_Shutdown(); // drops both answers and closes the overlay
    ASSERT_TRUE(SteamAPI_Init());
    slotOf<StoreSlot>(friends, 31)(friends, 480, 0);
    EXPECT_EQ(steamsim_pending_answers(), 0); // disabled: nothing opens it
}

// SteamUtils010 is served beside the context for its slot 34 alone.
TEST_F(StandInSlotsTest, SteamUtils010AnswersTheSteamDeckQuery) {
    steamsim_set_machine(1, 0, 0, 255);
    void* utils = slotOf<UtilsGetter>(client, 9)(client, SteamAPI_GetHSteamPipe(), "SteamUtils010");
    ASSERT_NE(utils, nullptr);
    EXPECT_EQ(slotOf<NoArgumentSlot>(utils, 34)(utils) & 0xFF, 1u);
    typedef void(STEAMSIM_THISCALL * RunFrameSlot)(Self);
    slotOf<RunFrameSlot>(utils, 14)(utils); // Valve's library's own
    expectViolation("SteamUtils010 RunFrame");
}

namespace {

typedef bool(STEAMSIM_THISCALL* NameSlot)(Self, const char*);
typedef bool(STEAMSIM_THISCALL* FileWriteSlot)(Self, const char*, const void*, int32_t);
typedef int32_t(STEAMSIM_THISCALL* FileReadSlot)(Self, const char*, void*, int32_t);
typedef uint64_t(STEAMSIM_THISCALL* FileWriteAsyncSlot)(Self, const char*, const void*, uint32_t);
typedef uint64_t(STEAMSIM_THISCALL* FileReadAsyncSlot)(Self, const char*, uint32_t, uint32_t);
typedef bool(STEAMSIM_THISCALL* FileReadAsyncCompleteSlot)(Self, uint64_t, void*, uint32_t);
typedef int32_t(STEAMSIM_THISCALL* NameCountSlot)(Self, const char*);
typedef int64_t(STEAMSIM_THISCALL* NameTimeSlot)(Self, const char*);
typedef int32_t(STEAMSIM_THISCALL* FileCountSlot)(Self);
typedef const char*(STEAMSIM_THISCALL* FileNameSlot)(Self, int32_t, int32_t*);
typedef bool(STEAMSIM_THISCALL* QuotaSlot)(Self, uint64_t*, uint64_t*);
typedef bool(STEAMSIM_THISCALL* SwitchSlot)(Self);
typedef void(STEAMSIM_THISCALL* SetSwitchSlot)(Self, bool);
typedef uint64_t(STEAMSIM_THISCALL* OneWordSlot)(Self, uint32_t);
typedef uint64_t(STEAMSIM_THISCALL* ThreeWordSlot)(Self, uint32_t, uint32_t, uint32_t);
typedef uint64_t(STEAMSIM_THISCALL* FourWordSlot)(Self, uint32_t, uint32_t, uint32_t, uint32_t);

} // namespace

// STEAMREMOTESTORAGE_INTERFACE_VERSION014 by slot index: every served slot answers from the
// files, GetQuota writes 64-bit counts, and the read's bytes wait for one complete copy.
TEST_F(StandInSlotsTest, RemoteStorageServesItsSlotsByIndex) {
    void* storage = slotOf<UserBoundGetter>(client, 17)(client, SteamAPI_GetHSteamUser(),
                                                        SteamAPI_GetHSteamPipe(),
                                                        "STEAMREMOTESTORAGE_INTERFACE_VERSION014");
    ASSERT_NE(storage, nullptr);
    EXPECT_TRUE(slotOf<FileWriteSlot>(storage, 0)(storage, "Save.txt", "level=3", 7));
    EXPECT_FALSE(slotOf<FileWriteSlot>(storage, 0)(storage, "empty.txt", "", 0));
    char bytes[8] = {};
    EXPECT_EQ(slotOf<FileReadSlot>(storage, 1)(storage, "SAVE.TXT", bytes, 3), 3);
    EXPECT_STREQ(bytes, "lev");
    EXPECT_TRUE(slotOf<NameSlot>(storage, 13)(storage, "save.txt"));
    EXPECT_TRUE(slotOf<NameSlot>(storage, 14)(storage, "save.txt"));
    EXPECT_EQ(slotOf<NameCountSlot>(storage, 15)(storage, "save.txt"), 7);
    EXPECT_EQ(slotOf<NameTimeSlot>(storage, 16)(storage, "save.txt"), 1735689600);
    EXPECT_EQ(slotOf<FileCountSlot>(storage, 18)(storage), 1);
    int32_t size = 0;
    EXPECT_STREQ(slotOf<FileNameSlot>(storage, 19)(storage, 0, &size), "save.txt");
    EXPECT_EQ(size, 7);
    EXPECT_STREQ(slotOf<FileNameSlot>(storage, 19)(storage, 1, &size), "");
    uint64_t total = 0;
    uint64_t available = 0;
    EXPECT_TRUE(slotOf<QuotaSlot>(storage, 20)(storage, &total, &available));
    EXPECT_EQ(total, 100000000u);
    EXPECT_EQ(available, 99999993u);
    EXPECT_TRUE(slotOf<SwitchSlot>(storage, 21)(storage));
    EXPECT_TRUE(slotOf<SwitchSlot>(storage, 22)(storage));
    slotOf<SetSwitchSlot>(storage, 23)(storage, false);
    EXPECT_FALSE(slotOf<SwitchSlot>(storage, 22)(storage));
    EXPECT_EQ(steamsim_cloud_app_enabled(), 0);

    const uint64_t write = slotOf<FileWriteAsyncSlot>(storage, 2)(storage, "b.txt", "xy", 2);
    EXPECT_NE(write, 0u);
    EXPECT_EQ(steamsim_cloud_file("b.txt", bytes, 2), 2);
    const uint64_t read = slotOf<FileReadAsyncSlot>(storage, 3)(storage, "save.txt", 0, 100);
    ASSERT_NE(read, 0u);
    EXPECT_EQ(slotOf<FileReadAsyncSlot>(storage, 3)(storage, "none.txt", 0, 1), 0u);
    char copy[8] = {};
    EXPECT_FALSE(slotOf<FileReadAsyncCompleteSlot>(storage, 4)(storage, read, copy, 6));
    EXPECT_TRUE(slotOf<FileReadAsyncCompleteSlot>(storage, 4)(storage, read, copy, 7));
    EXPECT_STREQ(copy, "level=3");
    EXPECT_FALSE(slotOf<FileReadAsyncCompleteSlot>(storage, 4)(storage, read, copy, 7));

    EXPECT_TRUE(slotOf<NameSlot>(storage, 5)(storage, "save.txt"));
    EXPECT_FALSE(slotOf<NameSlot>(storage, 14)(storage, "save.txt"));
    EXPECT_TRUE(slotOf<NameSlot>(storage, 6)(storage, "save.txt"));
    EXPECT_FALSE(slotOf<NameSlot>(storage, 13)(storage, "save.txt"));
    EXPECT_EQ(steamsim_violations(), 0) << steamsim_last_violation();
}

// The slots nobody should call (file sharing, sync platforms, write streams, UGC and Workshop)
// record a violation naming the slot, and pop their arguments.
TEST_F(StandInSlotsTest, RemoteStorageUnservedSlotsNameThemselves) {
    void* storage = slotOf<UserBoundGetter>(client, 17)(client, SteamAPI_GetHSteamUser(),
                                                        SteamAPI_GetHSteamPipe(),
                                                        "STEAMREMOTESTORAGE_INTERFACE_VERSION014");
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(slotOf<OneWordSlot>(storage, 7)(storage, 1), 0u);
    expectViolation("STEAMREMOTESTORAGE_INTERFACE_VERSION014 slot 7 (FileShare)");
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_EQ(slotOf<ThreeWordSlot>(storage, 24)(storage, 1, 2, 3), 0u);
    expectViolation("STEAMREMOTESTORAGE_INTERFACE_VERSION014 slot 24 (UGCDownload)");
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_EQ(slotOf<FourWordSlot>(storage, 54)(storage, 1, 2, 3, 4), 0u);
    expectViolation("STEAMREMOTESTORAGE_INTERFACE_VERSION014 slot 54 (UGCDownloadToLocation)");
}
