// Registrations of binding objects, and call handles.
//
// Guarantees:
// - RegisterCallback sets bit 0 of the object's flags and writes the ID into its header;
//   UnregisterCallback clears bit 0. Call-result registration leaves the header alone.
// - Violations: a double registration, an unregister of something never registered, a call
//   result registered for handle 0, for a handle never issued or for a call already answered.
//   Unregistering a call result that Steam disarmed itself when the answer came, or an object
//   registered before a reset, is accepted.
// - A call is armed by at most one object; at most 64 callbacks and 64 call results at once.
#include "rehearsal/standin/steam_api_face/registry.h"

#include <inttypes.h>
#include <string.h>

#include "rehearsal/standin/export.h"
#include "rehearsal/standin/steam_api_face/binding_objects.h"
#include "rehearsal/standin/steamsim.h"
#include "rehearsal/standin/world/answers.h"
#include "rehearsal/standin/world/log.h"
#include "tavrix/steam/steam_api.h"

namespace {

enum {
    kMaxCallResults = 64,
    kAnsweredMemory = 1024,
    kMaxBeforeReset = 64,
};

struct CallbackRegistration {
    void* object;
    int callbackId;
};

struct CallResultRegistration {
    void* object;
    uint64_t call;
};

CallbackRegistration g_callbacks[kSimMaxCallbacks];
int g_callbackCount = 0;
CallResultRegistration g_callResults[kMaxCallResults];
int g_callResultCount = 0;

// Registrations live at a reset, whose unregistration is accepted later.
CallbackRegistration g_oldCallbacks[kMaxBeforeReset];
int g_oldCallbackCount = 0;
CallResultRegistration g_oldCallResults[kMaxBeforeReset];
int g_oldCallResultCount = 0;

// The newest answered calls, with the object the answer went to (null when dropped): a ring.
CallResultRegistration g_answered[kAnsweredMemory];
int g_answeredNext = 0;
int g_answeredCount = 0;

uintptr_t address(const void* object) {
    return reinterpret_cast<uintptr_t>(object);
}

int findCallback(const void* object) {
    for (int i = 0; i < g_callbackCount; ++i)
        if (g_callbacks[i].object == object)
            return i;
    return -1;
}

bool isRegisteredFor(const void* object, int callbackId) {
    const int i = findCallback(object);
    return i >= 0 && g_callbacks[i].callbackId == callbackId;
}

int findCallResult(const void* object, uint64_t call) {
    for (int i = 0; i < g_callResultCount; ++i)
        if (g_callResults[i].call == call &&
            (object == nullptr || g_callResults[i].object == object))
            return i;
    return -1;
}

template <typename T> void removeAt(T* table, int& count, int index) {
    memmove(&table[index], &table[index + 1], sizeof(T) * static_cast<size_t>(count - index - 1));
    --count;
}

template <typename T> void appendDroppingOldest(T* table, int& count, int capacity, const T& item) {
    if (count == capacity)
        removeAt(table, count, 0);
    table[count++] = item;
}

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

CallResultRegistration* findAnswered(uint64_t call) {
    for (int i = 0; i < g_answeredCount; ++i)
        if (g_answered[i].call == call)
            return &g_answered[i];
    return nullptr;
}

void rememberAnswered(uint64_t call, void* object) {
    g_answered[g_answeredNext] = CallResultRegistration{object, call};
    g_answeredNext = (g_answeredNext + 1) % kAnsweredMemory;
    if (g_answeredCount < kAnsweredMemory)
        ++g_answeredCount;
}

} // namespace

int simCallbackSnapshot(int callbackId, void** out) {
    int n = 0;
    for (int i = 0; i < g_callbackCount; ++i)
        if (g_callbacks[i].callbackId == callbackId)
            out[n++] = g_callbacks[i].object;
    return n;
}

bool simIsRegisteredFor(const void* object, int callbackId) {
    return isRegisteredFor(object, callbackId);
}

void* simArmedObject(uint64_t call) {
    const int i = findCallResult(nullptr, call);
    return i >= 0 ? g_callResults[i].object : nullptr;
}

