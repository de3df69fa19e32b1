// Call counts, newest calls, the log ring and violations, in fixed tables.
//
// The log keeps the newest kLogLines lines; steamsim_log_line(0) is the oldest one kept. Lines
// handed out stay valid until the next line is logged or the log is cleared.
#include "rehearsal/standin/world/log.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "rehearsal/standin/steamsim.h"

// Built from the same list as SimFunction, so each name sits at its enumerator's value and the two
// can't fall out of step.
const char* const kSimFunctionNames[SIM_FUNCTION_COUNT] = {
#define SIM_FUNCTION_NAME(name) #name,
    SIM_FUNCTIONS(SIM_FUNCTION_NAME)
#undef SIM_FUNCTION_NAME
};

namespace {

enum { kLogLines = 512, kLineChars = 192 };

// One record per SimFunction value. The count and the handle are kept even while logging is off;
// the line is not, so it may then be older than the newest call.
struct FunctionRecord {
    uint32_t calls; // wraps at 2^32 (a long benchmark passes it); read back modulo 2^32
    uint64_t lastHandle;
    char lastLine[kLineChars];
};

FunctionRecord g_functions[SIM_FUNCTION_COUNT];
char g_log[kLogLines][kLineChars];
// Slot of the oldest line kept. Line i is at (g_logFirst + i) % kLogLines, and g_logFirst moves
// only once the ring is full.
int g_logFirst = 0;
int g_logCount = 0;
int g_logDropped = 0; // lines pushed out of the ring since the last clear
int g_violations = 0;
char g_lastViolation[kLineChars];
int g_limits = 0;
char g_lastLimit[kLineChars];
bool g_logging = true;

void appendLine(const char* text) {
    int slot;
    if (g_logCount < kLogLines) {
        slot = (g_logFirst + g_logCount) % kLogLines;
        ++g_logCount;
    } else {
        // When full, the oldest line's slot takes the new line and the start moves on. From a
        // start of 0, the text goes to slot 0 and the start becomes 1, so index 511 maps to (1 +
        // 511) % 512 = 0, the newest line.
        slot = g_logFirst;
        g_logFirst = (g_logFirst + 1) % kLogLines;
        ++g_logDropped;
    }
    // The text is already formatted, so it goes through "%s"; a percent sign in it would otherwise
    // be read as a conversion.
    snprintf(g_log[slot], kLineChars, "%s", text);
}

// Matches the plain name exactly, case included, as spelled in SIM_FUNCTIONS ("FileWrite", not
// "SIM_FileWrite").
int functionIndex(const char* name) {
    if (name == nullptr)
        return -1;
    for (int i = 0; i < SIM_FUNCTION_COUNT; ++i)
        if (strcmp(kSimFunctionNames[i], name) == 0)
            return i;
    return -1;
}

} // namespace

void simCount(SimFunction function) {
    ++g_functions[function].calls;
}

void simCallLine(SimFunction function, bool toLog, const char* format, ...) {
    if (!g_logging)
        return;
    // The line is formatted straight into the function's record, so it becomes the newest call
    // even when toLog is false. Frequent calls can thus stay out of the ring and still be looked
    // up.
    char* line = g_functions[function].lastLine;
    va_list args;
    va_start(args, format);
    vsnprintf(line, kLineChars, format, args);
    va_end(args);
    if (toLog)
        appendLine(line);
}

void simSetLastHandle(SimFunction function, uint64_t call) {
    g_functions[function].lastHandle = call;
}

void simLogLine(const char* format, ...) {
    if (!g_logging)
        return;
    char line[kLineChars];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    appendLine(line);
}

// The count and the text are kept even when logging is off; only the log line depends on the
// switch. The prefix takes 11 of a log line's 191 characters, so the log shows at most 180 of the
// text, while steamsim_last_violation() gives up to 191.
void simViolation(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vsnprintf(g_lastViolation, sizeof(g_lastViolation), format, args);
    va_end(args);
    ++g_violations;
    simLogLine("violation: %s", g_lastViolation);
}

// Counted apart from violations, so a test can tell a world too big for the fixed tables from a
// plugin that broke the contract.
void simLimit(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vsnprintf(g_lastLimit, sizeof(g_lastLimit), format, args);
    va_end(args);
    ++g_limits;
    simLogLine("stand-in limit: %s", g_lastLimit);
}

bool simLogging() {
    return g_logging;
}

// The ring's text is left in place: with g_logCount at 0, steamsim_log_line() reaches none of it.
// The records are cleared in full, because their lines are handed out without a count to guard
// them.
void simResetLog() {
    memset(g_functions, 0, sizeof(g_functions));
    g_logFirst = 0;
    g_logCount = 0;
    g_logDropped = 0;
    g_limits = 0;
    g_lastLimit[0] = '\0';
    g_logging = true;
    g_violations = 0;
    g_lastViolation[0] = '\0';
}

int STEAMSIM_API steamsim_violations(void) {
    return g_violations;
}

const char* STEAMSIM_API steamsim_last_violation(void) {
    return g_lastViolation;
}

// An unknown or misspelled name gives 0, the same as a function never called. Counts of 2^31 and
// above come back negative; converting the result to uint32_t restores the count modulo 2^32.
int STEAMSIM_API steamsim_call_count(const char* function) {
    const int i = functionIndex(function);
    return i >= 0 ? static_cast<int>(g_functions[i].calls) : 0;
}

// Points at the record itself, so the text changes with the function's next logged call. Copy it
// to compare two calls.
const char* STEAMSIM_API steamsim_last_call(const char* function) {
    const int i = functionIndex(function);
    return i >= 0 ? g_functions[i].lastLine : "";
}

uint64_t STEAMSIM_API steamsim_last_call_handle(const char* function) {
    const int i = functionIndex(function);
    return i >= 0 ? g_functions[i].lastHandle : 0;
}

int STEAMSIM_API steamsim_log_count(void) {
    return g_logCount;
}

const char* STEAMSIM_API steamsim_log_line(int index) {
    if (index < 0 || index >= g_logCount)
        return "";
    // The index counts from the oldest line. With the ring full and g_logFirst at 3, index 510 is
    // slot 513 % 512 = 1.
    return g_log[(g_logFirst + index) % kLogLines];
}

// Clears the ring only. Call counts, newest lines, handles, violations and limits stay, so a test
// can drop the log between steps and still check totals at the end.
void STEAMSIM_API steamsim_log_clear(void) {
    g_logFirst = 0;
    g_logCount = 0;
    g_logDropped = 0;
}

int STEAMSIM_API steamsim_log_dropped(void) {
    return g_logDropped;
}

// Lines already in the ring stay readable, and counting goes on while logging is off.
void STEAMSIM_API steamsim_set_logging(int on) {
    g_logging = on != 0;
}

int STEAMSIM_API steamsim_limit_hits(void) {
    return g_limits;
}

const char* STEAMSIM_API steamsim_last_limit(void) {
    return g_lastLimit;
}
