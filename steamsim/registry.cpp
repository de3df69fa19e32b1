// Registrations, call handles, the answer queue and SteamAPI_RunCallbacks.
//
// Guarantees:
// - RegisterCallback sets bit 0 of the object's flags and writes the ID into its header;
//   UnregisterCallback clears bit 0. Call-result registration leaves the header alone.
// - A frame delivers, in the order queued, each answer queued before the frame began whose
//   delay has run out: a callback to every object registered for its ID (slot 0, with ioFailure
//   false and call 0), a call result to the object armed with the call (slot 0 with payload,
//   ioFailure and the delivered call, or slot 1 when asked), after disarming it, so a handler
//   may arm a new call. Answers queued by handlers wait for a later frame.
// - Slot 2 is asked first; an object whose size differs from the payload's is not called.
// - An answer for a call nobody is armed with is dropped without a violation.
// - Each object gets its own copy of the payload.
#include "steamsim/registry.h"

#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include "steam/steam_api.h"
#include "steamsim/export.h"
#include "steamsim/log.h"
#include "steamsim/slot_call.h"
#include "steamsim/steamsim.h"

namespace {

// Tracks which client objects are registered for callback IDs or armed with call handles, and
// holds queued answers until their frame comes. The simQueue functions fill g_queue through
// queueAnswer; SteamAPI_RunCallbacks empties it through takeDue and hands each answer to
// deliverCallback or deliverCallResult, which look objects up in the registration tables at that
// moment, not when the answer was queued. A handle must come from simIssueCall before an object
// can be armed with it. All state sits in fixed tables shared by these functions, and
// simResetRegistry moves live registrations aside so that their later unregistration still
// succeeds.
enum {
    kMaxCallbacks = 64,
    kMaxCallResults = 64,
    kMaxAnswers = 128,
    kAnsweredMemory = 1024,
    kMaxBeforeReset = 64,
};

// An object has at most one live row, so it listens for one ID at a time. The pointer is borrowed:
// nothing here frees the object.
struct CallbackRegistration {
    void* object;
    int callbackId;
};

// The same pair serves three tables: armed calls, calls armed before a reset, and answered calls.
// Only in the last may object be null.
struct CallResultRegistration {
    void* object;
    uint64_t call;
};

// A plain value, copied whole into and out of the queue, so a delivery does not depend on its old
// slot.
struct Answer {
    bool used;
    bool isCallResult;
    bool ioFailure;
    bool viaSlot1;
    int callbackId;
    int size;
    // First frame that may deliver it. Queued at frame 5 with a delay of 2, it becomes due in
    // frame 8.
    int dueFrame;
    // Slots are reused wherever one is free, so this number, not the slot's position, carries the
    // queue order.
    uint32_t seq;
    uint64_t call;
    // The handle the handler is told, which may differ from call, the one used to find the armed
    // object.
    uint64_t deliveredCall;
    SimProducer produce; // null: the payload was given when queued
    uint64_t args[kSimProducerArgs];
    alignas(8) unsigned char payload[kSimMaxPayload];
};

// Kept dense and in registration order, which is also the order in which objects receive a
// callback.
CallbackRegistration g_callbacks[kMaxCallbacks];
int g_callbackCount = 0;
// Registration refuses a second object for an armed call, so a call has at most one row here,
// while one object may hold several calls.
CallResultRegistration g_callResults[kMaxCallResults];
int g_callResultCount = 0;

// Registrations live at a reset, whose unregistration is accepted later.
CallbackRegistration g_oldCallbacks[kMaxBeforeReset];
int g_oldCallbackCount = 0;
CallResultRegistration g_oldCallResults[kMaxBeforeReset];
int g_oldCallResultCount = 0;

// The newest answered calls, with the object the answer went to (null when dropped): a ring.
CallResultRegistration g_answered[kAnsweredMemory];
// The slot written next; once the ring is full, that slot holds the oldest entry.
int g_answeredNext = 0;
int g_answeredCount = 0;

Answer g_queue[kMaxAnswers];
uint32_t g_nextSeq = 1; // never reset: orders answers across resets made from handlers
// The highest handle issued since the last reset. Registration refuses anything above it.
uint64_t g_lastCall = 0;
int g_frame = 0;
bool g_inRunCallbacks = false;

uintptr_t address(const void* object) {
    return reinterpret_cast<uintptr_t>(object);
}

int findCallback(const void* object) {
    for (int i = 0; i < g_callbackCount; ++i)
        if (g_callbacks[i].object == object)
            return i;
    return -1;
}

// Compares the ID as well, because a handler may unregister an object and register it again for
// another ID in the middle of a delivery.
bool isRegisteredFor(const void* object, int callbackId) {
    const int i = findCallback(object);
    return i >= 0 && g_callbacks[i].callbackId == callbackId;
}

// A null object matches any object, so callers that mean a particular object must rule out null
// first.
int findCallResult(const void* object, uint64_t call) {
    for (int i = 0; i < g_callResultCount; ++i)
        if (g_callResults[i].call == call &&
            (object == nullptr || g_callResults[i].object == object))
            return i;
    return -1;
}

// Closes the gap and keeps the order of the rest. With count 5 and index 1, three rows move down;
// with the last index, nothing moves. The index must be below count, and the ranges overlap, hence
// memmove.
template <typename T> void removeAt(T* table, int& count, int index) {
    memmove(&table[index], &table[index + 1], sizeof(T) * static_cast<size_t>(count - index - 1));
    --count;
}

// Never fails: at capacity the first row, which is the oldest, gives way to the new one.
template <typename T> void appendDroppingOldest(T* table, int& count, int capacity, const T& item) {
    if (count == capacity)
        removeAt(table, count, 0);
    table[count++] = item;
}

// Registering an object removes its row here, so it is never in the live and the old table at
// once.
int findOldCallback(const void* object) {
    for (int i = 0; i < g_oldCallbackCount; ++i)
        if (g_oldCallbacks[i].object == object)
            return i;
    return -1;
}

int findOldCallResult(const void* object, uint64_t call) {
    for (int i = 0; i < g_oldCallResultCount; ++i)
        if (g_oldCallResults[i].object == object && g_oldCallResults[i].call == call)
            return i;
    return -1;
}

// Entries 0 to g_answeredCount - 1 are valid whether or not the ring has wrapped. A call answered
// twice has two entries, and the one in the lower slot is returned.
CallResultRegistration* findAnswered(uint64_t call) {
    for (int i = 0; i < g_answeredCount; ++i)
        if (g_answered[i].call == call)
            return &g_answered[i];
    return nullptr;
}

// After slot 1023 the index returns to 0 and the oldest entry is overwritten. From then on that
// call no longer counts as answered.
void rememberAnswered(uint64_t call, void* object) {
    g_answered[g_answeredNext] = CallResultRegistration{object, call};
    g_answeredNext = (g_answeredNext + 1) % kAnsweredMemory;
    if (g_answeredCount < kAnsweredMemory)
        ++g_answeredCount;
}

// Includes answers still waiting out their delay, but not the one being delivered, which has
// already left the queue.
int pendingAnswers() {
    int n = 0;
    for (const Answer& a : g_queue)
        n += a.used ? 1 : 0;
    return n;
}

Answer* freeAnswer() {
    for (Answer& a : g_queue)
        if (!a.used)
            return &a;
    return nullptr;
}

// Takes a null payload only when a producer will make it or the size is 0. On a bad size or a full
// queue it reports a violation, returns false and leaves the queued answers as they were.
bool queueAnswer(const Answer& model, const void* payload) {
    if (model.size < 0 || model.size > kSimMaxPayload ||
        (payload == nullptr && model.produce == nullptr && model.size > 0)) {
        simViolation("answer %d: a payload of %d bytes cannot be queued", model.callbackId,
                     model.size);
        return false;
    }
    Answer* slot = freeAnswer();
    if (slot == nullptr) {
        simViolation("answer %d lost: the queue holds %d answers", model.callbackId, kMaxAnswers);
        return false;
    }
    *slot = model;
    // Must follow the copy of the model, whose own used and seq fields are not set.
    slot->used = true;
    slot->seq = g_nextSeq++;
    if (payload != nullptr && model.size > 0)
        memcpy(slot->payload, payload, static_cast<size_t>(model.size));
    return true;
}

// The oldest answer queued before the frame began that is due in it, moved out of the queue.
bool takeDue(int frame, uint32_t seqLimit, Answer& out) {
    // Picks the lowest seq among due answers. If seq 5 is due in frame 4 and seq 6 in frame 3,
    // frame 3 delivers seq 6 and frame 4 delivers seq 5.
    Answer* best = nullptr;
    for (Answer& a : g_queue)
        if (a.used && a.dueFrame <= frame && a.seq < seqLimit &&
            (best == nullptr || a.seq < best->seq))
            best = &a;
    if (best == nullptr)
        return false;
    out = *best;
    // Frees the slot before any handler runs, so a handler can queue into it while the caller
    // works on its copy.
    best->used = false;
    return true;
}

// Demands the exact size, so a short payload is never read past its end; out is left alone on
// failure.
template <typename P> bool readPayload(const Answer& a, P& out) {
    if (a.size != static_cast<int>(sizeof(P)))
        return false;
    memcpy(&out, a.payload, sizeof(P));
    return true;
}

// Makes the log summary. An unknown ID, or a known one whose payload has another size, falls
// through to the plain byte count.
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
        // The name comes from whoever queued the payload and may fill the whole array, so the
        // local copy is terminated before it is printed as a string.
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

// Keeps a handler from being given a payload smaller or larger than it expects. The number is the
// 1-based position for a callback and the handle for a call result; it serves only the message.
bool sizeMatches(void* object, const Answer& a, const char* target, uint64_t number) {
    const int size = simSizeSlot(object);
    if (size == a.size)
        return true;
    simViolation("answer %d to %s %" PRIu64 ": object 0x%" PRIxPTR
                 " reports %d bytes, payload has %d",
                 a.callbackId, target, number, address(object), size, a.size);
    return false;
}

// Works from a snapshot, because handlers may register or unregister and so shift the rows of
// g_callbacks. An object registered while this answer is being delivered does not receive it.
void deliverCallback(const Answer& a) {
    void* objects[kMaxCallbacks];
    int n = 0;
    for (int i = 0; i < g_callbackCount; ++i)
        if (g_callbacks[i].callbackId == a.callbackId)
            objects[n++] = g_callbacks[i].object;
    char summary[192];
    describe(a, summary, sizeof(summary));
    if (n == 0) {
        simLogLine("drop %d (no callback registered) (%s)", a.callbackId, summary);
        return;
    }
    for (int k = 0; k < n; ++k) {
        void* object = objects[k];
        // An earlier handler may have unregistered it (or destroyed it, unregistering it).
        if (!isRegisteredFor(object, a.callbackId))
            continue;
        if (!sizeMatches(object, a, "callback", static_cast<uint64_t>(k + 1)))
            continue;
        // Made afresh for each object, so what one handler writes into its payload does not reach
        // the next.
        alignas(8) unsigned char work[kSimMaxPayload];
        memcpy(work, a.payload, static_cast<size_t>(a.size));
        simLogLine("deliver %d to callback %d of %d (%s)", a.callbackId, k + 1, n, summary);
        simRunSlot0(object, work, false, 0);
    }
}

// Finds the object at delivery time, so a call armed after its answer was queued, but before the
// frame reaches it, still gets the answer.
void deliverCallResult(const Answer& a) {
    char summary[192];
    describe(a, summary, sizeof(summary));
    const int i = findCallResult(nullptr, a.call);
    if (i < 0) {
        // A dropped answer still uses up the call: a later attempt to arm it is refused as
        // answered already.
        rememberAnswered(a.call, nullptr);
        simLogLine("drop %d for call %" PRIu64 " (not armed) (%s)", a.callbackId, a.call, summary);
        return;
    }
    void* object = g_callResults[i].object;
    removeAt(g_callResults, g_callResultCount, i);
    // Recorded before the size check, so an object that is skipped for its size can still
    // unregister the call without a violation.
    rememberAnswered(a.call, object);
    if (!sizeMatches(object, a, "call", a.call))
        return;
    alignas(8) unsigned char work[kSimMaxPayload];
    memcpy(work, a.payload, static_cast<size_t>(a.size));
    char as[48] = "";
    // Logged only when the handles differ, and replaced by the slot 1 note below, since slot 1 is
    // given no handle.
    if (a.deliveredCall != a.call)
        snprintf(as, sizeof(as), " [as call %" PRIu64 "]", a.deliveredCall);
    simLogLine("deliver %d to call %" PRIu64 " (%s)%s%s", a.callbackId, a.call, summary,
               a.ioFailure ? " [io-failure]" : "", a.viaSlot1 ? " [slot 1]" : as);
    // Slot 1 receives the payload alone; ioFailure and the delivered call reach the object only
    // through slot 0.
    if (a.viaSlot1)
        simRunSlot1(object, work);
    else
        simRunSlot0(object, work, a.ioFailure, a.deliveredCall);
}

} // namespace

