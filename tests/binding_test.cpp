// The binding objects as steam_api.dll sees them: the stand-in reads their raw header and calls
// their table slots by index, knowing nothing of the plugin's classes. The tests name the
// operation (Run with the call, Run, the size); which slot holds which is the platform's
// (steam_callback.h), pinned below from the compiler's own numbering.
#include <string.h>

#include <memory>
#include <vector>

#include "tavrix/cloud/cloud.h"
#include "tavrix/steam/steam_callback.h"
#include "tests/support/service_fixture.h"

namespace {

// Keeps the payload pointers as delivered, not copies, so a test can compare addresses or look at
// the buffer after dispatch. Only onFind adds to ioFailures, so its size counts the call results
// alone. With rearm set, each onFind arms that call result again with rearmWith.
struct Recorder {
    std::vector<void*> payloads;
    std::vector<bool> ioFailures;
    CCallResult<Recorder, LeaderboardFindResult_t>* rearm = nullptr;
    uint64_t rearmWith = 0;

    void onStats(UserStatsReceived_t* p) { payloads.push_back(p); }
    void onFind(LeaderboardFindResult_t* p, bool io) {
        payloads.push_back(p);
        ioFailures.push_back(io);
        // Set runs here from inside the delivery, so the finished call must already be off the
        // call result, or the new handle would be lost when the handler returns.
        if (rearm != nullptr)
            rearm->Set(rearmWith, this, &Recorder::onFind);
    }
};

typedef CCallResult<Recorder, LeaderboardFindResult_t> FindResult;

void* raw(const CCallbackBase* object) {
    return const_cast<CCallbackBase*>(object);
}

} // namespace

// Steam is started for every test: the stand-in, like Valve's library, dispatches nothing
// while it is not.
class BindingTest : public ServiceTest {
  protected:
    // The library is started directly, not through initSteam. The ASSERT matters: a fatal failure
    // in SetUp makes GoogleTest skip the test body, which could dispatch nothing anyway.
    void SetUp() override {
        ServiceTest::SetUp();
        ASSERT_TRUE(SteamAPI_Init());
    }
};

// With GCC's ABI a pointer to a virtual member function holds 1 + the slot's byte offset.
template <typename Method> int slotOf(Method method) {
    // The member pointer is wider than one word under this ABI, so only its first word, the one
    // that encodes the slot, is copied out.
    uintptr_t raw;
    static_assert(sizeof(method) >= sizeof(raw), "a member pointer holds at least a word");
    memcpy(&raw, &method, sizeof(raw));
    // With 8-byte pointers slot 2 is held as 17, and (17 - 1) / 8 gives 2; with 4-byte pointers it
    // is held as 9, and (9 - 1) / 4 gives 2 again.
    return static_cast<int>((raw - 1) / sizeof(void*));
}

TEST(BindingSlots, FollowThePlatformsSteamLibrary) {
    // Run is overloaded, so its address alone is ambiguous; casting to one of these two types
    // picks the overload.
    typedef void (CCallbackBase::*RunWithCall)(void*, bool, SteamAPICall_t);
    typedef void (CCallbackBase::*Run)(void*);
#if defined(_WIN32)
    const int runWithCall = 0, run = 1; // MSVC's layout, as Valve's Windows library calls them
#else
    const int runWithCall = 1, run = 0; // GCC's order of Valve's declarations
#endif
    EXPECT_EQ(slotOf(static_cast<RunWithCall>(&CCallbackBase::Run)), runWithCall);
    EXPECT_EQ(slotOf(static_cast<Run>(&CCallbackBase::Run)), run);
    // The two Run overloads fill slots 0 and 1 in either order, so the size keeps slot 2 on both
    // platforms.
    EXPECT_EQ(slotOf(&CCallbackBase::GetCallbackSizeBytes), 2);
}

// Two identical callbacks are queued, one before the shutdown and one during it. Shutdown drops
// the first; the second waits, undelivered, until Steam is started again, which is why the handler
// has run exactly once at the end.
TEST_F(BindingTest, ShutdownDropsQueuedAnswersKeepsRegistrationsAndStopsDispatch) {
    Recorder owner;
    CCallback<Recorder, UserStatsReceived_t, false> callback(&owner, &Recorder::onStats);
    UserStatsReceived_t payload = {};
    steamsim_queue_callback(1101, &payload, sizeof(payload));
    SteamAPI_Shutdown();
    EXPECT_EQ(steamsim_pending_answers(), 0);
    steamsim_queue_callback(1101, &payload, sizeof(payload));
    const int frame = steamsim_frame();
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(owner.payloads.empty());
    EXPECT_EQ(steamsim_frame(), frame) << "no frame passes while Steam is shut down";
    ASSERT_TRUE(SteamAPI_Init());
    // Nothing registers the object a second time, so the flag still being 1 shows that the
    // registration outlived the shutdown.
    EXPECT_EQ(steamsim_object_flags(callback.base()), 1);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(owner.payloads.size(), 1u);
}

