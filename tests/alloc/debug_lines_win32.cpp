/*
 * Picks the debug-print exception out in a vectored handler, hands its text to keep, and lets the
 * search for a handler go on.
 */
#include <windows.h>

#include "tests/alloc/debug_lines.h"

namespace {

const DWORD kDebugPrint = 0x40010006; // raised by OutputDebugStringA with (length, text)

LONG CALLBACK onException(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    if (record->ExceptionCode == kDebugPrint && record->NumberParameters >= 2) {
        const char* text = reinterpret_cast<const char*>(record->ExceptionInformation[1]);
        size_t length = static_cast<size_t>(record->ExceptionInformation[0]);
        if (text != nullptr) {
            // The reported length can include the terminating zero, which is not text.
            if (length > 0 && text[length - 1] == '\0')
                --length;
            debug_lines::keep(text, length);
        }
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

namespace debug_lines {
void install() {
    // The static's initializer registers the handler once, however often install is called.
    static PVOID handler = AddVectoredExceptionHandler(1, &onException);
    (void)handler;
}
} // namespace debug_lines
