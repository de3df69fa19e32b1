/*
 * Gathers debug lines in one process-wide list that take empties by swapping; install has nothing
 * to do, since defining the function is enough.
 */
#include "rehearsal/loader/debug_capture.h"

namespace {
std::vector<std::string>& lines() {
    static std::vector<std::string> collected;
    return collected;
}
} // namespace

extern "C" __attribute__((visibility("default"))) void OutputDebugStringA(const char* line) {
    lines().push_back(line != nullptr ? line : "");
}

namespace debug_capture {
void install() {}
std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(lines());
    return out;
}
} // namespace debug_capture
