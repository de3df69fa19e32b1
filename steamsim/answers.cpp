// The answer queue, frames and SteamAPI_RunCallbacks.
//
// Guarantees:
// - A frame delivers, in the order queued, each answer queued before the frame began whose
//   delay has run out: a callback to every object registered for its ID (slot 0, with ioFailure
//   false and call 0), a call result to the object armed with the call (slot 0 with payload,
//   ioFailure and the delivered call, or slot 1 when asked), after disarming it, so a handler
//   may arm a new call. Answers queued by handlers wait for a later frame.
// - A produced answer's payload is made as the answer is taken from the queue, before anyone
//   is looked up, so its request takes effect even when nobody is armed for it.
// - Slot 2 is asked first; an object whose size differs from the payload's is not called.
// - An answer for a call nobody is armed with is dropped without a violation.
// - The queue holds kMaxAnswers answers. When it is full, the oldest answer that can only be
//   dropped (a call result nobody is armed with and whose request has no effect left to take)
//   makes room; when there is none, the answer is refused as a limit of the stand-in's own,
//   never as the plugin's violation.
// - Each object gets its own copy of the payload; re-entering RunCallbacks from a handler is a
//   violation and delivers nothing.
#include "steamsim/answers.h"

#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include "steam/steam_api.h"
#include "steamsim/export.h"
#include "steamsim/log.h"
#include "steamsim/registry.h"
#include "steamsim/slot_call.h"
#include "steamsim/steamsim.h"

