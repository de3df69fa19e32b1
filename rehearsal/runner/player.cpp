#include "rehearsal/runner/player.h"

#include <stdio.h>

#include "rehearsal/loader/debug_capture.h"
#include "rehearsal/runner/crash_guard.h"
#include "rehearsal/runner/script_values.h"
#include "rehearsal/standin/steamsim.h"

namespace {

std::string withoutLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::string frames(int n) {
    return std::to_string(n) + (n == 1 ? " frame" : " frames");
}

// Values the script wrote are shown as written ("2.9", not the fixed-point 2.8994140625).
std::string comparison(const ScriptStep& step) {
    return std::string(step.equal ? " == " : " != ") +
           (step.valueText.empty() ? formatEngineNumber(step.value) : step.valueText);
}

const int kListedFailures = 20;

// A notice quotes the script's own texts: only the bytes a terminal would act on are escaped.
std::string withoutControls(const char* text) {
    std::string out;
    for (const char* p = text; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            snprintf(escaped, sizeof(escaped), "\\x%02X", c);
            out += escaped;
        } else {
            out += *p;
        }
    }
    return out;
}

} // namespace

Player::Player(const PluginHost& host, const std::string& scriptName, bool trace, FILE* out)
    : host_(host), scriptName_(scriptName), trace_(trace), out_(out) {}

// Each line is flushed: a plugin that crashes or a run that is stopped loses none of them.
void Player::line(const std::string& text) {
    fputs(text.c_str(), out_);
    fputc('\n', out_);
    fflush(out_);
}

void Player::failure(int at, const std::string& what) {
    failedLines_.push_back(at);
    line(scriptName_ + ":" + std::to_string(at) + ": " + what);
}

void Player::flushOutput() {
    if (trace_) {
        if (const int dropped = steamsim_log_dropped())
            line("  steam: (" + std::to_string(dropped) +
                 " earlier lines not kept: the stand-in keeps the newest " +
                 std::to_string(steamsim_log_count()) + ")");
        const int count = steamsim_log_count();
        for (int i = 0; i < count; ++i) {
            const char* logged = steamsim_log_line(i);
            line(std::string("  steam: ") + (logged != nullptr ? logged : ""));
        }
    }
    steamsim_log_clear();
    // What the player would see: the overlay pages asked for, rich presence as it changes.
    for (int i = 0; i < steamsim_notice_count(); ++i)
        line("  " + withoutControls(steamsim_notice(i)));
    steamsim_notices_clear();
    for (const std::string& debug : debug_capture::take())
        line("  debug: " + printableText(withoutLineEnd(debug)));
}

EngineNumber Player::call(const ScriptCall& c, std::vector<UsedRecord>& used) {
    std::vector<ExportArgument> arguments(c.arguments.size() + 1); // never empty
    for (size_t i = 0; i < c.arguments.size(); ++i) {
        const ScriptArgument& a = c.arguments[i];
        arguments[i].number = a.number;
        arguments[i].string = nullptr;
        GuardedRecord* record = nullptr;
        if (a.kind == ScriptArgument::Literal) {
            literals_.emplace_back(new GuardedRecord(static_cast<int>(a.text.size()) + 1, a.text));
            record = literals_.back().get();
        } else if (a.kind == ScriptArgument::Record) {
            record = &records_.named(a.text, a.capacity, kDefaultRecordCapacity);
        }
        if (record != nullptr) {
            arguments[i].string = record->get();
            used.push_back(
                UsedRecord{a.kind == ScriptArgument::Record ? a.text : quoteText(a.text), record});
        }
    }
    const PluginCall underWay(c.exported->name);
    return host_.call(*c.exported, arguments.data());
}

std::string Player::describeCall(const ScriptCall& c) const {
    std::string out = std::string(c.exported->name) + "(";
    for (size_t i = 0; i < c.arguments.size(); ++i) {
        const ScriptArgument& a = c.arguments[i];
        out += i == 0 ? "" : ", ";
        if (a.kind == ScriptArgument::Number)
            out += a.text.empty() ? formatEngineNumber(a.number) : a.text;
        else if (a.kind == ScriptArgument::Literal)
            out += quoteText(a.text);
        else
            out += a.text + (a.capacity >= 0 ? "[" + std::to_string(a.capacity) + "]" : "");
    }
    return out + ")";
}

std::string Player::recordTexts(const ScriptCall& c) const {
    std::string out;
    for (const ScriptArgument& a : c.arguments)
        if (a.kind == ScriptArgument::Record)
            if (const GuardedRecord* r = records_.find(a.text))
                out += ", " + a.text + " = " + quoteText(r->text());
    return out;
}

