// The player among friends: rich presence, who the player played with, the immediate friends.
//
// Each asks Steam's friends interface at the call and answers as "nothing" without it: false,
// 0 friends, ID 0, a null name. Rich presence is kept by Steam within its own limits (a key
// below 64 bytes, a value below 256, at most 20 keys); a setting it refuses is false.
#pragma once

#include <stdint.h>

#include "tavrix/steam/steam_api.h"

namespace presence {

bool setRichPresence(const char* key, const char* value);
bool clearRichPresence();
bool setPlayedWith(CSteamID user);
int32_t friendCount();
// The friend at `index` (0 to friendCount() - 1); 0 for any other index.
CSteamID friendAt(int32_t index);
// That friend's persona name, or null for an index that names no friend.
const char* friendName(int32_t index);

} // namespace presence
