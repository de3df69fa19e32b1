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
