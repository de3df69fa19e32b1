// Plays a script's steps against the loaded plugin and the stand-in, one after another, and
// writes what happened as a developer reads it.
//
// Guarantees: steps run in the order written, world lines included, so a world line changes
// the world from its place in the script on. Each call, wait and expect writes one line with
// the values as the script sees them (raw EngineNumbers as decimals, records' texts after the
// call); the plugin's debug-output lines follow the step that wrote them, and with tracing the
// Steam calls the stand-in received during the step. A failed expect, a record the plugin
// damaged, or a Steam contract violation is a failure, written with the script's file and
// line; the run goes on, so every failure of a script is seen at once.
#pragma once

#include <stdio.h>

#include <string>
#include <vector>

#include "rehearsal/loader/plugin_host.h"
#include "rehearsal/runner/script_parser.h"
#include "rehearsal/runner/string_records.h"

// A record a call was given, and how the script names it (a quoted string for a literal).
struct UsedRecord {
    std::string name;
    GuardedRecord* record;
};

class Player {
  public:
    Player(const PluginHost& host, const std::string& scriptName, bool trace, FILE* out);

    // Runs every step; returns the number of failures. A step that takes the stand-in past one
    // of its own limits stops the run there (stoppedByLimit).
    int play(const std::vector<ScriptStep>& steps);
    bool stoppedByLimit() const { return stopped_; }
    // Writes the debug-output lines and stand-in log collected so far (for the binding).
    void flushOutput();

  private:
    void runStep(const ScriptStep& step);
    EngineNumber call(const ScriptCall& c, std::vector<UsedRecord>& used);
    std::string describeCall(const ScriptCall& c) const;
    std::string recordTexts(const ScriptCall& c) const;
    void checkRecords(const ScriptStep& step, const std::vector<UsedRecord>& used);
    void failure(int line, const std::string& what);
    void line(const std::string& text);

    const PluginHost& host_;
    std::string scriptName_;
    bool trace_;
    FILE* out_;
    StringRecords records_;
    std::vector<std::unique_ptr<GuardedRecord>> literals_;
    int expects_ = 0;
    std::vector<int> failedLines_;
    int violations_ = 0;
    int limits_ = 0;
    bool stopped_ = false;
    int stackFaults_ = 0;
};
