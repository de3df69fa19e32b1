// Reads the plugin's debug-output lines in the host process (tests, host runner): on Windows by
// watching for the debug-print exception that OutputDebugStringA raises, on Linux by defining the
// process's OutputDebugStringA, which the plugin calls when the process has one.
#pragma once

#include <string>
#include <vector>

namespace debug_capture {

// Starts collecting; safe to call more than once.
void install();
// The lines written since the last take, oldest first; empties the buffer.
std::vector<std::string> take();

} // namespace debug_capture
