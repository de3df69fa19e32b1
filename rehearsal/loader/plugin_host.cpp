#include "rehearsal/loader/plugin_host.h"

#include <string.h>

#include "rehearsal/loader/checked_call.h"
#include "rehearsal/loader/files.h"

namespace {

// The block's lookup function has no context: one host per process keeps its tally here.
struct LookupTally {
    const char* names[kEngineFunctionCount * 4];
    int counts[kEngineFunctionCount * 4];
    int used;
    int* total;
};
LookupTally g_tally;

EngineFunction TAVRIX_CALL countingLookup(const char* name) {
    if (g_tally.total != nullptr)
        ++*g_tally.total;
    for (int i = 0; i < g_tally.used; ++i)
        if (strcmp(g_tally.names[i], name) == 0)
            return ++g_tally.counts[i], i + 1;
    const int capacity = static_cast<int>(sizeof(g_tally.names) / sizeof(g_tally.names[0]));
    if (g_tally.used == capacity)
        return 0;
    g_tally.names[g_tally.used] = name;
    g_tally.counts[g_tally.used] = 1;
    return ++g_tally.used;
}

bool fileExists(const std::string& path) {
    std::string nothing, error;
    uint64_t size = 0;
    return readRegularFile(path, 0, nothing, size, error);
}

// The path of `name` in `folder`, with the build's own separator, so that a path shown on
// Windows does not mix the two.
std::string inFolder(const std::string& folder, const std::string& name) {
    return folder + kPathSeparator + name;
}

} // namespace

PluginHost::PluginHost() : block_(), exports_() {
    block_.lookup = &countingLookup;
}

bool PluginHost::load(const std::string& path, std::string& error) {
    if (!library_.open(path, error))
        return false;
    if (library_.symbol("A6_DLLAPI") == nullptr) {
        error = path + " has no export A6_DLLAPI";
        return false;
    }
    for (int i = 0; i < kScriptExportCount; ++i) {
        exports_[i] = library_.symbol(kScriptExports[i].name);
        if (exports_[i] == nullptr) {
            error = path + " has no export " + kScriptExports[i].name;
            return false;
        }
    }
    return true;
}

int32_t PluginHost::bind() {
    g_tally.total = &lookups_;
    int32_t shift = 0;
    const int32_t result = checkedBindCall(library_.symbol("A6_DLLAPI"), &block_, &shift);
    noteShift("A6_DLLAPI", shift);
    return result;
}

int PluginHost::lookupCount(const char* name) const {
    for (int i = 0; i < g_tally.used; ++i)
        if (strcmp(g_tally.names[i], name) == 0)
            return g_tally.counts[i];
    return 0;
}

void PluginHost::noteShift(const char* name, int32_t shift) const {
    if (shift == 0)
        return;
    ++stackFaults_;
    lastStackFault_ =
        std::string(name) + " moved the stack pointer by " + std::to_string(shift) + " bytes";
}

EngineNumber PluginHost::call(const ScriptExport& e, const ExportArgument* args) const {
    int32_t shift = 0;
    const EngineNumber result = checkedCall(exports_[&e - kScriptExports], e, args, &shift);
    noteShift(e.name, shift);
    return result;
}

EngineNumber PluginHost::call(const char* name) const {
    return call(*findScriptExport(name), nullptr);
}
EngineNumber PluginHost::call(const char* name, EngineNumber a) const {
    const ExportArgument args[] = {{a, nullptr}};
    return call(*findScriptExport(name), args);
}
EngineNumber PluginHost::call(const char* name, EngineNumber a, EngineNumber b) const {
    const ExportArgument args[] = {{a, nullptr}, {b, nullptr}};
    return call(*findScriptExport(name), args);
}
EngineNumber PluginHost::call(const char* name, EngineString* s) const {
    const ExportArgument args[] = {{0, s}};
    return call(*findScriptExport(name), args);
}
EngineNumber PluginHost::call(const char* name, EngineNumber a, EngineString* s) const {
    const ExportArgument args[] = {{a, nullptr}, {0, s}};
    return call(*findScriptExport(name), args);
}

std::string PluginHost::defaultPluginPath() {
    const std::string dir = programDirectory();
    const std::string file = pluginFileName();
    const std::string beside = inFolder(dir, file);
    if (fileExists(beside))
        return beside;
    const size_t slash = dir.find_last_of("\\/");
    return inFolder(slash == std::string::npos ? inFolder(dir, "..") : dir.substr(0, slash), file);
}
