// How a function crosses a library boundary, in one place for the plugin, host/ and steam/.
//
// TAVRIX_CALL is the calling convention of every function the host calls in the plugin, the
// plugin calls in the host or Steam, or Steam calls back: cdecl (arguments on the stack, the
// first at the lowest address, removed by the caller). TAVRIX_EXPORTED marks a symbol the
// library exports: on Windows the module definition file lists the exports, so it adds nothing;
// on Linux, where everything else is built hidden, it makes the symbol visible.
#pragma once

#if defined(_WIN32)
#define TAVRIX_CALL __cdecl
#define TAVRIX_EXPORTED
#else
#define TAVRIX_CALL
#define TAVRIX_EXPORTED __attribute__((visibility("default")))
#endif