int simFrame() {
    return g_frame;
}

// Increments first, so the first handle is 1 and 0 stays free to mean no call.
uint64_t simIssueCall() {
    return ++g_lastCall;
}

bool simQueueCallback(int callbackId, const void* payload, int size, int delayFrames) {
    Answer model = {};
    model.callbackId = callbackId;
    model.size = size;
    // The 1 keeps an answer queued by a handler in frame 5 out of that frame: it is due in frame
    // 6. A negative delay counts as 0.
    model.dueFrame = g_frame + 1 + (delayFrames > 0 ? delayFrames : 0);
    return queueAnswer(model, payload);
}

// The handles are not checked against those issued; call only has to match an armed row when the
// answer comes due.
bool simQueueCallResult(uint64_t call, uint64_t deliveredCall, int callbackId, const void* payload,
                        int size, bool ioFailure, bool viaSlot1, int delayFrames) {
    Answer model = {};
    model.isCallResult = true;
    model.ioFailure = ioFailure;
    model.viaSlot1 = viaSlot1;
    model.callbackId = callbackId;
    model.size = size;
    model.call = call;
    model.deliveredCall = deliveredCall;
    model.dueFrame = g_frame + 1 + (delayFrames > 0 ? delayFrames : 0);
    return queueAnswer(model, payload);
}

