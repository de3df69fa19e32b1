// The answer queue, frames, call handles and the started state: the world's side of delivering
// answers. A face takes the due answers out in its own way (dispatch.cpp for the steam_api face,
// client_face.cpp for the Steam client face).
//
// Guarantees:
// - Frames count only while Steam is started; a frame yields, in the order queued, each answer
//   queued before the frame began whose delay has run out. Answers queued during a frame wait
//   for a later one. Stopping Steam drops every answer still queued, as Valve's library unloads
//   the client with them.
// - A produced answer's payload is made as the answer is taken from the queue, so its request
//   takes effect in the frame its answer arrives, whether or not anyone waits for it.
// - The queue holds kMaxAnswers answers. When it is full, the oldest answer that can only be
//   dropped (a call result nobody is armed with and whose request has no effect left to take)
//   makes room; when there is none, the answer is refused as a limit of the stand-in's own,
//   never as the plugin's violation.
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/face.h"

#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include "rehearsal/standin/steamsim.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/overlay.h"
#include "tavrix/steam/steam_api.h"

namespace {

enum { kMaxAnswers = 1024 };

SimAnswer g_queue[kMaxAnswers];
int g_queueEnd = 0;     // one past the last slot in use: scans stop there
uint32_t g_nextSeq = 1; // never reset: keeps the queue order even for a reset made by a handler
uint32_t g_frameSeqLimit = 0;
int g_frame = 0;
bool g_started = false;
uint64_t g_lastCall = 0;

int pendingAnswers() {
    int n = 0;
    for (int i = 0; i < g_queueEnd; ++i)
        n += g_queue[i].used ? 1 : 0;
    return n;
}

// The oldest queued answer that would be dropped when due: a call result for a call nobody is
// armed with, whose payload was made at request time.
SimAnswer* deadAnswer() {
    SimAnswer* oldest = nullptr;
    for (int i = 0; i < g_queueEnd; ++i) {
        SimAnswer& a = g_queue[i];
        if (a.used && a.isCallResult && a.produce == nullptr && !simCallArmed(a.call) &&
            (oldest == nullptr || a.seq < oldest->seq))
            oldest = &a;
    }
    return oldest;
}

SimAnswer* freeAnswer() {
    for (int i = 0; i < g_queueEnd; ++i)
        if (!g_queue[i].used)
            return &g_queue[i];
    if (g_queueEnd < kMaxAnswers)
        return &g_queue[g_queueEnd++];
    SimAnswer* dead = deadAnswer();
    if (dead != nullptr)
        simLogLine("drop %d for call %" PRIu64 " (not armed; the queue is full)", dead->callbackId,
                   dead->call);
    return dead;
}

void clearQueue() {
    for (int i = 0; i < g_queueEnd; ++i)
        g_queue[i].used = false;
    g_queueEnd = 0;
}

bool queueAnswer(const SimAnswer& model, const void* payload) {
    if (model.size < 0 || model.size > kSimMaxPayload ||
        (payload == nullptr && model.produce == nullptr && model.size > 0)) {
        simViolation("answer %d: a payload of %d bytes cannot be queued", model.callbackId,
                     model.size);
        return false;
    }
    SimAnswer* slot = freeAnswer();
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

// An answer of `callbackId` with a payload of `size` bytes, due after `delayFrames` more frames.
SimAnswer answerDue(int callbackId, int size, int delayFrames) {
    SimAnswer model = {};
    model.callbackId = callbackId;
    model.size = size;
    model.dueFrame = g_frame + 1 + (delayFrames > 0 ? delayFrames : 0);
    return model;
}

template <typename P> bool readPayload(const SimAnswer& a, P& out) {
    if (a.size != static_cast<int>(sizeof(P)))
        return false;
    memcpy(&out, a.payload, sizeof(P));
    return true;
}

void describeAnswer(const SimAnswer& a, char* out, size_t max) {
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

} // namespace

bool simStarted() {
    return g_started;
}

void simStart() {
    g_started = true;
}

void simStop() {
    g_started = false;
    clearQueue();
    simOverlayStopped();
}

int simFrame() {
    return g_frame;
}

int simBeginFrame() {
    if (g_started)
        ++g_frame;
    g_frameSeqLimit = g_nextSeq;
    return g_frame;
}

bool simTakeDueAnswer(SimAnswer& out) {
    if (!g_started)
        return false;
    SimAnswer* best = nullptr;
    for (int i = 0; i < g_queueEnd; ++i) {
        SimAnswer& a = g_queue[i];
        if (a.used && a.dueFrame <= g_frame && a.seq < g_frameSeqLimit &&
            (best == nullptr || a.seq < best->seq))
            best = &a;
    }
    if (best == nullptr)
        return false;
    out = *best;
    best->used = false;
    while (g_queueEnd > 0 && !g_queue[g_queueEnd - 1].used)
        --g_queueEnd;
    if (out.produce != nullptr)
        out.produce(out.args, out.payload);
    return true;
}

bool simQueueCallback(int callbackId, const void* payload, int size, int delayFrames) {
    return queueAnswer(answerDue(callbackId, size, delayFrames), payload);
}

bool simQueueCallResult(uint64_t call, uint64_t deliveredCall, int callbackId, const void* payload,
                        int size, bool ioFailure, bool withoutCall, int delayFrames) {
    SimAnswer model = answerDue(callbackId, size, delayFrames);
    model.isCallResult = true;
    model.ioFailure = ioFailure;
    model.withoutCall = withoutCall;
    model.call = call;
    model.deliveredCall = deliveredCall;
    return queueAnswer(model, payload);
}

bool simQueueProducedCallResult(uint64_t call, int callbackId, int size, SimProducer produce,
                                const uint64_t* args, bool ioFailure, int delayFrames) {
    SimAnswer model = answerDue(callbackId, size, delayFrames);
    model.isCallResult = true;
    model.ioFailure = ioFailure;
    model.call = call;
    model.deliveredCall = call;
    model.produce = produce;
    memcpy(model.args, args, sizeof(model.args));
    return queueAnswer(model, nullptr);
}

bool simQueueProducedCallback(int callbackId, int size, SimProducer produce, const uint64_t* args,
                              int delayFrames) {
    SimAnswer model = answerDue(callbackId, size, delayFrames);
    model.produce = produce;
    memcpy(model.args, args, sizeof(model.args));
    return queueAnswer(model, nullptr);
}

uint64_t simIssueCall() {
    return ++g_lastCall;
}

uint64_t simLastIssuedCall() {
    return g_lastCall;
}

void simDescribeAnswer(const SimAnswer& a, char* out, size_t max) {
    if (max > 0)
        out[0] = '\0';
    if (simLogging())
        describeAnswer(a, out, max);
}

void simResetAnswers() {
    clearQueue();
    g_frame = 0;
    g_started = false;
    g_lastCall = 0;
}

// ---- control API ----

void STEAMSIM_API steamsim_queue_callback(int callbackId, const void* payload, int size) {
    simQueueCallback(callbackId, payload, size, 0);
}

uint64_t STEAMSIM_API steamsim_new_call(void) {
    return simIssueCall();
}

int STEAMSIM_API steamsim_pending_answers(void) {
    return pendingAnswers();
}

int STEAMSIM_API steamsim_frame(void) {
    return g_frame;
}
