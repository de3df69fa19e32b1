// Which of the stand-in's symbols leave the library.
//
// Natively everything is compiled hidden and the Steam functions are marked default here (the
// steamsim_* functions are marked by STEAMSIM_API in steamsim.h). On Windows each face's module
// definition file, which the build makes (CMakeLists.txt), names exactly the Steam functions and
// the steamsim_* functions it exports.
#pragma once

#if defined(_WIN32)
#define STEAMSIM_EXPORT
#else
#define STEAMSIM_EXPORT __attribute__((visibility("default")))
#endif
