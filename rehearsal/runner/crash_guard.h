// A crash inside the plugin, reported as a line of the run instead of a silent death.
//
// Guarantees: while a PluginCall is under way, a crash in the plugin (natively the signals
// SIGSEGV, SIGBUS, SIGILL, SIGFPE and SIGABRT, on Windows an exception nobody handles) writes
// "<file>:<line>: the plugin crashed in <export> (<signal or exception code>)" to standard
// output and ends the process at once with kPluginCrashedStatus, running nothing more of the
// plugin's or of the runner's. The runner flushes each line it prints, so everything before the
// crash is there. A crash outside a PluginCall is left to the system, as without the guard.
#pragma once

#include <stddef.h>

enum { kPluginCrashedStatus = 3 };

// Puts the handler in place; call it once, before the plugin is loaded.
void installCrashGuard();

// Where the run is, for the report: a file and its line (0: the file alone). `file` must stay
// valid while it is named here.
void crashGuardAt(const char* file, int line);

// Marks a call of the plugin's export `name` for as long as it lives.
class PluginCall {
  public:
    explicit PluginCall(const char* name);
    ~PluginCall();
    PluginCall(const PluginCall&) = delete;
    PluginCall& operator=(const PluginCall&) = delete;

  private:
    const char* outer_;
};

// For the platform parts, from inside their handler (both are async-signal-safe): the export
// under way (null outside a PluginCall), and the report's line for `cause`, without its line
// end, cut to fit `size` and NUL-terminated; its length.
const char* crashingExport();
size_t crashLine(const char* cause, char* out, size_t size);
