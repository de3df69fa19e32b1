// The binding objects the plugin hands to SteamAPI_Register*, as the stand-in pictures them:
// its own description of their header and of the three virtual slots it calls. Nothing of the
// plugin's classes is included, so the stand-in checks the plugin's layout instead of sharing it.
//
// Header: table pointer at 0, flags byte next (bit 0: registered), then the 32-bit callback ID,
// at natural offsets (4 and 8 in the 32-bit build). Slots as Valve's library of the platform
// calls them: on Windows 0 Run(payload, ioFailure, call) and 1 Run(payload), on Linux the two
// the other way round; 2 GetCallbackSizeBytes() on both. The slots are C++ member functions:
// they take the object first and, on 32-bit Windows, use the thiscall convention.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "rehearsal/standin/thiscall.h"

struct SimBindingHeader {
    void** vtable;
    uint8_t flags;
    int32_t callbackId;
};

#if defined(__i386__)
static_assert(offsetof(SimBindingHeader, flags) == 4, "flags byte at 4 in the 32-bit build");
static_assert(offsetof(SimBindingHeader, callbackId) == 8, "callback ID at 8 in the 32-bit build");
#endif

enum { kSimFlagRegistered = 0x01 };

typedef void(STEAMSIM_THISCALL* SimRunCallSlot)(void* self, void* payload, bool ioFailure,
                                                uint64_t call);
typedef void(STEAMSIM_THISCALL* SimRunSlot)(void* self, void* payload);
typedef int(STEAMSIM_THISCALL* SimSizeSlot)(void* self);

// Header fields are copied byte-wise: the object is the plugin's, of a type unknown here.
inline uint8_t simObjectFlags(const void* object) {
    uint8_t flags;
    memcpy(&flags, static_cast<const char*>(object) + offsetof(SimBindingHeader, flags), 1);
    return flags;
}

inline void simSetObjectFlags(void* object, uint8_t flags) {
    memcpy(static_cast<char*>(object) + offsetof(SimBindingHeader, flags), &flags, 1);
}

inline int32_t simObjectCallbackId(const void* object) {
    int32_t id;
    memcpy(&id, static_cast<const char*>(object) + offsetof(SimBindingHeader, callbackId),
           sizeof(id));
    return id;
}

inline void simSetObjectCallbackId(void* object, int32_t id) {
    memcpy(static_cast<char*>(object) + offsetof(SimBindingHeader, callbackId), &id, sizeof(id));
}

template <typename Slot> Slot simObjectSlot(const void* object, int index) {
    void** table;
    memcpy(&table, object, sizeof(table));
    Slot slot;
    memcpy(&slot, &table[index], sizeof(slot));
    return slot;
}

#if defined(_WIN32)
enum { kSimSlotRunWithCall = 0, kSimSlotRun = 1 };
#else
enum { kSimSlotRunWithCall = 1, kSimSlotRun = 0 };
#endif
enum { kSimSlotSize = 2 };

// Run with the I/O-failure flag and the call handle.
inline void simRunWithCall(void* object, void* payload, bool ioFailure, uint64_t call) {
    simObjectSlot<SimRunCallSlot>(object, kSimSlotRunWithCall)(object, payload, ioFailure, call);
}

// Run with the payload alone.
inline void simRun(void* object, void* payload) {
    simObjectSlot<SimRunSlot>(object, kSimSlotRun)(object, payload);
}

inline int simCallbackSize(void* object) {
    return simObjectSlot<SimSizeSlot>(object, kSimSlotSize)(object);
}
