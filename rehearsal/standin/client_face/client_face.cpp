// The Steam client face: the exports and interfaces Valve's steam_api needs from the Steam
// client library, over the stand-in's world.
//
// Guarantees:
// - CreateInterface answers "SteamClient017" with a client that serves the plugin's getters as
//   through the steam_api face and also what Valve's 2016 library starts Steam through on that
//   version, "SteamClient020" and "SteamClient021" with the client the later libraries start
//   Steam through; anything else with null. The first pipe and the first user are both 1: the
//   2016 library passes them to GetISteamUser in swapped order.
// - Steam starts when Valve's library connects to the global user and stops when it releases
//   it (or closes every pipe); a pipe cannot be made while Steam is unavailable, which Valve's
//   library reports as no Steam client running.
// - Utils RunFrame is the world's frame. Each Steam_BGetCallback takes the next answer due in
//   that frame: a callback as its own message, a call result as a 703 message whose payload
//   Steam_GetAPICallResult then copies out with the I/O-failure flag. A message and its payload
//   stay where they are until Steam_FreeLastCallback.
// - Registration and dispatch are Valve's library's own: nothing here touches a binding object.
#include <inttypes.h>
#include <string.h>

#include "rehearsal/standin/client_face/client_face.h"
#include "rehearsal/standin/export.h"
#include "rehearsal/standin/face.h"
#include "rehearsal/standin/slots/client_interfaces.h"
#include "rehearsal/standin/slots/interfaces.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/log.h"
#include "rehearsal/standin/world/world.h"

namespace {

// Callback 703: a call result is waiting for Steam_GetAPICallResult.
struct SteamAPICallCompleted {
    uint64_t call;
    int32_t callbackId;
    uint32_t size;
};
static_assert(sizeof(SteamAPICallCompleted) == 16, "SteamAPICallCompleted_t is 16 bytes");
enum { kCallCompletedId = 703, kUser = 1 };

HSteamPipe g_nextPipe = 0;
HSteamPipe g_pipe = 0; // the pipe Valve's library started Steam on
HSteamUser g_user = 0;

// The message handed out last and not yet freed.
bool g_messageOut = false;
SimAnswer g_current;
SteamAPICallCompleted g_completed;

const char* shown(const char* version) {
    return version != nullptr ? version : "(null)";
}

bool is(const char* version, const char* expected) {
    return version != nullptr && strcmp(version, expected) == 0;
}

void stop(const char* why) {
    if (g_user == 0)
        return;
    g_user = 0;
    g_messageOut = false;
    simStop();
    simLogLine("Steam stopped (%s)", why);
}

} // namespace

void simResetFace() {
    g_nextPipe = 0;
    g_pipe = 0;
    g_user = 0;
    g_messageOut = false;
}

// Valve's library keeps the registrations: an answer is never known to be nobody's.
bool simCallArmed(uint64_t) {
    return true;
}

namespace sim_client02x {

HSteamPipe SIM_SLOT CreateSteamPipe(SimSelf) {
    const HSteamPipe pipe = simAvailable() ? ++g_nextPipe : 0;
    simLogLine("CreateSteamPipe() -> %d", static_cast<int>(pipe));
    return pipe;
}

bool SIM_SLOT BReleaseSteamPipe(SimSelf, HSteamPipe pipe) {
    simLogLine("BReleaseSteamPipe(%d)", static_cast<int>(pipe));
    if (pipe != 0 && pipe == g_pipe) {
        stop("its pipe was released");
        g_pipe = 0;
    }
    return pipe != 0;
}

HSteamUser SIM_SLOT ConnectToGlobalUser(SimSelf, HSteamPipe pipe) {
    const bool ok = pipe != 0 && simAvailable();
    if (ok) {
        g_pipe = pipe;
        g_user = kUser;
        simStart();
    }
    simLogLine("ConnectToGlobalUser(%d) -> %d", static_cast<int>(pipe), ok ? kUser : 0);
    return ok ? kUser : 0;
}

void SIM_SLOT ReleaseUser(SimSelf, HSteamPipe pipe, HSteamUser user) {
    simLogLine("ReleaseUser(%d, %d)", static_cast<int>(pipe), static_cast<int>(user));
    if (user == g_user)
        stop("the user was released");
}

void* SIM_SLOT GetISteamUser(SimSelf, HSteamUser user, HSteamPipe pipe, const char* version) {
    const bool ok = is(version, "SteamUser023") || is(version, "SteamUser021");
    simLogLine("GetISteamUser(%d, %d, \"%s\") -> %s", static_cast<int>(user),
               static_cast<int>(pipe), shown(version), ok ? "ok" : "null");
    return ok ? &g_simUser023 : nullptr;
}

// Asked for "SteamController008" and "SteamInput006" every frame until they come: null is fine.
void* SIM_SLOT GetISteamGenericInterface(SimSelf, HSteamUser user, HSteamPipe pipe,
                                         const char* version) {
    void* object = is(version, "SteamUtils010") ? &g_simUtils010 : nullptr;
    if (object != nullptr || (!is(version, "SteamController008") && !is(version, "SteamInput006")))
        simLogLine("GetISteamGenericInterface(%d, %d, \"%s\") -> %s", static_cast<int>(user),
                   static_cast<int>(pipe), shown(version), object != nullptr ? "ok" : "null");
    return object;
}

bool SIM_SLOT BShutdownIfAllPipesClosed(SimSelf) {
    simLogLine("BShutdownIfAllPipesClosed()");
    stop("every pipe closed");
    return true;
}

void SIM_SLOT Set_SteamAPI_CCheckCallbackRegisteredInProcess(SimSelf, void*) {}

} // namespace sim_client02x

