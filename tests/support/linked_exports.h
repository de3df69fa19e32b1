// The script exports of the plugin's code linked into a test program, called through their
// rows: what a test that walks every export uses, so that a new row is walked too.
#pragma once

#include "tavrix/exports/export_table.h"
#include "tavrix/exports/exports.h"

#define TAVRIX_LINKED_EXPORT(name, result, service, noService, refused, ...)                       \
    reinterpret_cast<void*>(&name),
inline void* const kLinkedExports[] = {TAVRIX_SCRIPT_EXPORTS(TAVRIX_LINKED_EXPORT)};
#undef TAVRIX_LINKED_EXPORT

// Calls the linked export of the row with one argument per kind of the row.
inline EngineNumber callLinked(const ScriptExport& e, const ExportArgument* args) {
    return e.call(kLinkedExports[&e - kScriptExports], args);
}

// callLinked(row, args) as a function object, for walks that take the way to call.
struct LinkedCall {
    EngineNumber operator()(const ScriptExport& e, const ExportArgument* args) const {
        return callLinked(e, args);
    }
};

// Calls it with its number arguments taken from `numbers` in order and every string argument
// given `text`.
inline EngineNumber callLinked(const ScriptExport& e, const EngineNumber* numbers,
                               EngineString* text) {
    ExportArgument args[script_export::kMaxArguments] = {};
    for (int i = 0, n = 0; i < e.arguments.count; ++i) {
        if (e.arguments.kinds[i] == script_export::Argument::NumberIn)
            args[i].number = numbers[n++];
        else
            args[i].string = text;
    }
    return callLinked(e, args);
}

// How many number arguments the row takes.
inline int numberArguments(const ScriptExport& e) {
    int n = 0;
    for (int i = 0; i < e.arguments.count; ++i)
        n += e.arguments.kinds[i] == script_export::Argument::NumberIn;
    return n;
}