TEST_F(BindingTest, CallbackPayloadIsZeroedAfterEveryHandlerRan) {
    struct Peek {
        std::vector<UserStatsReceived_t*> seen;
        std::vector<uint64_t> games;
        void on(UserStatsReceived_t* p) {
            seen.push_back(p);
            // The value has to be copied while the handler runs, because the buffer behind p is
            // cleared once both handlers have returned.
            games.push_back(p->gameID);
        }
    } a, b;
    CCallback<Peek, UserStatsReceived_t, false> first(&a, &Peek::on);
    CCallback<Peek, UserStatsReceived_t, false> second(&b, &Peek::on);
    UserStatsReceived_t payload = {};
    payload.gameID = 480;
    steamsim_queue_callback(1101, &payload, sizeof(payload));
    SteamAPI_RunCallbacks();
    ASSERT_EQ(a.seen.size(), 1u);
    ASSERT_EQ(b.seen.size(), 1u);
    EXPECT_EQ(a.seen[0], b.seen[0]) << "both handlers see the one buffer";
    EXPECT_EQ(a.games[0], 480u);
    EXPECT_EQ(b.games[0], 480u);
    EXPECT_EQ(a.seen[0]->gameID, 0u) << "zero-filled after the handlers";
}

// The bindings belong to the services, so start() has to come before g_achievements and
// g_leaderboard are used. Each service's binding(i) is expected in the order of the id and size
// arrays beside it.
TEST_F(BindingTest, ServiceObjectsShowTheirHeaderAndSizes) {
    start();
    const int callbackIds[] = {1101, 1102, 1103};
    const int callbackSizes[] = {24, 16, 152};
    for (int i = 0; i < 3; ++i) {
        void* object = raw(g_achievements->binding(i));
        EXPECT_EQ(steamsim_object_flags(object), 1) << "registered callback " << callbackIds[i];
        EXPECT_EQ(steamsim_object_callback_id(object), callbackIds[i]);
        EXPECT_EQ(steamsim_object_size_bytes(object), callbackSizes[i]);
        // There is room for more than the one object expected, and the count of 1 together with
        // the address shows that the service's binding is the sole receiver of this id.
        void* registered[4] = {};
        ASSERT_EQ(steamsim_callback_objects(callbackIds[i], registered, 4), 1);
        EXPECT_EQ(registered[0], object);
    }
    const int resultIds[] = {1104, 1105, 1106};
    const int resultSizes[] = {16, 24, 32};
    for (int i = 0; i < 3; ++i) {
        void* object = raw(g_leaderboard->binding(i));
        // No request has been made yet, so a call result is not registered, though its id and size
        // can already be read.
        EXPECT_EQ(steamsim_object_flags(object), 0) << "call result " << resultIds[i];
        EXPECT_EQ(steamsim_object_callback_id(object), resultIds[i]);
        EXPECT_EQ(steamsim_object_size_bytes(object), resultSizes[i]);
    }
}

// The cloud's call results: the write answer of 4 bytes and the read answer of 24 (Win32's
// pack 8, with the handle first).
TEST_F(BindingTest, CloudCallResultsShowTheirHeaderAndSizes) {
    start();
    const int resultIds[] = {1331, 1332};
    const int resultSizes[] = {4, 24};
    for (int i = 0; i < 2; ++i) {
        void* object = raw(g_cloud->binding(i));
        EXPECT_EQ(steamsim_object_flags(object), 0) << "call result " << resultIds[i];
        EXPECT_EQ(steamsim_object_callback_id(object), resultIds[i]);
        EXPECT_EQ(steamsim_object_size_bytes(object), resultSizes[i]);
    }
    EXPECT_EQ(g_cloud->binding(2), nullptr);
}

TEST_F(BindingTest, UnboundCallbackKeepsZeroHeaderAndUnregistersNothing) {
    {
        // Without an owner the constructor must not register, and the destructor must then not
        // unregister. The inner block ends the object's life before the calls are counted.
        CCallback<Recorder, UserStatsReceived_t, false> unbound(nullptr, &Recorder::onStats);
        EXPECT_EQ(steamsim_object_flags(unbound.base()), 0);
        EXPECT_EQ(steamsim_object_callback_id(unbound.base()), 0);
    }
    EXPECT_EQ(steamsim_call_count("SteamAPI_RegisterCallback"), 0);
    EXPECT_EQ(steamsim_call_count("SteamAPI_UnregisterCallback"), 0);
}

TEST_F(BindingTest, CallbackRunWithCallPassesThePayloadAloneAndDestructionUnregisters) {
    Recorder owner;
    {
        CCallback<Recorder, UserStatsReceived_t, false> callback(&owner, &Recorder::onStats);
        EXPECT_EQ(steamsim_object_flags(callback.base()), 1);
        UserStatsReceived_t payload = {};
        // The failure flag 1 and the call handle 77 have nowhere to go, as onStats takes only the
        // payload. Both ways of running must reach the handler with the same address, so no copy
        // is made on the way.
        steamsim_object_run_with_call(callback.base(), &payload, 1, 77);
        steamsim_object_run(callback.base(), &payload);
        ASSERT_EQ(owner.payloads.size(), 2u);
        EXPECT_EQ(owner.payloads[0], &payload);
        EXPECT_EQ(owner.payloads[1], &payload);
    }
    // Counted after the block has closed, when the destructor has run.
    EXPECT_EQ(steamsim_call_count("SteamAPI_UnregisterCallback"), 1);
}