namespace sim_client017_for_valve {

void* SIM_SLOT GetISteamUtils(SimSelf self, HSteamPipe pipe, const char* version) {
    if (!is(version, "SteamUtils008"))
        return sim_client017::GetISteamUtils(self, pipe, version);
    simLogLine("GetISteamUtils(%d, \"SteamUtils008\") -> ok", static_cast<int>(pipe));
    return &g_simUtils008;
}

// Asked for "SteamController003" every frame until it comes: null is fine, and not logged.
void* SIM_SLOT GetISteamController(SimSelf self, HSteamUser user, HSteamPipe pipe,
                                   const char* version) {
    if (is(version, "SteamController003"))
        return nullptr;
    return sim_client017::GetISteamController(self, user, pipe, version);
}

} // namespace sim_client017_for_valve

namespace sim_utils010 {

void SIM_SLOT RunFrame(SimSelf) {
    simBeginFrame();
}

} // namespace sim_utils010

namespace sim_user023 {

#if defined(_WIN32)
CSteamID* SIM_SLOT GetSteamID(SimSelf, CSteamID* result) {
    if (result != nullptr)
        *result = g_simConfig.playerId;
    return result;
}
#else
uint64_t SIM_SLOT GetSteamID(SimSelf) {
    return g_simConfig.playerId;
}
#endif

} // namespace sim_user023

extern "C" {

STEAMSIM_EXPORT void* CreateInterface(const char* version, int* code) {
    void* object = nullptr;
    if (is(version, "SteamClient021"))
        object = &g_simClient021;
    else if (is(version, "SteamClient020"))
        object = &g_simClient020;
    else if (simClient017(version) != nullptr)
        object = &g_simClient017ForValve;
    simLogLine("CreateInterface(\"%s\") -> %s", shown(version), object != nullptr ? "ok" : "null");
    if (code != nullptr)
        *code = object != nullptr ? 0 : 1;
    return object;
}

STEAMSIM_EXPORT bool Steam_BGetCallback(HSteamPipe pipe, CallbackMsg* out, int32_t*) {
    if (out == nullptr || pipe == 0 || pipe != g_pipe || g_messageOut)
        return false;
    if (!simTakeDueAnswer(g_current))
        return false;
    g_messageOut = true;
    char summary[192];
    simDescribeAnswer(g_current, summary, sizeof(summary));
    out->user = kUser;
    if (!g_current.isCallResult) {
        out->callbackId = g_current.callbackId;
        out->payload = g_current.payload;
        out->size = g_current.size;
        simLogLine("message %d (%s)", g_current.callbackId, summary);
        return true;
    }
    g_completed.call = g_current.call;
    g_completed.callbackId = g_current.callbackId;
    g_completed.size = static_cast<uint32_t>(g_current.size);
    out->callbackId = kCallCompletedId;
    out->payload = reinterpret_cast<uint8_t*>(&g_completed);
    out->size = sizeof(g_completed);
    simLogLine("message 703 for call %" PRIu64 ": %d (%s)%s", g_current.call, g_current.callbackId,
               summary, g_current.ioFailure ? " [io-failure]" : "");
    return true;
}

STEAMSIM_EXPORT bool Steam_FreeLastCallback(HSteamPipe) {
    const bool had = g_messageOut;
    g_messageOut = false;
    return had;
}

// Valve's library ignores the result, so *failed is always written.
STEAMSIM_EXPORT bool Steam_GetAPICallResult(HSteamPipe, uint64_t call, void* buffer, int size,
                                            int expectedId, bool* failed) {
    const bool match = g_messageOut && g_current.isCallResult && call == g_current.call;
    bool ok =
        match && buffer != nullptr && size == g_current.size && expectedId == g_current.callbackId;
    if (match && !ok)
        simViolation("Steam_GetAPICallResult(call %" PRIu64 ", size %d, id %d): the answer is %d "
                     "of %d bytes",
                     call, size, expectedId, g_current.callbackId, g_current.size);
    if (ok)
        memcpy(buffer, g_current.payload, static_cast<size_t>(size));
    if (failed != nullptr)
        *failed = !ok || g_current.ioFailure;
    return ok;
}

STEAMSIM_EXPORT void Steam_ReleaseThreadLocalMemory(int) {}

STEAMSIM_EXPORT bool Steam_IsKnownInterface(const char* version) {
    return is(version, "SteamClient020") || is(version, "SteamClient021") ||
           simClient017(version) != nullptr;
}

STEAMSIM_EXPORT void Steam_NotifyMissingInterface(HSteamPipe, const char* version) {
    simLogLine("Steam_NotifyMissingInterface(\"%s\")", shown(version));
}

} // extern "C"
