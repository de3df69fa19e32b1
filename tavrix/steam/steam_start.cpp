/*
 * Starts and stops Steam through whichever start routine the lookup found, and keeps the text that
 * explains a failed start. A successful start and every stop also move the context's generation,
 * so that pointers judged by it are fetched again.
 */
#include "tavrix/steam/steam_start.h"

#include <string.h>

#include "tavrix/steam/steam_api.h"
#include "tavrix/steam/steam_context.h"
#include "tavrix/steam/steam_library.h"

namespace {

typedef bool(TAVRIX_CALL* InitFunction)();
typedef int32_t(TAVRIX_CALL* InternalInitFunction)(const char* versions, char* message);

} // namespace

const char kSteamStartUsualCauses[] =
    "Steam did not start: the Steam client is not running, or steam_appid.txt with the game's "
    "app ID is missing beside the game (during development), or this Steam account does not "
    "own the app";

namespace {

const char kNoStartRoutine[] =
    "Steam did not start: this steam_api library has neither SteamAPI_Init nor "
    "SteamInternal_SteamAPI_Init";

// The library writes at most 1023 characters and a NUL.
char g_message[1024];
// Points at a literal or at g_message, so text from an earlier failure can change under its reader
// at the next start.
const char* g_error = "";

bool g_looked = false;
InitFunction g_init = nullptr;
InternalInitFunction g_internalInit = nullptr;

void lookUp() {
    if (g_looked)
        return;
    // Set before the lookups, so a library with neither routine is not searched again.
    g_looked = true;
    g_init = reinterpret_cast<InitFunction>(steamLibraryFunction("SteamAPI_Init"));
    if (g_init == nullptr)
        g_internalInit = reinterpret_cast<InternalInitFunction>(
            steamLibraryFunction("SteamInternal_SteamAPI_Init"));
}

} // namespace

bool startSteam() {
    lookUp();
    bool started = false;
    // Assumed first, so a failure that brings no message still has a reason.
    g_error = kSteamStartUsualCauses;
    if (g_init != nullptr) {
        started = g_init();
    } else if (g_internalInit != nullptr) {
        // Emptied so that a message from an earlier attempt cannot pass for this one's.
        g_message[0] = '\0';
        started = g_internalInit(nullptr, g_message) == 0;
        g_message[sizeof(g_message) - 1] = '\0';
        if (g_message[0] != '\0')
            g_error = g_message;
    } else {
        g_error = kNoStartRoutine;
    }
    if (started) {
        g_error = "";
        steamSessionChanged();
    }
    return started;
}

void stopSteam() {
    SteamAPI_Shutdown();
    steamSessionChanged();
}

const char* steamStartError() {
    return g_error;
}

void clearSteamStartError() {
    g_error = "";
}
