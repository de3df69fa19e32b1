// Starting Steam with whichever start routine the loaded library has, and why it did not start.
//
// Libraries before SDK 1.58 export SteamAPI_Init (true when started); later ones export only
// SteamInternal_SteamAPI_Init(versions, message), which is asked with no version list and
// answers 0 when started, or a failure code with its reason in the message. Both routines are
// looked up once, on the first start. Nothing here allocates: the reason is kept in a static
// buffer.
#pragma once

// True when Steam started.
bool startSteam();
// Shuts Steam down (harmless when it is not started).
void stopSteam();
// Why the newest startSteam failed: the library's own message where it gives one, else
// kSteamStartUsualCauses. "" after a successful start and before any.
const char* steamStartError();
// Back to "" as before any start (a host that releases the services and starts afresh).
void clearSteamStartError();

// The reason given when the library gives none.
extern const char kSteamStartUsualCauses[];
