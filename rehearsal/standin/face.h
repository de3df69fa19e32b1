// What a face of the stand-in must provide to the world it carries. Each face (steam_api_face/,
// client_face/) defines these once; the world calls them and knows nothing else of the face.
#pragma once

#include <stdint.h>

// Forgets the face's own state; steamsim_reset calls it after resetting the world.
void simResetFace();
// Whether one of the plugin's binding objects is armed with the call, so that an answer nobody
// waits for can be told from one a face cannot see (a face that cannot tell answers true).
bool simCallArmed(uint64_t call);