void Player::checkRecords(const ScriptStep& step, const std::vector<UsedRecord>& used) {
    for (const UsedRecord& u : used) {
        const std::string damage = u.record->damage();
        if (!damage.empty())
            failure(step.line, std::string("FAILED: ") + step.call.exported->name + " " + damage +
                                   " of record " + u.name);
    }
    literals_.clear();
}

void Player::runStep(const ScriptStep& step) {
    std::vector<UsedRecord> used;
    crashGuardAt(scriptName_.c_str(), step.line);
    switch (step.kind) {
    case ScriptStep::World:
        applyWorldLine(step.world);
        break;
    case ScriptStep::Call: {
        const EngineNumber result = call(step.call, used);
        line(describeCall(step.call) + " -> " + formatEngineNumber(result) +
             recordTexts(step.call));
        break;
    }
    case ScriptStep::Wait: {
        const ScriptExport* run = findScriptExport("runSteamCallbacks");
        EngineNumber result = 0;
        int frame = 0;
        bool held = false;
        while (!held && frame < step.frames) {
            if (frame > 0) {
                checkRecords(step, used);
                used.clear();
            }
            ++frame;
            {
                const PluginCall underWay(run->name);
                host_.call(*run, nullptr);
            }
            result = call(step.call, used);
            held = (result == step.value) == step.equal;
        }
        const std::string condition =
            step.equal && step.value == kEngineTrue ? "" : comparison(step);
        line("wait " + describeCall(step.call) + condition + " -> " + formatEngineNumber(result) +
             (held ? " after " + frames(frame) : ": timed out after " + frames(frame)) +
             recordTexts(step.call));
        break;
    }
    case ScriptStep::ExpectNumber: {
        ++expects_;
        const EngineNumber result = call(step.call, used);
        const std::string what = "expect " + describeCall(step.call) + comparison(step);
        if ((result == step.value) == step.equal)
            line(what + ": ok" + recordTexts(step.call));
        else
            failure(step.line,
                    what + ": FAILED, got " + formatEngineNumber(result) + recordTexts(step.call));
        break;
    }
    case ScriptStep::ExpectText: {
        ++expects_;
        const GuardedRecord* record = records_.find(step.record);
        const std::string text = record != nullptr ? record->text() : "";
        const std::string what =
            "expect " + step.record + (step.equal ? " == " : " != ") + quoteText(step.text);
        if ((text == step.text) == step.equal)
            line(what + ": ok");
        else
            failure(step.line, what + ": FAILED, got " + quoteText(text));
        break;
    }
    }
    checkRecords(step, used);
    flushOutput();
    if (steamsim_limit_hits() != limits_) {
        limits_ = steamsim_limit_hits();
        failedLines_.push_back(step.line);
        stopped_ = true;
        line(scriptName_ + ":" + std::to_string(step.line) +
             ": the Steam stand-in cannot simulate this, a limit of its own (not the plugin's "
             "fault): " +
             steamsim_last_limit());
    }
    const int violations = steamsim_violations();
    if (violations != violations_) {
        violations_ = violations;
        const char* last = steamsim_last_violation();
        failure(step.line,
                std::string("FAILED: Steam contract violation: ") + (last != nullptr ? last : ""));
    }
    if (host_.stackFaults() != stackFaults_) {
        stackFaults_ = host_.stackFaults();
        failure(step.line, "FAILED: " + host_.lastStackFault());
    }
}

int Player::play(const std::vector<ScriptStep>& steps) {
    violations_ = steamsim_violations();
    stackFaults_ = host_.stackFaults();
    limits_ = steamsim_limit_hits();
    for (const ScriptStep& step : steps) {
        runStep(step);
        if (stopped_) {
            line("stopped: the rest of the script is not run");
            return static_cast<int>(failedLines_.size());
        }
    }
    const int failed = static_cast<int>(failedLines_.size());
    std::string summary = "done: ";
    if (failed == 0) {
        summary += expects_ == 0   ? "no expects"
                   : expects_ == 1 ? "the 1 expect held"
                                   : "all " + std::to_string(expects_) + " expects held";
    } else {
        summary += std::to_string(failed) + (failed == 1 ? " failure (line " : " failures (lines ");
        for (int i = 0; i < failed && i < kListedFailures; ++i)
            summary += (i ? ", " : "") + std::to_string(failedLines_[static_cast<size_t>(i)]);
        if (failed > kListedFailures)
            summary += " and " + std::to_string(failed - kListedFailures) + " more";
        summary += ")";
        if (expects_ > 0)
            summary += "; " + std::to_string(expects_) + (expects_ == 1 ? " expect" : " expects") +
                       " checked";
    }
    line(summary);
    return failed;
}
