// Faults and delays of the requests Steam answers: each names a request kind, and a fault only
// one that kind's answer can carry.
#include "rehearsal/runner/world_words.h"

#include "rehearsal/standin/steamsim.h"

namespace world_line {

namespace {

const Name kRequests[] = {{"find", STEAMSIM_FIND},
                          {"download", STEAMSIM_DOWNLOAD},
                          {"upload", STEAMSIM_UPLOAD},
                          {"stats", STEAMSIM_STATS},
                          {"stats-store", STEAMSIM_STATS_STORE},
                          {"percentages", STEAMSIM_PERCENTAGES},
                          {"players", STEAMSIM_PLAYERS},
                          {"dlc-install", STEAMSIM_DLC_INSTALL},
                          {"cloud-write", STEAMSIM_CLOUD_WRITE},
                          {"cloud-read", STEAMSIM_CLOUD_READ}};
const int kRequestCount = sizeof(kRequests) / sizeof(kRequests[0]);
const Name kFaults[] = {{"none", STEAMSIM_FAULT_NONE},
                        {"call-zero", STEAMSIM_FAULT_CALL_ZERO},
                        {"io-failure", STEAMSIM_FAULT_IO_FAILURE},
                        {"no-answer", STEAMSIM_FAULT_NO_ANSWER},
                        {"not-found", STEAMSIM_FAULT_NOT_FOUND}};

const char* requestWord(int request) {
    for (const Name& n : kRequests)
        if (n.value == request)
            return n.word;
    return "?";
}

} // namespace

// fault REQUEST FAULT; not-found only where an answer can report a board or a result missing.
bool readFault(Reader& r, WorldContext&, WorldLine& line, std::string& error) {
    int fault = 0;
    if (!r.choice(kRequests, kRequestCount, line.request, "request kind") ||
        !r.choice(kFaults, 5, fault, "fault"))
        return false;
    line.number = fault;
    if (fault == STEAMSIM_FAULT_NOT_FOUND &&
        (line.request == STEAMSIM_DOWNLOAD || line.request == STEAMSIM_STATS ||
         line.request == STEAMSIM_STATS_STORE)) {
        error = std::string("fault not-found does nothing to ") + requestWord(line.request) +
                " requests (it is for find, upload, percentages, players, cloud-write and "
                "cloud-read)";
        return false;
    }
    return r.end();
}

// delay REQUEST N [frame | frames]
bool readDelay(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    if (!r.choice(kRequests, kRequestCount, line.request, "request kind") ||
        !r.whole(line.number, 0, kMaxFrames, "a number of frames"))
        return false;
    if (r.peekWord("frame") || r.peekWord("frames"))
        r.expectWord(r.peekWord("frame") ? "frame" : "frames");
    return r.end();
}

void applyFault(const WorldLine& l) {
    steamsim_set_fault(l.request, numberOf(l));
}

void applyDelay(const WorldLine& l) {
    steamsim_set_delay(l.request, numberOf(l));
}

} // namespace world_line
