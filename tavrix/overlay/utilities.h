// What Steam tells of the session and the machine: time, country, battery, VR, Big Picture and
// the Steam Deck.
//
// Each asks Steam's utils interface at the call (the Steam Deck query SteamUtils010, on its
// own) and answers as "unknown" without it: false, a null text, battery -1.
#pragma once

#include <stdint.h>

namespace utilities {

// At most 2,097,151 (about 24 days): the largest whole number a script can be given.
int32_t secondsSinceAppActive();
bool serverRealTime(uint32_t& seconds);
const char* ipCountry();
// 0 to 100 percent, 255 on mains power, -1 without Steam.
int32_t batteryPower();
bool runningInVR();
bool inBigPictureMode();
bool onSteamDeck();

} // namespace utilities