void* simDisarmAnswered(uint64_t call) {
    const int i = findCallResult(nullptr, call);
    void* object = i >= 0 ? g_callResults[i].object : nullptr;
    if (i >= 0)
        removeAt(g_callResults, g_callResultCount, i);
    rememberAnswered(call, object);
    return object;
}

void simResetRegistry() {
    for (int i = 0; i < g_callbackCount; ++i)
        appendDroppingOldest(g_oldCallbacks, g_oldCallbackCount, kMaxBeforeReset, g_callbacks[i]);
    for (int i = 0; i < g_callResultCount; ++i)
        appendDroppingOldest(g_oldCallResults, g_oldCallResultCount, kMaxBeforeReset,
                             g_callResults[i]);
    g_callbackCount = 0;
    g_callResultCount = 0;
    g_answeredNext = 0;
    g_answeredCount = 0;
}

// ---- Steam functions ----

extern "C" {

STEAMSIM_EXPORT void TAVRIX_CALL SteamAPI_RegisterCallback(CCallbackBase* callback,
                                                           int callbackId) {
    simCount(SIM_SteamAPI_RegisterCallback);
    void* object = callback;
    const int existing = object != nullptr ? findCallback(object) : -1;
    const char* problem = nullptr;
    if (object == nullptr)
        problem = "null object";
    else if (existing >= 0)
        problem = "already registered";
    else if (g_callbackCount == kSimMaxCallbacks)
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
    const int old = findOldCallback(object);
    if (old >= 0)
        removeAt(g_oldCallbacks, g_oldCallbackCount, old);
    simSetObjectFlags(object, static_cast<uint8_t>(simObjectFlags(object) | kSimFlagRegistered));
    simSetObjectCallbackId(object, callbackId);
    g_callbacks[g_callbackCount++] = CallbackRegistration{object, callbackId};
}

STEAMSIM_EXPORT void TAVRIX_CALL SteamAPI_UnregisterCallback(CCallbackBase* callback) {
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

STEAMSIM_EXPORT void TAVRIX_CALL SteamAPI_RegisterCallResult(CCallbackBase* callback,
                                                             SteamAPICall_t call) {
    simCount(SIM_SteamAPI_RegisterCallResult);
    void* object = callback;
    const char* problem = nullptr;
    if (object == nullptr)
        problem = "null object";
    else if (call == 0)
        problem = "call handle 0";
    else if (call > simLastIssuedCall())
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
    g_callResults[g_callResultCount++] = CallResultRegistration{object, call};
}

STEAMSIM_EXPORT void TAVRIX_CALL SteamAPI_UnregisterCallResult(CCallbackBase* callback,
                                                               SteamAPICall_t call) {
    simCount(SIM_SteamAPI_UnregisterCallResult);
    void* object = callback;
    const char* result = "violation";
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
    if (strcmp(result, "violation") == 0)
        simViolation("SteamAPI_UnregisterCallResult(0x%" PRIxPTR ", call %" PRIu64
                     "): never registered",
                     address(object), call);
}

} // extern "C"

// ---- control API ----

int STEAMSIM_API steamsim_object_flags(const void* object) {
    return object != nullptr ? simObjectFlags(object) : 0;
}

int STEAMSIM_API steamsim_object_callback_id(const void* object) {
    return object != nullptr ? simObjectCallbackId(object) : 0;
}

int STEAMSIM_API steamsim_object_size_bytes(void* object) {
    return object != nullptr ? simCallbackSize(object) : 0;
}

void STEAMSIM_API steamsim_object_run_with_call(void* object, void* payload, int ioFailure,
                                                uint64_t call) {
    if (object != nullptr)
        simRunWithCall(object, payload, ioFailure != 0, call);
}

void STEAMSIM_API steamsim_object_run(void* object, void* payload) {
    if (object != nullptr)
        simRun(object, payload);
}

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

void* STEAMSIM_API steamsim_call_result_object(uint64_t call) {
    const int i = call != 0 ? findCallResult(nullptr, call) : -1;
    return i >= 0 ? g_callResults[i].object : nullptr;
}
