#include "loader/plugin_host.h"

#include <stdio.h>
#include <string.h>

namespace {

// The block's lookup function has no context: one host per process keeps its tally here.
struct LookupTally {
    const char* names[kEngineFunctionCount * 4];
    int counts[kEngineFunctionCount * 4];
    int used;
    int* total;
};
LookupTally g_tally;

EngineFunction ENGINE_CALL countingLookup(const char* name) {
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

typedef EngineNumber(ENGINE_CALL* Fn0)();
typedef EngineNumber(ENGINE_CALL* FnN)(EngineNumber);
typedef EngineNumber(ENGINE_CALL* FnNN)(EngineNumber, EngineNumber);
typedef EngineNumber(ENGINE_CALL* FnS)(EngineString*);
typedef EngineNumber(ENGINE_CALL* FnNS)(EngineNumber, EngineString*);
typedef int32_t(ENGINE_CALL* BindFn)(EngineBlock*);

bool fileExists(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (f != nullptr)
        fclose(f);
    return f != nullptr;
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
    return reinterpret_cast<BindFn>(library_.symbol("A6_DLLAPI"))(&block_);
}

int PluginHost::lookupCount(const char* name) const {
    for (int i = 0; i < g_tally.used; ++i)
        if (strcmp(g_tally.names[i], name) == 0)
            return g_tally.counts[i];
    return 0;
}

void* PluginHost::resolved(const char* name) const {
    const ExportSignature* e = findScriptExport(name);
    return e != nullptr ? exports_[e - kScriptExports] : nullptr;
}

EngineNumber PluginHost::call(const ExportSignature& e, const ExportArgument* a) const {
    void* fn = exports_[&e - kScriptExports];
    const std::string kind = e.arguments;
    if (kind.empty())
        return reinterpret_cast<Fn0>(fn)();
    if (kind == "n")
        return reinterpret_cast<FnN>(fn)(a[0].number);
    if (kind == "nn")
        return reinterpret_cast<FnNN>(fn)(a[0].number, a[1].number);
    if (kind == "s")
        return reinterpret_cast<FnS>(fn)(a[0].string);
    return reinterpret_cast<FnNS>(fn)(a[0].number, a[1].string);
}

EngineNumber PluginHost::call(const char* name) const {
    return reinterpret_cast<Fn0>(resolved(name))();
}
EngineNumber PluginHost::call(const char* name, EngineNumber a) const {
    return reinterpret_cast<FnN>(resolved(name))(a);
}
EngineNumber PluginHost::call(const char* name, EngineNumber a, EngineNumber b) const {
    return reinterpret_cast<FnNN>(resolved(name))(a, b);
}
EngineNumber PluginHost::call(const char* name, EngineString* s) const {
    return reinterpret_cast<FnS>(resolved(name))(s);
}
EngineNumber PluginHost::call(const char* name, EngineNumber a, EngineString* s) const {
    return reinterpret_cast<FnNS>(resolved(name))(a, s);
}

std::string PluginHost::defaultPluginPath() {
    const std::string dir = programDirectory();
    const std::string file = pluginFileName();
    if (fileExists(dir + "/" + file))
        return dir + "/" + file;
    return dir + "/../" + file;
}
