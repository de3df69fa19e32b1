// Registrations of the plugin's binding objects, and call handles. Fixed tables; nothing here
// allocates.
#pragma once

#include <stdint.h>

enum { kSimMaxCallbacks = 64 };

// The objects registered for the ID (at most kSimMaxCallbacks), in registration order.
int simCallbackSnapshot(int callbackId, void** out);
bool simIsRegisteredFor(const void* object, int callbackId);
// The object armed with the call, null when none is.
void* simArmedObject(uint64_t call);
// The object armed with the call, disarmed; null when none is. Either way the call counts as
// answered from now on.
void* simDisarmAnswered(uint64_t call);

// Forgets registrations and handles. Objects registered now are remembered as registered
// before the reset, so their later unregistration is accepted silently: the plugin's objects
// outlive a test's reset.
void simResetRegistry();
