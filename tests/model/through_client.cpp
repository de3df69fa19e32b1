// For the model runs through Valve's real steam_api: before main, the stand-in's control API is
// bound to its Steam client face beside this program, and the steam_api this program imports
// (Valve's, found by the library path or in the program's folder) is pointed at that client.
#include <stdio.h>
#include <stdlib.h>

#include <string>

#include "rehearsal/loader/dynamic_library.h"
#include "rehearsal/loader/steam_client_redirect.h"
#include "rehearsal/loader/steamsim_binding.h"

namespace {

bool bindThroughClient() {
    std::string error;
    const std::string client = programDirectory() + "/" + steamClientFileName();
    if (!bindSteamsim(client, error) || !redirectSteamClient(loadedSteamLibrary(), client, error)) {
        fprintf(stderr, "cannot run through the stand-in's Steam client: %s\n", error.c_str());
        exit(2);
    }
    return true;
}

const bool g_bound = bindThroughClient();

} // namespace
