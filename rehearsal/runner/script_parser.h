// A script file read whole into steps before anything runs: world lines, export calls, waits
// and expects, each with the line it came from.
//
// Guarantees: readScript either returns every step of the file or the errors of every line
// that cannot be read, each with its line number, and no steps; a script with an error
// therefore runs nothing at all. Every call names a real script export with the number and
// kinds of arguments it takes; every number is already the EngineNumber the plugin will get;
// an expect about a string record names a record an earlier line introduced.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "rehearsal/runner/world_lines.h"
#include "tavrix/exports/export_table.h"

// A call's argument as written: a number, a quoted string (a fresh record holding the text),
// or a named string record, which may set its buffer's capacity ("name[32]").
struct ScriptArgument {
    enum Kind { Number, Literal, Record };
    Kind kind = Number;
    EngineNumber number = 0;
    std::string text;  // Literal: the text; Record: the record's name; Number: as written
    int capacity = -1; // Record: the capacity this line gives it, -1 when it gives none
};

struct ScriptCall {
    const ScriptExport* exported = nullptr;
    std::vector<ScriptArgument> arguments;
};

struct ScriptStep {
    enum Kind { World, Call, Wait, ExpectNumber, ExpectText };
    Kind kind = Call;
    int line = 0;
    WorldLine world;
    ScriptCall call;        // Call, Wait, ExpectNumber
    bool equal = true;      // Wait, Expect: == or !=
    EngineNumber value = 0; // Wait, ExpectNumber: the value compared with
    std::string valueText;  // Wait, ExpectNumber: that value as written ("" for the default 1)
    std::string record;     // ExpectText: the record
    std::string text;       // ExpectText: the text compared with
    int frames = 60;        // Wait: the most frames to wait
};

struct ScriptError {
    int line;
    std::string message;
};

enum { kDefaultRecordCapacity = 256, kMaxRecordCapacity = 65536, kMaxWaitFrames = 100000 };
// A script file may hold at most this many bytes, and its named string records at most this
// many together (each at the largest capacity any line gives it); a larger script is refused.
const size_t kMaxScriptBytes = 4u << 20;
const int64_t kMaxRecordBytes = int64_t(64) << 20;

// Reads the whole text of a script. Lines end with LF or CRLF; a UTF-8 byte-order mark at the
// start is skipped.
bool readScript(const std::string& contents, std::vector<ScriptStep>& steps,
                std::vector<ScriptError>& errors);
