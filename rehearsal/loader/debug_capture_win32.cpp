/*
 * Gathers debug lines through a vectored exception handler that copies each text into a shared
 * list, which take then empties.
 */
#include <windows.h>

#include "rehearsal/loader/debug_capture.h"

namespace {

const DWORD kDebugPrint = 0x40010006; // raised by OutputDebugStringA with (length, text)

std::vector<std::string>& lines() {
    static std::vector<std::string> collected;
    return collected;
}

LONG CALLBACK onException(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    // Both parameters are read below, so a record with fewer is passed over.
    if (record->ExceptionCode == kDebugPrint && record->NumberParameters >= 2) {
        const char* text = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
        const size_t length = static_cast<size_t>(record->ExceptionInformation[0]);
        if (text != nullptr) {
            std::string line(text, length);
            // The reported length counts the terminator: "ab" arrives with length 3 and is stored
            // as 2 characters.
            if (!line.empty() && line.back() == '\0')
                line.pop_back();
            lines().push_back(line);
        }
    }
    // The exception is only observed; the search goes on so that its usual handling still happens.
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

namespace debug_capture {
void install() {
    // The static initialiser runs once, so repeated calls do not register a second handler and
    // store lines twice.
    static PVOID handler = AddVectoredExceptionHandler(1, &onException);
    (void)handler;
}
std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(lines());
    return out;
}
} // namespace debug_capture
