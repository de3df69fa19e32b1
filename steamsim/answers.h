// The answer queue and frames: answers are delivered only inside SteamAPI_RunCallbacks, each
// frame delivering what is due in the order it was queued. Fixed tables; nothing here
// allocates.
#pragma once

#include <stdint.h>

enum { kSimMaxPayload = 256 };

// RunCallbacks calls so far (re-entered calls, which run no frame, not included).
int simFrame();

// Queue an answer, delivered by the (delayFrames + 1)th RunCallbacks from now. A payload that
// does not fit or a full queue is refused with a violation (the answer would be lost) and false.
bool simQueueCallback(int callbackId, const void* payload, int size, int delayFrames);
bool simQueueCallResult(uint64_t call, uint64_t deliveredCall, int callbackId, const void* payload,
                        int size, bool ioFailure, bool viaSlot1, int delayFrames);

// Computes an answer's payload (of the queued size) from its request's arguments.
typedef void (*SimProducer)(const uint64_t* args, void* payload);
enum { kSimProducerArgs = 4 };
// A call result whose payload is made when it comes due, so the request takes effect in the
// frame its answer arrives, whether or not anyone is armed for it.
bool simQueueProducedCallResult(uint64_t call, int callbackId, int size, SimProducer produce,
                                const uint64_t* args, bool ioFailure, int delayFrames);

// Forgets queued answers and frames.
void simResetAnswers();
