// The script exports as data, for whoever calls them by name: the loader, the host runner and
// the tests. Each row of the list becomes a ScriptExport, and its `call` passes an argument
// array to a function of the row's own type, so no caller spells a signature of its own.
#pragma once

#include <string.h>

#include <utility>

#include "tavrix/exports/export_list.h"

// One argument of a call through the table: the kind of the row picks the field.
struct ExportArgument {
    EngineNumber number;
    EngineString* string; // may be null: a missing record
};

namespace script_export {

enum { kMaxArguments = 4 };

struct Arguments {
    int count;
    Argument kinds[kMaxArguments];
};

template <typename... Kinds> constexpr Arguments argumentsOf() {
    static_assert(sizeof...(Kinds) <= kMaxArguments, "at most kMaxArguments arguments");
    return Arguments{static_cast<int>(sizeof...(Kinds)), {Kinds::kind...}};
}

template <typename Kind> typename Kind::Type pass(const ExportArgument& a);
template <> inline EngineNumber pass<NumberIn>(const ExportArgument& a) {
    return a.number;
}
template <> inline EngineString* pass<TextIn>(const ExportArgument& a) {
    return a.string;
}
template <> inline EngineString* pass<TextOut>(const ExportArgument& a) {
    return a.string;
}

template <typename... Kinds, size_t... I>
EngineNumber callAs(void* fn, const ExportArgument* args, std::index_sequence<I...>) {
    (void)args;
    return reinterpret_cast<ScriptFunction<Kinds...>*>(fn)(pass<Kinds>(args[I])...);
}

template <typename... Kinds> EngineNumber callAs(void* fn, const ExportArgument* args) {
    return callAs<Kinds...>(fn, args, std::index_sequence_for<Kinds...>());
}

} // namespace script_export

struct ScriptExport {
    const char* name;
    script_export::Result result;
    script_export::Service service;
    int32_t noService; // in script units, or kNothing, or kNa
    int32_t refused;   // in script units, or kNa
    script_export::Arguments arguments;
    // Calls fn, which must be this export, with one argument per kind.
    EngineNumber (*call)(void* fn, const ExportArgument* args);

    constexpr bool takes(script_export::Argument kind) const {
        for (int i = 0; i < arguments.count; ++i)
            if (arguments.kinds[i] == kind)
                return true;
        return false;
    }
    constexpr bool takesText() const {
        return takes(script_export::Argument::TextIn) || takes(script_export::Argument::TextOut);
    }
};

namespace script_export {

#define TAVRIX_EXPORT_ROW(name, result, service, noService, refused, ...)                          \
    ScriptExport{#name,                                                                            \
                 Result::result,                                                                   \
                 Service::service,                                                                 \
                 noService,                                                                        \
                 refused,                                                                          \
                 argumentsOf<__VA_ARGS__>(),                                                       \
                 &callAs<__VA_ARGS__>},
inline constexpr ScriptExport kRows[] = {TAVRIX_SCRIPT_EXPORTS(TAVRIX_EXPORT_ROW)};
#undef TAVRIX_EXPORT_ROW

// A row's columns must agree with each other: an export with a string argument has a refused
// result, one of a service has a result without it, and only an export without a result does
// nothing in either case.
constexpr bool consistent(const ScriptExport& e) {
    const bool text = e.takesText();
    if ((e.refused != kNa) != text)
        return false;
    if (text && (e.refused == kNothing) != (e.result == Result::None))
        return false;
    if (e.service == Service::Lifecycle)
        return e.noService == kNa;
    return e.noService != kNa && (e.noService == kNothing) == (e.result == Result::None);
}

constexpr bool allConsistent() {
    for (const ScriptExport& e : kRows)
        if (!consistent(e))
            return false;
    return true;
}
static_assert(allConsistent(), "every row's columns agree");

} // namespace script_export

inline constexpr const auto& kScriptExports = script_export::kRows;
inline constexpr int kScriptExportCount = sizeof(script_export::kRows) / sizeof(ScriptExport);

// Null when the name is not a script export.
inline const ScriptExport* findScriptExport(const char* name) {
    for (int i = 0; i < kScriptExportCount; ++i)
        if (strcmp(kScriptExports[i].name, name) == 0)
            return &kScriptExports[i];
    return nullptr;
}
