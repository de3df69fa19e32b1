// The outcome of the newest Steam request of one kind, as the services report it to scripts.
#pragma once

#include <stdint.h>

enum RequestStatus : int8_t {
    kRequestPending = 0,   // none made yet, or the newest is still under way
    kRequestSucceeded = 1, // the newest was answered with success
    kRequestFailed = -1,   // the newest failed, or could not be sent
};
