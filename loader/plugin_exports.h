// The plugin's script exports as the host sees them: a name and the kinds of its arguments.
// The host calls them by name through cdecl function pointers, as the engine does.
#pragma once

#include "host/engine_number.h"
#include "host/engine_string.h"

// One letter per argument: 'n' an EngineNumber, 's' a pointer to an EngineString.
struct ExportSignature {
    const char* name;
    const char* arguments;
};

extern const ExportSignature kScriptExports[];
extern const int kScriptExportCount;

// Null when the name is not a script export.
const ExportSignature* findScriptExport(const char* name);

// A call's argument: a raw EngineNumber, or a string record (may be null).
struct ExportArgument {
    EngineNumber number;
    EngineString* string;
};
