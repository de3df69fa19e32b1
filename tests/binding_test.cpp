// The binding objects as steam_api.dll sees them: the stand-in reads their raw header and calls
// their table slots by index, knowing nothing of the plugin's classes.
#include <memory>
#include <vector>

#include "steam/steam_callback.h"
#include "tests/support/service_fixture.h"

namespace {

struct Recorder {
    std::vector<void*> payloads;
    std::vector<bool> ioFailures;
    CCallResult<Recorder, LeaderboardFindResult_t>* rearm = nullptr;
    uint64_t rearmWith = 0;

    void onStats(UserStatsReceived_t* p) { payloads.push_back(p); }
    void onFind(LeaderboardFindResult_t* p, bool io) {
        payloads.push_back(p);
        ioFailures.push_back(io);
        if (rearm != nullptr)
            rearm->Set(rearmWith, this, &Recorder::onFind);
    }
};

typedef CCallResult<Recorder, LeaderboardFindResult_t> FindResult;

void* raw(const CCallbackBase* object) {
    return const_cast<CCallbackBase*>(object);
}

} // namespace

class BindingTest : public ServiceTest {};

TEST_F(BindingTest, ServiceObjectsShowTheirHeaderAndSizes) {
    start();
    const int callbackIds[] = {1101, 1102, 1103};
    const int callbackSizes[] = {24, 16, 152};
    for (int i = 0; i < 3; ++i) {
        void* object = raw(g_achievements->binding(i));
        EXPECT_EQ(steamsim_object_flags(object), 1) << "registered callback " << callbackIds[i];
        EXPECT_EQ(steamsim_object_callback_id(object), callbackIds[i]);
        EXPECT_EQ(steamsim_object_size_bytes(object), callbackSizes[i]);
        void* registered[4] = {};
        ASSERT_EQ(steamsim_callback_objects(callbackIds[i], registered, 4), 1);
        EXPECT_EQ(registered[0], object);
    }
    const int resultIds[] = {1104, 1105, 1106};
    const int resultSizes[] = {16, 24, 32};
    for (int i = 0; i < 3; ++i) {
        void* object = raw(g_leaderboard->binding(i));
        EXPECT_EQ(steamsim_object_flags(object), 0) << "call result " << resultIds[i];
        EXPECT_EQ(steamsim_object_callback_id(object), resultIds[i]);
        EXPECT_EQ(steamsim_object_size_bytes(object), resultSizes[i]);
    }
}

TEST_F(BindingTest, UnboundCallbackKeepsZeroHeaderAndUnregistersNothing) {
    {
        CCallback<Recorder, UserStatsReceived_t, false> unbound(nullptr, &Recorder::onStats);
        EXPECT_EQ(steamsim_object_flags(unbound.base()), 0);
        EXPECT_EQ(steamsim_object_callback_id(unbound.base()), 0);
    }
    EXPECT_EQ(steamsim_call_count("SteamAPI_RegisterCallback"), 0);
    EXPECT_EQ(steamsim_call_count("SteamAPI_UnregisterCallback"), 0);
}

TEST_F(BindingTest, CallbackSlot0PassesThePayloadAloneAndDestructionUnregisters) {
    Recorder owner;
    {
        CCallback<Recorder, UserStatsReceived_t, false> callback(&owner, &Recorder::onStats);
        EXPECT_EQ(steamsim_object_flags(callback.base()), 1);
        UserStatsReceived_t payload = {};
        steamsim_object_run_slot0(callback.base(), &payload, 1, 77);
        steamsim_object_run_slot1(callback.base(), &payload);
        ASSERT_EQ(owner.payloads.size(), 2u);
        EXPECT_EQ(owner.payloads[0], &payload);
        EXPECT_EQ(owner.payloads[1], &payload);
    }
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
    EXPECT_EQ(steamsim_call_count("SteamAPI_UnregisterCallResult"), 1);
    EXPECT_EQ(steamsim_call_result_object(a), nullptr);
    EXPECT_EQ(steamsim_call_result_object(b), result.base());

    steamsim_object_run_slot0(result.base(), &payload, 0, a); // another call's handle
    EXPECT_TRUE(owner.payloads.empty());
    EXPECT_EQ(result.pendingCall(), b);

    steamsim_queue_call_result(a, a, 1104, &payload, sizeof(payload), 0, 0);
    steamsim_queue_call_result(b, b, 1104, &payload, sizeof(payload), 1, 0);
    SteamAPI_RunCallbacks();
    ASSERT_EQ(owner.payloads.size(), 1u);
    EXPECT_TRUE(owner.ioFailures[0]);
    EXPECT_FALSE(result.IsActive());
}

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

TEST_F(BindingTest, Slot1PassesFlagFalseAndLeavesIdle) {
    Recorder owner;
    FindResult result;
    const uint64_t a = steamsim_new_call();
    result.Set(a, &owner, &Recorder::onFind);
    LeaderboardFindResult_t payload = {5, 1};
    steamsim_queue_call_result(a, a, 1104, &payload, sizeof(payload), 1, 1);
    SteamAPI_RunCallbacks();
    ASSERT_EQ(owner.ioFailures.size(), 1u);
    EXPECT_FALSE(owner.ioFailures[0]);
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
    EXPECT_EQ(steamsim_call_count("SteamAPI_UnregisterCallResult"), 0);
    EXPECT_EQ(steamsim_call_result_object(b), result.base());
    owner.rearm = nullptr;
    steamsim_queue_call_result(b, b, 1104, &payload, sizeof(payload), 0, 0);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(owner.payloads.size(), 2u);
}