TEST_F(BindingTest, CallResultDeliversOnlyItsPendingCall) {
    Recorder owner;
    FindResult result;
    EXPECT_EQ(steamsim_object_flags(result.base()), 0);
    EXPECT_EQ(steamsim_object_callback_id(result.base()), 1104);
    const uint64_t a = steamsim_new_call(), b = steamsim_new_call();
    LeaderboardFindResult_t payload = {5, 1};

    result.Set(a, &owner, &Recorder::onFind);
    result.Set(b, &owner, &Recorder::onFind); // drops a
    // The first Set had nothing pending to drop, so the single unregistration is the one that
    // released a.
    EXPECT_EQ(steamsim_call_count("SteamAPI_UnregisterCallResult"), 1);
    EXPECT_EQ(steamsim_call_result_object(a), nullptr);
    EXPECT_EQ(steamsim_call_result_object(b), result.base());

    steamsim_object_run_with_call(result.base(), &payload, 0, a); // another call's handle
    EXPECT_TRUE(owner.payloads.empty());
    EXPECT_EQ(result.pendingCall(), b);

    // Both answers are queued, but a no longer has an object. The one delivery is therefore b's,
    // recognisable by the failure flag that only b's answer carries.
    steamsim_queue_call_result(a, a, 1104, &payload, sizeof(payload), 0, 0);
    steamsim_queue_call_result(b, b, 1104, &payload, sizeof(payload), 1, 0);
    SteamAPI_RunCallbacks();
    ASSERT_EQ(owner.payloads.size(), 1u);
    EXPECT_TRUE(owner.ioFailures[0]);
    EXPECT_FALSE(result.IsActive());
}

// A zero handle means no call. On an idle object Set(0) registers nothing; on one waiting for a it
// unregisters a and arms nothing in its place, so the counts end at one each and a's later answer
// reaches nobody.
TEST_F(BindingTest, SetWithZeroUnregistersAndArmsNothing) {
    Recorder owner;
    FindResult result;
    result.Set(0, &owner, &Recorder::onFind);
    EXPECT_EQ(steamsim_call_count("SteamAPI_RegisterCallResult"), 0);
    const uint64_t a = steamsim_new_call();
    result.Set(a, &owner, &Recorder::onFind);
    result.Set(0, &owner, &Recorder::onFind);
    EXPECT_EQ(steamsim_call_count("SteamAPI_UnregisterCallResult"), 1);
    EXPECT_EQ(steamsim_call_count("SteamAPI_RegisterCallResult"), 1);
    LeaderboardFindResult_t payload = {5, 1};
    steamsim_queue_call_result(a, a, 1104, &payload, sizeof(payload), 0, 0);
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(owner.payloads.empty());
}

TEST_F(BindingTest, RunWithoutCallPassesFlagFalseAndLeavesIdle) {
    Recorder owner;
    FindResult result;
    const uint64_t a = steamsim_new_call();
    result.Set(a, &owner, &Recorder::onFind);
    LeaderboardFindResult_t payload = {5, 1};
    // The answer is queued with its failure flag at 1, yet the handler must see false: Run without
    // the call has no parameter to carry the flag.
    steamsim_queue_call_result(a, a, 1104, &payload, sizeof(payload), 1, 1);
    SteamAPI_RunCallbacks();
    ASSERT_EQ(owner.ioFailures.size(), 1u);
    EXPECT_FALSE(owner.ioFailures[0]);
    // This way of running also finishes the pending call, although no handle was passed to
    // compare.
    EXPECT_FALSE(result.IsActive());
}

TEST_F(BindingTest, HandlerMayRearmItsOwnCallResult) {
    Recorder owner;
    FindResult result;
    const uint64_t a = steamsim_new_call(), b = steamsim_new_call();
    owner.rearm = &result;
    owner.rearmWith = b;
    result.Set(a, &owner, &Recorder::onFind);
    LeaderboardFindResult_t payload = {5, 1};
    steamsim_queue_call_result(a, a, 1104, &payload, sizeof(payload), 0, 0);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(owner.payloads.size(), 1u);
    EXPECT_EQ(result.pendingCall(), b);
    // By the time the handler calls Set with b, a is no longer pending, so Set finds nothing to
    // unregister.
    EXPECT_EQ(steamsim_call_count("SteamAPI_UnregisterCallResult"), 0);
    EXPECT_EQ(steamsim_call_result_object(b), result.base());
    // Otherwise the second delivery would arm b once more from inside onFind.
    owner.rearm = nullptr;
    steamsim_queue_call_result(b, b, 1104, &payload, sizeof(payload), 0, 0);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(owner.payloads.size(), 2u);
}
