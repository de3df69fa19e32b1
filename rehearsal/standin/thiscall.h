// How a C++ member function is called on this platform: on 32-bit Windows MSVC's thiscall (the
// object in ECX, the arguments on the stack, popped by the callee); elsewhere the plain C
// convention with the object first. Both the served interface slots and the plugin's binding
// objects are called this way.
#pragma once

#if defined(_WIN32) && defined(__i386__)
#define STEAMSIM_THISCALL __attribute__((thiscall))
#else
#define STEAMSIM_THISCALL
#endif
