// The plugin's exported functions: the host binding and the script exports.
//
// Every export is undecorated cdecl, takes EngineNumber and EngineString arguments and returns
// an EngineNumber (A6_DLLAPI: a plain integer). None throws, none blocks, and none allocates
// after initSteam has returned. A null record, or a record without a buffer, is a missing
// argument: the export calls nothing and gives its refused result (the guards of
// tavrix/exports/guard.h). The script exports are declared from their rows in
// tavrix/exports/export_list.h.
#pragma once

#include <type_traits>

#include "tavrix/engine/engine_binding.h"
#include "tavrix/exports/export_list.h"

#define TAVRIX_DECLARE_EXPORT(name, result, service, noService, refused, ...)                      \
    TAVRIX_EXPORTED ScriptFunction<__VA_ARGS__> name;
extern "C" {
TAVRIX_SCRIPT_EXPORTS(TAVRIX_DECLARE_EXPORT)
}
#undef TAVRIX_DECLARE_EXPORT

// Placed after the definitions of a file of exports: each export must have exactly its row's
// type. A definition with other arguments would be a second function beside the declared one
// (and the address below ambiguous); one with another result conflicts with the declaration.
#define TAVRIX_CHECK_EXPORT_TYPE(name, result, service, noService, refused, ...)                   \
    static_assert(std::is_same<decltype(&name), ScriptFunction<__VA_ARGS__>*>::value,              \
                  #name " has the type its row gives");
#define TAVRIX_CHECK_EXPORT_TYPES() TAVRIX_SCRIPT_EXPORTS(TAVRIX_CHECK_EXPORT_TYPE)
