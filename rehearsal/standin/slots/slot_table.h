// The stand-in's interface objects, built from slot tables of its own rather than from the
// plugin's class declarations: an object is one word, the address of a table of functions in
// the slot order the Steam client serves for that version. A caller whose declarations put a
// method in another slot, or pass its arguments another way, reaches the wrong function and
// the tests see it.
//
// Each served function takes the object first and, in the 32-bit Windows build, uses MSVC's
// thiscall convention: the object in ECX, the arguments on the stack, popped by the callee.
// Every slot a version has exists; a slot the stand-in does not serve records a contract
// violation naming the interface and the slot, pops the bytes the real method pops and
// returns 0, so the caller's stack stays balanced.
//
// The objects are independent of how their answers reach the plugin: any face of the stand-in
// may hand them out.
#pragma once

#include <stdint.h>

#include "rehearsal/standin/thiscall.h"

typedef void* SimSelf;
typedef void (*SimSlotFunction)();

// One served interface version: its slot table and the name of every slot.
struct SimSlotTable {
    const char* version;
    const SimSlotFunction* slots;
    const char* const* names;
    int count;
};

// An interface object as a caller sees it: the table pointer in its first word.
struct SimInterfaceObject {
    const SimSlotFunction* table;
};

// Records that a slot the stand-in does not serve was called.
void simUnservedSlot(const SimSlotTable& table, int slot);

// The served tables and their objects, one each for the library's life.
extern const SimSlotTable kSimClient017;
extern const SimSlotTable kSimUser019;
extern const SimSlotTable kSimFriends015;
extern const SimSlotTable kSimUtils009;
extern const SimSlotTable kSimUtils010;
extern const SimSlotTable kSimUserStats011;
extern const SimSlotTable kSimApps008;
extern const SimSlotTable kSimRemoteStorage014;
extern SimInterfaceObject g_simClient017;
extern SimInterfaceObject g_simUser019;
extern SimInterfaceObject g_simFriends015;
extern SimInterfaceObject g_simUtils009;
extern SimInterfaceObject g_simUtils010;
extern SimInterfaceObject g_simUserStats011;
extern SimInterfaceObject g_simApps008;
extern SimInterfaceObject g_simRemoteStorage014;

// The bytes a thiscall callee with these arguments (after the object) pops: each argument
// takes a multiple of 4 bytes on the stack.
template <typename F> struct SimStackBytes;
template <typename R, typename... A> struct SimStackBytes<R STEAMSIM_THISCALL(SimSelf, A...)> {
    static constexpr int value = (0 + ... + static_cast<int>((sizeof(A) + 3) / 4 * 4));
};

// An unserved slot: the stack bytes it pops are an argument of that size.
template <int Bytes> struct SimStackWords { uint32_t words[Bytes / 4]; };

template <const SimSlotTable* Table, int Slot, int Bytes>
uint64_t STEAMSIM_THISCALL simUnservedSlotPopping(SimSelf, SimStackWords<Bytes>) {
    simUnservedSlot(*Table, Slot);
    return 0;
}

template <const SimSlotTable* Table, int Slot>
uint64_t STEAMSIM_THISCALL simUnservedSlotBare(SimSelf) {
    simUnservedSlot(*Table, Slot);
    return 0;
}

template <const SimSlotTable* Table, int Slot, int Bytes> SimSlotFunction simUnserved() {
#if defined(_WIN32) && defined(__i386__)
    if constexpr (Bytes > 0)
        return reinterpret_cast<SimSlotFunction>(&simUnservedSlotPopping<Table, Slot, Bytes>);
#endif
    return reinterpret_cast<SimSlotFunction>(&simUnservedSlotBare<Table, Slot>);
}

template <typename F> SimSlotFunction simServed(F* function) {
    return reinterpret_cast<SimSlotFunction>(function);
}

// A table file lists its version's slots once, in slot order, as
//   X(slot, name, bytes the callee pops, SERVED or UNSERVED)
// and SIM_SLOT_TABLE(table, object, version, slot count, list) builds the table, the slot names and
// the object from that list. A served slot's function is the one of that name visible in the table
// file; in the 32-bit build its arguments must take exactly the bytes the list gives, which is
// checked at compile time.
#if defined(_WIN32) && defined(__i386__)
#define SIM_CHECK_STACK_BYTES(name, bytes)                                                         \
    static_assert(SimStackBytes<decltype(name)>::value == (bytes), #name " pops " #bytes " byte"   \
                                                                         "s");
#else
#define SIM_CHECK_STACK_BYTES(name, bytes)
#endif
#define SIM_SLOT_CHECK_SERVED(name, bytes) SIM_CHECK_STACK_BYTES(name, bytes)
#define SIM_SLOT_CHECK_UNSERVED(name, bytes)
#define SIM_SLOT_ENTRY_SERVED(slot, name, bytes) simServed(&name)
#define SIM_SLOT_ENTRY_UNSERVED(slot, name, bytes) simUnserved<kThisTable, slot, bytes>()

constexpr bool simSlotsInOrder(const int* numbers, int count) {
    for (int i = 0; i < count; ++i)
        if (numbers[i] != i)
            return false;
    return true;
}

#define SIM_SLOT_CHECK(slot, name, bytes, kind) SIM_SLOT_CHECK_##kind(name, bytes)
#define SIM_SLOT_NUMBER(slot, name, bytes, kind) slot,
#define SIM_SLOT_NAME(slot, name, bytes, kind) #name,
#define SIM_SLOT_ENTRY(slot, name, bytes, kind) SIM_SLOT_ENTRY_##kind(slot, name, bytes),
#define SIM_SLOT_TABLE(table, object, version, slots, LIST)                                        \
    namespace {                                                                                    \
    LIST(SIM_SLOT_CHECK)                                                                           \
    constexpr int kSlotNumbers[] = {LIST(SIM_SLOT_NUMBER)};                                        \
    constexpr int kSlotCount = sizeof(kSlotNumbers) / sizeof(kSlotNumbers[0]);                     \
    static_assert(kSlotCount == (slots), version ": every slot of the version");                   \
    static_assert(simSlotsInOrder(kSlotNumbers, kSlotCount), version ": slots 0, 1, 2, ...");      \
    const char* const kSlotNames[] = {LIST(SIM_SLOT_NAME)};                                        \
    constexpr const SimSlotTable* kThisTable = &table;                                             \
    const SimSlotFunction kSlots[] = {LIST(SIM_SLOT_ENTRY)};                                       \
    }                                                                                              \
    const SimSlotTable table = {version, kSlots, kSlotNames, kSlotCount};                          \
    SimInterfaceObject object = {kSlots};
