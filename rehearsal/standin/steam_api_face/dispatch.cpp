// SteamAPI_RunCallbacks of the steam_api face: the stand-in's own dispatch of the world's answers
// to the plugin's registered binding objects, in the manner of Valve's library.
//
// Guarantees:
// - Nothing runs while Steam is not started: no frame passes and nothing is delivered.
// - A frame delivers each due answer in the order queued: a callback to every object registered
//   for its ID through Run(payload), all of them handed one buffer that is zero-filled after the
//   last of them returned; a call result to the object armed with the call through Run with the
//   I/O-failure flag and the delivered call (or Run(payload) alone when asked), whose
//   registration is removed after that slot returns, so a handler may arm a new call.
// - The size slot is asked first; an object whose size differs from the payload's is not called,
//   but for a record that later SDKs extend, whose older prefix is enough.
// - An answer for a call nobody is armed with is dropped without a violation.
// - Re-entering RunCallbacks from a handler is a violation and delivers nothing.
#include <inttypes.h>
#include <stdio.h>
#include <string.h>

#include "rehearsal/standin/export.h"
#include "rehearsal/standin/steam_api_face/binding_objects.h"
#include "rehearsal/standin/steam_api_face/registry.h"
#include "rehearsal/standin/steamsim.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/log.h"
#include "tavrix/steam/steam_api.h"

namespace {

bool g_inRunCallbacks = false;
// The buffer every handler of an answer is handed: it outlives the frame, so that a test can
// see it zero-filled afterwards.
alignas(8) unsigned char g_delivery[kSimMaxPayload];

// Callback records that later SDKs extend at their end: an object built against an older SDK
// states the size of the fields it reads, a prefix of what the client posts.
bool growsWithSdk(int callbackId) {
    return callbackId == 331; // GameOverlayActivated_t: 1, 8 or 12 bytes
}

bool sizeMatches(void* object, const SimAnswer& a, const char* target, uint64_t number) {
    const int size = simCallbackSize(object);
    if (size == a.size ||
        (!a.isCallResult && growsWithSdk(a.callbackId) && size >= 1 && size <= a.size))
        return true;
    simViolation("answer %d to %s %" PRIu64 ": object 0x%" PRIxPTR
                 " reports %d bytes, payload has %d",
                 a.callbackId, target, number, reinterpret_cast<uintptr_t>(object), size, a.size);
    return false;
}

void deliverCallback(const SimAnswer& a) {
    memcpy(g_delivery, a.payload, sizeof(g_delivery));
    void* objects[kSimMaxCallbacks];
    const int n = simCallbackSnapshot(a.callbackId, objects);
    char summary[192];
    simDescribeAnswer(a, summary, sizeof(summary));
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
        simLogLine("deliver %d to callback %d of %d (%s)", a.callbackId, k + 1, n, summary);
        simRun(object, g_delivery);
    }
    memset(g_delivery, 0, sizeof(g_delivery));
}

void deliverCallResult(const SimAnswer& a) {
    char summary[192];
    simDescribeAnswer(a, summary, sizeof(summary));
    void* object = simArmedObject(a.call);
    if (object == nullptr) {
        simDisarmAnswered(a.call);
        simLogLine("drop %d for call %" PRIu64 " (not armed) (%s)", a.callbackId, a.call, summary);
        return;
    }
    if (!sizeMatches(object, a, "call", a.call)) {
        simDisarmAnswered(a.call);
        return;
    }
    char as[48] = "";
    if (a.deliveredCall != a.call)
        snprintf(as, sizeof(as), " [as call %" PRIu64 "]", a.deliveredCall);
    simLogLine("deliver %d to call %" PRIu64 " (%s)%s%s", a.callbackId, a.call, summary,
               a.ioFailure ? " [io-failure]" : "", a.withoutCall ? " [payload alone]" : as);
    memcpy(g_delivery, a.payload, sizeof(g_delivery));
    if (a.withoutCall)
        simRun(object, g_delivery);
    else
        simRunWithCall(object, g_delivery, a.ioFailure, a.deliveredCall);
    simDisarmAnswered(a.call);
    memset(g_delivery, 0, sizeof(g_delivery));
}

} // namespace

extern "C" {

STEAMSIM_EXPORT void TAVRIX_CALL SteamAPI_RunCallbacks() {
    simCount(SIM_SteamAPI_RunCallbacks);
    if (g_inRunCallbacks) {
        simCallLine(SIM_SteamAPI_RunCallbacks, true, "SteamAPI_RunCallbacks() re-entered");
        simViolation("SteamAPI_RunCallbacks re-entered from a handler");
        return;
    }
    if (!simStarted()) {
        simCallLine(SIM_SteamAPI_RunCallbacks, false, "SteamAPI_RunCallbacks() Steam not started");
        return;
    }
    g_inRunCallbacks = true;
    const int frame = simBeginFrame();
    simCallLine(SIM_SteamAPI_RunCallbacks, false, "SteamAPI_RunCallbacks() frame %d", frame);
    bool announced = false;
    SimAnswer a;
    while (simTakeDueAnswer(a)) {
        if (!announced)
            simLogLine("SteamAPI_RunCallbacks() frame %d", frame);
        announced = true;
        if (a.isCallResult)
            deliverCallResult(a);
        else
            deliverCallback(a);
    }
    g_inRunCallbacks = false;
}

} // extern "C"

// ---- control API of this face ----

void STEAMSIM_API steamsim_queue_call_result(uint64_t call, uint64_t deliveredCall, int callbackId,
                                             const void* payload, int size, int ioFailure,
                                             int withoutCall) {
    simQueueCallResult(call, deliveredCall, callbackId, payload, size, ioFailure != 0,
                       withoutCall != 0, 0);
}