// Queues a request whose payload is made in the frame that takes it. Until then the producer and
// its arguments are stored, and size states how many bytes the producer's payload has.
bool simQueueProducedCallResult(uint64_t call, int callbackId, int size, SimProducer produce,
                                const uint64_t* args, bool ioFailure, int delayFrames) {
    Answer model = {};
    model.isCallResult = true;
    model.ioFailure = ioFailure;
    model.callbackId = callbackId;
    model.size = size;
    model.call = call;
    model.deliveredCall = call;
    model.produce = produce;
    // Copies kSimProducerArgs values, so args must point to at least that many, and the caller's
    // array may go away afterwards.
    memcpy(model.args, args, sizeof(model.args));
    model.dueFrame = g_frame + 1 + (delayFrames > 0 ? delayFrames : 0);
    return queueAnswer(model, nullptr);
}

// Leaves the objects themselves untouched: their registered flag stays set until they unregister,
// which the old tables allow. When called from a handler, the running frame ends after that
// handler, as the old answers are gone and newer ones lie beyond its seqLimit.
void simResetRegistry() {
    for (int i = 0; i < g_callbackCount; ++i)
        appendDroppingOldest(g_oldCallbacks, g_oldCallbackCount, kMaxBeforeReset, g_callbacks[i]);
    for (int i = 0; i < g_callResultCount; ++i)
        appendDroppingOldest(g_oldCallResults, g_oldCallResultCount, kMaxBeforeReset,
                             g_callResults[i]);
    g_callbackCount = 0;
    g_callResultCount = 0;
    // Must go together with g_lastCall: handles restart at 1, and a remembered handle 1 would make
    // the new one look answered.
    g_answeredNext = 0;
    g_answeredCount = 0;
    for (Answer& a : g_queue)
        a.used = false;
    g_lastCall = 0;
    g_frame = 0;
}