namespace {

enum { kMaxAnswers = 1024 };

struct Answer {
    bool used;
    bool isCallResult;
    bool ioFailure;
    bool viaSlot1;
    int callbackId;
    int size;
    int dueFrame;
    uint32_t seq;
    uint64_t call;
    uint64_t deliveredCall;
    SimProducer produce; // null: the payload was given when queued
    uint64_t args[kSimProducerArgs];
    alignas(8) unsigned char payload[kSimMaxPayload];
};

Answer g_queue[kMaxAnswers];
int g_queueEnd = 0;     // one past the last slot in use: scans stop there
uint32_t g_nextSeq = 1; // never reset: keeps the queue order even for a reset made by a handler
int g_frame = 0;
bool g_inRunCallbacks = false;

int pendingAnswers() {
    int n = 0;
    for (int i = 0; i < g_queueEnd; ++i)
        n += g_queue[i].used ? 1 : 0;
    return n;
}

// The oldest queued answer that would be dropped when due: a call result for a call nobody is
// armed with, whose payload was made at request time.
Answer* deadAnswer() {
    Answer* oldest = nullptr;
    for (int i = 0; i < g_queueEnd; ++i) {
        Answer& a = g_queue[i];
        if (a.used && a.isCallResult && a.produce == nullptr &&
            steamsim_call_result_object(a.call) == nullptr &&
            (oldest == nullptr || a.seq < oldest->seq))
            oldest = &a;
    }
    return oldest;
}

Answer* freeAnswer() {
    for (int i = 0; i < g_queueEnd; ++i)
        if (!g_queue[i].used)
            return &g_queue[i];
    if (g_queueEnd < kMaxAnswers)
        return &g_queue[g_queueEnd++];
    Answer* dead = deadAnswer();
    if (dead != nullptr)
        simLogLine("drop %d for call %" PRIu64 " (not armed; the queue is full)", dead->callbackId,
                   dead->call);
    return dead;
}

bool queueAnswer(const Answer& model, const void* payload) {
    if (model.size < 0 || model.size > kSimMaxPayload ||
        (payload == nullptr && model.produce == nullptr && model.size > 0)) {
        simViolation("answer %d: a payload of %d bytes cannot be queued", model.callbackId,
                     model.size);
        return false;
    }
    Answer* slot = freeAnswer();
    if (slot == nullptr) {
        simLimit("more than %d answers waiting at once: answer %d not queued", kMaxAnswers,
                 model.callbackId);
        return false;
    }
    *slot = model;
    slot->used = true;
    slot->seq = g_nextSeq++;
    if (payload != nullptr && model.size > 0)
        memcpy(slot->payload, payload, static_cast<size_t>(model.size));
    return true;
}

// The oldest answer queued before the frame began that is due in it, moved out of the queue.
bool takeDue(int frame, uint32_t seqLimit, Answer& out) {
    Answer* best = nullptr;
    for (int i = 0; i < g_queueEnd; ++i) {
        Answer& a = g_queue[i];
        if (a.used && a.dueFrame <= frame && a.seq < seqLimit &&
            (best == nullptr || a.seq < best->seq))
            best = &a;
    }
    if (best == nullptr)
        return false;
    out = *best;
    best->used = false;
    while (g_queueEnd > 0 && !g_queue[g_queueEnd - 1].used)
        --g_queueEnd;
    return true;
}

template <typename P> bool readPayload(const Answer& a, P& out) {
    if (a.size != static_cast<int>(sizeof(P)))
        return false;
    memcpy(&out, a.payload, sizeof(P));
    return true;
}

void describe(const Answer& a, char* out, size_t max) {
    UserStatsReceived_t received;
    UserStatsStored_t stored;
    UserAchievementStored_t achievement;
    LeaderboardFindResult_t found;
    LeaderboardScoresDownloaded_t downloaded;
    LeaderboardScoreUploaded_t uploaded;
    if (a.callbackId == UserStatsReceived_t::k_iCallback && readPayload(a, received)) {
        snprintf(out, max, "game=%" PRIu64 ", result=%d", received.gameID,
                 static_cast<int>(received.result));
    } else if (a.callbackId == UserStatsStored_t::k_iCallback && readPayload(a, stored)) {
        snprintf(out, max, "game=%" PRIu64 ", result=%d", stored.gameID,
                 static_cast<int>(stored.result));
    } else if (a.callbackId == UserAchievementStored_t::k_iCallback &&
               readPayload(a, achievement)) {
        achievement.achievementName[sizeof(achievement.achievementName) - 1] = '\0';
        snprintf(out, max, "game=%" PRIu64 ", name=\"%s\"", achievement.gameID,
                 achievement.achievementName);
    } else if (a.callbackId == LeaderboardFindResult_t::k_iCallback && readPayload(a, found)) {
        snprintf(out, max, "found=%d", found.leaderboardFound);
    } else if (a.callbackId == LeaderboardScoresDownloaded_t::k_iCallback &&
               readPayload(a, downloaded)) {
        snprintf(out, max, "entries=%" PRIu64 ", count=%d", downloaded.entries,
                 static_cast<int>(downloaded.entryCount));
    } else if (a.callbackId == LeaderboardScoreUploaded_t::k_iCallback &&
               readPayload(a, uploaded)) {
        snprintf(out, max, "success=%d, score=%d, changed=%d, rank=%d, previous=%d",
                 uploaded.success, static_cast<int>(uploaded.score), uploaded.scoreChanged,
                 static_cast<int>(uploaded.globalRankNew),
                 static_cast<int>(uploaded.globalRankPrevious));
    } else {
        snprintf(out, max, "%d bytes", a.size);
    }
}

bool sizeMatches(void* object, const Answer& a, const char* target, uint64_t number) {
    const int size = simSizeSlot(object);
    if (size == a.size)
        return true;
    simViolation("answer %d to %s %" PRIu64 ": object 0x%" PRIxPTR
                 " reports %d bytes, payload has %d",
                 a.callbackId, target, number, reinterpret_cast<uintptr_t>(object), size, a.size);
    return false;
}

void deliverCallback(const Answer& a) {
    void* objects[kSimMaxCallbacks];
    const int n = simCallbackSnapshot(a.callbackId, objects);
    char summary[192] = "";
    if (simLogging())
        describe(a, summary, sizeof(summary));
    if (n == 0) {
        simLogLine("drop %d (no callback registered) (%s)", a.callbackId, summary);
        return;
    }
    for (int k = 0; k < n; ++k) {
        void* object = objects[k];
        // An earlier handler may have unregistered it (or destroyed it, unregistering it).
        if (!simIsRegisteredFor(object, a.callbackId))
            continue;
        if (!sizeMatches(object, a, "callback", static_cast<uint64_t>(k + 1)))
            continue;
        alignas(8) unsigned char work[kSimMaxPayload];
        memcpy(work, a.payload, static_cast<size_t>(a.size));
        simLogLine("deliver %d to callback %d of %d (%s)", a.callbackId, k + 1, n, summary);
        simRunSlot0(object, work, false, 0);
    }
}

void deliverCallResult(const Answer& a) {
    char summary[192] = "";
    if (simLogging())
        describe(a, summary, sizeof(summary));
    void* object = simDisarmAnswered(a.call);
    if (object == nullptr) {
        simLogLine("drop %d for call %" PRIu64 " (not armed) (%s)", a.callbackId, a.call, summary);
        return;
    }
    if (!sizeMatches(object, a, "call", a.call))
        return;
    alignas(8) unsigned char work[kSimMaxPayload];
    memcpy(work, a.payload, static_cast<size_t>(a.size));
    char as[48] = "";
    if (a.deliveredCall != a.call)
        snprintf(as, sizeof(as), " [as call %" PRIu64 "]", a.deliveredCall);
    simLogLine("deliver %d to call %" PRIu64 " (%s)%s%s", a.callbackId, a.call, summary,
               a.ioFailure ? " [io-failure]" : "", a.viaSlot1 ? " [slot 1]" : as);
    if (a.viaSlot1)
        simRunSlot1(object, work);
    else
        simRunSlot0(object, work, a.ioFailure, a.deliveredCall);
}

} // namespace

