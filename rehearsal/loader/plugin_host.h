// Loads the plugin the way the host engine does: by path at run time, bound once through
// A6_DLLAPI with an EngineBlock, then every export called by name through cdecl pointers.
// Shared by the run-time loading tests and the host runner.
#pragma once

#include <string>

#include "rehearsal/loader/dynamic_library.h"
#include "tavrix/engine/engine_block.h"
#include "tavrix/exports/export_table.h"

class PluginHost {
  public:
    PluginHost();

    // Loads the library and resolves A6_DLLAPI and every script export. False with a reason
    // when the library will not load or lacks a symbol.
    bool load(const std::string& path, std::string& error);
    // Calls A6_DLLAPI with this host's block; returns its result (630 when bound).
    int32_t bind();
    // How often the block's lookup function was asked for each name so far, and in total.
    int lookupCount(const char* name) const;
    int lookupTotal() const { return lookups_; }

    // Calls a script export with one argument per kind of its row. The shorter forms find the
    // export by name and call it with the arguments its row takes, in the order given. Every
    // call is checked for a moved stack pointer (checked_call.h); the faults are counted here.
    EngineNumber call(const ScriptExport& e, const ExportArgument* args) const;
    EngineNumber call(const char* name) const;
    EngineNumber call(const char* name, EngineNumber a) const;
    EngineNumber call(const char* name, EngineNumber a, EngineNumber b) const;
    EngineNumber call(const char* name, EngineString* s) const;
    EngineNumber call(const char* name, EngineNumber a, EngineString* s) const;

    int stackFaults() const { return stackFaults_; }
    const std::string& lastStackFault() const { return lastStackFault_; } // "" when none

    void* symbol(const char* name) const { return library_.symbol(name); }

    // The default plugin path beside this program's stand-in, per build.
    static std::string defaultPluginPath();

  private:
    void noteShift(const char* name, int32_t shift) const;

    DynamicLibrary library_;
    EngineBlock block_;
    void* exports_[kScriptExportCount];
    int lookups_ = 0;
    mutable int stackFaults_ = 0;
    mutable std::string lastStackFault_;
};
