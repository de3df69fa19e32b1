// The answer queue, frames, call handles and whether Steam is started: what both faces of the
// stand-in share. Answers are taken out only inside a face's frame, each frame yielding what is
// due in the order it was queued. Fixed tables; nothing here allocates.
#pragma once

#include <stddef.h>
#include <stdint.h>

enum { kSimMaxPayload = 256, kSimProducerArgs = 5 };

// Computes an answer's payload (of the queued size) from its request's arguments.
typedef void (*SimProducer)(const uint64_t* args, void* payload);

struct SimAnswer {
    bool used;
    bool isCallResult;
    bool ioFailure;
    bool withoutCall; // steam_api face: delivered through Run(payload) alone
    int callbackId;
    int size;
    int dueFrame;
    uint32_t seq;
    uint64_t call;
    uint64_t deliveredCall;
    SimProducer produce; // null: the payload was given when queued
    uint64_t args[kSimProducerArgs];
    alignas(8) unsigned char payload[kSimMaxPayload];
};

// Steam started by a face (SteamAPI_Init, or Valve's library connecting to the client), and
// stopped again; stopping drops every queued answer.
bool simStarted();
void simStart();
void simStop();

// Started frames so far.
int simFrame();
// Begins the next frame (only while started) and returns its number.
int simBeginFrame();
// The next answer due in the frame begun last, queued before it began, with its payload made;
// false when there is none.
bool simTakeDueAnswer(SimAnswer& out);

// Queue an answer, due in the (delayFrames + 1)th started frame from now. A payload that does
// not fit or a full queue is refused with a violation (the answer would be lost) and false.
bool simQueueCallback(int callbackId, const void* payload, int size, int delayFrames);
bool simQueueCallResult(uint64_t call, uint64_t deliveredCall, int callbackId, const void* payload,
                        int size, bool ioFailure, bool withoutCall, int delayFrames);
// A call result whose payload is made when it comes due, so the request takes effect in the
// frame its answer arrives, whether or not anyone is armed for it.
bool simQueueProducedCallResult(uint64_t call, int callbackId, int size, SimProducer produce,
                                const uint64_t* args, bool ioFailure, int delayFrames);

// A callback whose payload is made when it comes due, so what it reports takes effect in the
// frame it arrives.
bool simQueueProducedCallback(int callbackId, int size, SimProducer produce, const uint64_t* args,
                              int delayFrames);

// A fresh call handle: handles count up from 1, and 0 is never issued.
uint64_t simIssueCall();
uint64_t simLastIssuedCall();

// The answer's payload in a line of the log ("found=1", "entries=3, count=2", ...).
void simDescribeAnswer(const SimAnswer& a, char* out, size_t max);

// Forgets queued answers, frames, handles and the started state.
void simResetAnswers();