int simFrame() {
    return g_frame;
}

namespace {

// An answer of `callbackId` with a payload of `size` bytes, due after `delayFrames` more frames.
Answer answerDue(int callbackId, int size, int delayFrames) {
    Answer model = {};
    model.callbackId = callbackId;
    model.size = size;
    model.dueFrame = g_frame + 1 + (delayFrames > 0 ? delayFrames : 0);
    return model;
}

} // namespace

bool simQueueCallback(int callbackId, const void* payload, int size, int delayFrames) {
    return queueAnswer(answerDue(callbackId, size, delayFrames), payload);
}

bool simQueueCallResult(uint64_t call, uint64_t deliveredCall, int callbackId, const void* payload,
                        int size, bool ioFailure, bool viaSlot1, int delayFrames) {
    Answer model = answerDue(callbackId, size, delayFrames);
    model.isCallResult = true;
    model.ioFailure = ioFailure;
    model.viaSlot1 = viaSlot1;
    model.call = call;
    model.deliveredCall = deliveredCall;
    return queueAnswer(model, payload);
}

bool simQueueProducedCallResult(uint64_t call, int callbackId, int size, SimProducer produce,
                                const uint64_t* args, bool ioFailure, int delayFrames) {
    Answer model = answerDue(callbackId, size, delayFrames);
    model.isCallResult = true;
    model.ioFailure = ioFailure;
    model.call = call;
    model.deliveredCall = call;
    model.produce = produce;
    memcpy(model.args, args, sizeof(model.args));
    return queueAnswer(model, nullptr);
}

void simResetAnswers() {
    for (Answer& a : g_queue)
        a.used = false;
    g_queueEnd = 0;
    g_frame = 0;
}

extern "C" {

STEAMSIM_EXPORT void TAVRIX_CALL SteamAPI_RunCallbacks() {
    simCount(SIM_SteamAPI_RunCallbacks);
    if (g_inRunCallbacks) {
        simCallLine(SIM_SteamAPI_RunCallbacks, true, "SteamAPI_RunCallbacks() re-entered");
        simViolation("SteamAPI_RunCallbacks re-entered from a handler");
        return;
    }
    g_inRunCallbacks = true;
    const int frame = ++g_frame;
    const uint32_t seqLimit = g_nextSeq;
    simCallLine(SIM_SteamAPI_RunCallbacks, false, "SteamAPI_RunCallbacks() frame %d", frame);
    bool announced = false;
    Answer a;
    while (takeDue(frame, seqLimit, a)) {
        if (!announced)
            simLogLine("SteamAPI_RunCallbacks() frame %d", frame);
        announced = true;
        if (a.produce != nullptr)
            a.produce(a.args, a.payload);
        if (a.isCallResult)
            deliverCallResult(a);
        else
            deliverCallback(a);
    }
    g_inRunCallbacks = false;
}

} // extern "C"

// ---- control API ----

void STEAMSIM_API steamsim_queue_callback(int callbackId, const void* payload, int size) {
    simQueueCallback(callbackId, payload, size, 0);
}

void STEAMSIM_API steamsim_queue_call_result(uint64_t call, uint64_t deliveredCall, int callbackId,
                                             const void* payload, int size, int ioFailure,
                                             int viaSlot1) {
    simQueueCallResult(call, deliveredCall, callbackId, payload, size, ioFailure != 0,
                       viaSlot1 != 0, 0);
}

int STEAMSIM_API steamsim_pending_answers(void) {
    return pendingAnswers();
}

int STEAMSIM_API steamsim_frame(void) {
    return g_frame;
}