// ---- Steam functions ----

extern "C" {

// Checks everything before changing anything, so a refused registration leaves the object's header
// and the tables as they were. Registering a live object again is refused even for the same ID.
STEAMSIM_EXPORT void STEAM_CALL SteamAPI_RegisterCallback(CCallbackBase* callback, int callbackId) {
    simCount(SIM_SteamAPI_RegisterCallback);
    void* object = callback;
    const int existing = object != nullptr ? findCallback(object) : -1;
    const char* problem = nullptr;
    if (object == nullptr)
        problem = "null object";
    else if (existing >= 0)
        problem = "already registered";
    else if (g_callbackCount == kMaxCallbacks)
        problem = "the callback table is full";
    simCallLine(SIM_SteamAPI_RegisterCallback, true,
                "SteamAPI_RegisterCallback(0x%" PRIxPTR ", %d) -> %s", address(object), callbackId,
                problem != nullptr ? "violation" : "ok");
    if (problem != nullptr) {
        simViolation("SteamAPI_RegisterCallback(0x%" PRIxPTR ", %d): %s%s", address(object),
                     callbackId, problem,
                     existing >= 0 && g_callbacks[existing].callbackId != callbackId
                         ? " for another ID"
                         : "");
        return;
    }
    // Drops the row from before the reset, so that one registration cannot be unregistered twice.
    const int old = findOldCallback(object);
    if (old >= 0)
        removeAt(g_oldCallbacks, g_oldCallbackCount, old);
    // Sets only the registered bit and keeps the object's other flags.
    simSetObjectFlags(object, static_cast<uint8_t>(simObjectFlags(object) | kSimFlagRegistered));
    simSetObjectCallbackId(object, callbackId);
    g_callbacks[g_callbackCount++] = CallbackRegistration{object, callbackId};
}

// Looks in the live table first and in the old one only when that fails. An unknown pointer is
// reported without its memory being touched.
STEAMSIM_EXPORT void STEAM_CALL SteamAPI_UnregisterCallback(CCallbackBase* callback) {
    simCount(SIM_SteamAPI_UnregisterCallback);
    void* object = callback;
    const int i = object != nullptr ? findCallback(object) : -1;
    const int old = object != nullptr && i < 0 ? findOldCallback(object) : -1;
    const char* result = i >= 0 ? "ok" : old >= 0 ? "ok (registered before reset)" : "violation";
    simCallLine(SIM_SteamAPI_UnregisterCallback, true,
                "SteamAPI_UnregisterCallback(0x%" PRIxPTR ") -> %s", address(object), result);
    if (i < 0 && old < 0) {
        simViolation("SteamAPI_UnregisterCallback(0x%" PRIxPTR "): never registered",
                     address(object));
        return;
    }
    if (i >= 0)
        removeAt(g_callbacks, g_callbackCount, i);
    else
        removeAt(g_oldCallbacks, g_oldCallbackCount, old);
    simSetObjectFlags(object, static_cast<uint8_t>(simObjectFlags(object) & ~kSimFlagRegistered));
}

STEAMSIM_EXPORT void STEAM_CALL SteamAPI_RegisterCallResult(CCallbackBase* callback,
                                                            SteamAPICall_t call) {
    simCount(SIM_SteamAPI_RegisterCallResult);
    void* object = callback;
    // The first failing check names the problem. With three handles issued, handle 4 is refused as
    // never issued, and handle 2 is refused once its answer has been delivered or dropped.
    const char* problem = nullptr;
    if (object == nullptr)
        problem = "null object";
    else if (call == 0)
        problem = "call handle 0";
    else if (call > g_lastCall)
        problem = "no request issued this handle";
    else if (findAnswered(call) != nullptr)
        problem = "the call was answered already";
    else if (findCallResult(object, call) >= 0)
        problem = "already registered";
    else if (findCallResult(nullptr, call) >= 0)
        problem = "another object is armed with the call";
    else if (g_callResultCount == kMaxCallResults)
        problem = "the call-result table is full";
    simCallLine(SIM_SteamAPI_RegisterCallResult, true,
                "SteamAPI_RegisterCallResult(0x%" PRIxPTR ", call %" PRIu64 ") -> %s",
                address(object), call, problem != nullptr ? "violation" : "ok");
    if (problem != nullptr) {
        simViolation("SteamAPI_RegisterCallResult(0x%" PRIxPTR ", call %" PRIu64 "): %s",
                     address(object), call, problem);
        return;
    }
    const int old = findOldCallResult(object, call);
    if (old >= 0)
        removeAt(g_oldCallResults, g_oldCallResultCount, old);
    // The object's header is not written here, unlike in callback registration.
    g_callResults[g_callResultCount++] = CallResultRegistration{object, call};
}

// Accepts three cases in turn: a call still armed, one armed before a reset, and one whose answer
// went to this same object.
STEAMSIM_EXPORT void STEAM_CALL SteamAPI_UnregisterCallResult(CCallbackBase* callback,
                                                              SteamAPICall_t call) {
    simCount(SIM_SteamAPI_UnregisterCallResult);
    void* object = callback;
    const char* result = "violation";
    // The null test matters: findCallResult would take null as a wildcard and disarm another
    // object's call.
    const int i = object != nullptr ? findCallResult(object, call) : -1;
    CallResultRegistration* answered = nullptr;
    if (i >= 0) {
        removeAt(g_callResults, g_callResultCount, i);
        result = "ok";
    } else if (const int old = object != nullptr ? findOldCallResult(object, call) : -1; old >= 0) {
        removeAt(g_oldCallResults, g_oldCallResultCount, old);
        result = "ok (registered before reset)";
    } else if (object != nullptr && (answered = findAnswered(call)) != nullptr &&
               answered->object == object) {
        // Steam disarmed it when the answer came; the object may not have seen that answer.
        answered->object = nullptr;
        result = "ok (answered already)";
    }
    simCallLine(SIM_SteamAPI_UnregisterCallResult, true,
                "SteamAPI_UnregisterCallResult(0x%" PRIxPTR ", call %" PRIu64 ") -> %s",
                address(object), call, result);
    // The text of result also decides the outcome, so the word here must stay the same as its
    // starting value above.
    if (strcmp(result, "violation") == 0)
        simViolation("SteamAPI_UnregisterCallResult(0x%" PRIxPTR ", call %" PRIu64
                     "): never registered",
                     address(object), call);
}

// Runs one frame to its end: handlers run inside the loop and may queue, register, unregister or
// reset, so the queue is searched afresh for each answer.
STEAMSIM_EXPORT void STEAM_CALL SteamAPI_RunCallbacks() {
    simCount(SIM_SteamAPI_RunCallbacks);
    if (g_inRunCallbacks) {
        simCallLine(SIM_SteamAPI_RunCallbacks, true, "SteamAPI_RunCallbacks() re-entered");
        simViolation("SteamAPI_RunCallbacks re-entered from a handler");
        return;
    }
    g_inRunCallbacks = true;
    // Raised before any delivery, so handlers that ask for the frame see the current one. The
    // local copy keeps its value if a handler resets g_frame.
    const int frame = ++g_frame;
    // Fixes which answers belong to this frame. If g_nextSeq is 12 here, only numbers up to 11
    // qualify, so handlers that keep queueing cannot prolong the loop.
    const uint32_t seqLimit = g_nextSeq;
    simCallLine(SIM_SteamAPI_RunCallbacks, false, "SteamAPI_RunCallbacks() frame %d", frame);
    bool announced = false;
    Answer a;
    while (takeDue(frame, seqLimit, a)) {
        // Writes the frame line only once an answer is taken, so idle frames add no such line.
        if (!announced)
            simLogLine("SteamAPI_RunCallbacks() frame %d", frame);
        announced = true;
        // Writes into the local copy, and has to run before delivery, which logs and copies the
        // payload.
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
    // A delay of 0 means the next frame. The result is not passed on, so a refused answer shows
    // only as a violation.
    simQueueCallback(callbackId, payload, size, 0);
}

void STEAMSIM_API steamsim_queue_call_result(uint64_t call, uint64_t deliveredCall, int callbackId,
                                             const void* payload, int size, int ioFailure,
                                             int viaSlot1) {
    simQueueCallResult(call, deliveredCall, callbackId, payload, size, ioFailure != 0,
                       viaSlot1 != 0, 0);
}

uint64_t STEAMSIM_API steamsim_new_call(void) {
    return simIssueCall();
}

int STEAMSIM_API steamsim_object_flags(const void* object) {
    return object != nullptr ? simObjectFlags(object) : 0;
}

int STEAMSIM_API steamsim_object_callback_id(const void* object) {
    return object != nullptr ? simObjectCallbackId(object) : 0;
}

// Asks the object through its own size slot, so this runs the object's code rather than reading a
// stored field.
int STEAMSIM_API steamsim_object_size_bytes(void* object) {
    return object != nullptr ? simSizeSlot(object) : 0;
}

// Calls the handler at once, past the queue and tables: there is no size check, and the handler
// works on the caller's payload, not on a copy.
void STEAMSIM_API steamsim_object_run_slot0(void* object, void* payload, int ioFailure,
                                            uint64_t call) {
    if (object != nullptr)
        simRunSlot0(object, payload, ioFailure != 0, call);
}

void STEAMSIM_API steamsim_object_run_slot1(void* object, void* payload) {
    if (object != nullptr)
        simRunSlot1(object, payload);
}

// With a null out it returns the full count and ignores max. Otherwise it returns how many were
// written: three matches with max 2 give 2.
int STEAMSIM_API steamsim_callback_objects(int callbackId, void** out, int max) {
    int n = 0;
    for (int i = 0; i < g_callbackCount; ++i) {
        if (g_callbacks[i].callbackId != callbackId)
            continue;
        if (out == nullptr)
            ++n;
        else if (n < max)
            out[n++] = g_callbacks[i].object;
    }
    return n;
}

// Returns null for handle 0 and for a call that is not armed, which includes one whose answer is
// being delivered.
void* STEAMSIM_API steamsim_call_result_object(uint64_t call) {
    const int i = call != 0 ? findCallResult(nullptr, call) : -1;
    return i >= 0 ? g_callResults[i].object : nullptr;
}

int STEAMSIM_API steamsim_pending_answers(void) {
    return pendingAnswers();
}

int STEAMSIM_API steamsim_frame(void) {
    return g_frame;
}
