// What every service shares: the outcome of the newest Steam request of one kind, as the services
// report it to scripts, and the outcome a request has once it is sent.
#pragma once

#include <stdint.h>

#include "tavrix/steam/steam_api.h"

enum RequestStatus : int8_t {
    kRequestPending = 0,   // none made yet, or the newest is still under way
    kRequestSucceeded = 1, // the newest was answered with success
    kRequestFailed = -1,   // the newest failed, or could not be sent
};

// A request Steam took is under way until its answer; call handle 0 means Steam refused it.
inline RequestStatus armed(SteamAPICall_t call) {
    return call != 0 ? kRequestPending : kRequestFailed;
}
