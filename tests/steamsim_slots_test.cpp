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
