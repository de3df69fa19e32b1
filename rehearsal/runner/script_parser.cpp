/*
 * Turns a script's text into steps: readScript cuts out each line, tokenizeLine makes its tokens,
 * and readLine chooses, mainly by the first word, how they fill a ScriptStep. A LineReader is a
 * cursor over one line's tokens whose reading methods return false with the reason left in error,
 * so callers chain them and stop at the first failure. The WorldContext and RecordBudget carry
 * over from line to line, so lines must be read in file order. A bad line does not end the
 * reading, but any error empties the steps at the end.
 */
#include "rehearsal/runner/script_parser.h"

#include <algorithm>
#include <map>

#include "rehearsal/runner/script_values.h"
#include "rehearsal/runner/tokens.h"

namespace {

// The engine's binding call, which no script line makes.
const char kBindingName[] = "A6_DLLAPI";
const char kBindingCalled[] =
    "A6_DLLAPI is the engine's binding call: the runner makes it once itself, before the "
    "script's first line, as the engine does when it loads the plugin";

const size_t kCloseDistance = 3;

// Measured from the export table itself, so a longer name added there also raises the length limit
// in closestExport.
constexpr size_t longestExportName() {
    size_t longest = 0;
    for (const ScriptExport& e : kScriptExports) {
        size_t n = 0;
        while (e.name[n] != '\0')
            ++n;
        longest = n > longest ? n : longest;
    }
    return longest;
}

// The closest export name, for "did you mean": case-insensitive edit distance of at most 3. A
// word longer than every name by more than that has none, and is not compared.
std::string closestExport(const std::string& word) {
    // Folds ASCII letters only, where the two cases lie 32 apart; other bytes must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    std::string best;
    if (word.size() > longestExportName() + kCloseDistance)
        return best;
    // Starts one above the allowed distance, so the strict < below accepts 3 and refuses 4. On a
    // tie the export that comes first in the table stays.
    size_t bestDistance = kCloseDistance + 1;
    for (int e = 0; e < kScriptExportCount; ++e) {
        const std::string name = kScriptExports[e].name;
        // One row of the edit-distance table is enough: row[j] is the cost of turning the part of
        // the word read so far into the name's first j characters. Before any is read, that is j
        // insertions.
        std::vector<size_t> row(name.size() + 1);
        for (size_t j = 0; j <= name.size(); ++j)
            row[j] = j;
        for (size_t i = 1; i <= word.size(); ++i) {
            // diagonal keeps the previous row's value at j - 1, which row[j - 1] no longer holds
            // by then; above saves row[j] before it is overwritten, to be the next diagonal. With
            // initSteem against initSteam the only mismatch is one letter, so the last cell ends
            // at 1.
            size_t diagonal = row[0];
            row[0] = i;
            for (size_t j = 1; j <= name.size(); ++j) {
                const size_t above = row[j];
                const size_t change = lower(word[i - 1]) == lower(name[j - 1]) ? 0 : 1;
                row[j] = std::min(std::min(row[j] + 1, row[j - 1] + 1), diagonal + change);
                diagonal = above;
            }
        }
        if (row[name.size()] < bestDistance)
            bestDistance = row[name.size()], best = name;
    }
    return best;
}

// Every kind other than NumberIn counts as a string, in messages and in checkArguments alike; a
// new kind of number has to be added here.
bool isNumberKind(script_export::Argument kind) {
    return kind == script_export::Argument::NumberIn;
}

std::string kindsOf(const ScriptExport& e) {
    std::string out;
    for (int i = 0; i < e.arguments.count; ++i)
        out += std::string(out.empty() ? "" : ", ") +
               (isNumberKind(e.arguments.kinds[i]) ? "number" : "string");
    return out;
}

// The string records named so far, each with the largest buffer any line gives it, and the
// bytes those buffers hold together: a record lives for the whole run at its newest capacity.
struct RecordBudget {
    std::map<std::string, int64_t> largest;
    int64_t total = 0;
    bool knows(const std::string& name) const { return largest.count(name) != 0; }
    // False when the records would hold more than kMaxRecordBytes.
    bool add(const std::string& name, int64_t capacity) {
        const auto it = largest.find(name);
        const int64_t before = it != largest.end() ? it->second : 0;
        // A new name must get past this test even at capacity 0, where 0 <= 0 holds: returning
        // early would leave it out of the map, and knows() would deny it.
        if (capacity <= before && it != largest.end())
            return true;
        // Only the growth is added: name[100], name[300] and then name[50] add 100, 200 and
        // nothing, 300 in all. The growth stays counted when the limit is passed, so each later
        // line that names a new record or enlarges one is refused too.
        total += capacity - before;
        largest[name] = capacity;
        return total <= kMaxRecordBytes;
    }
};

// Reads one line's tokens. Records named so far are kept across lines.
class LineReader {
  public:
    // Keeps references only, so the tokens and the budget must outlive the reader.
    LineReader(const std::vector<Token>& tokens, RecordBudget& records)
        : tokens_(tokens), records_(records) {}

    bool atEnd() const { return at_ == tokens_.size(); }
    // Looking past the last token gives false, so callers need no separate test for the end of the
    // line.
    bool peek(Token::Kind kind, size_t ahead = 0) const {
        return at_ + ahead < tokens_.size() && tokens_[at_ + ahead].kind == kind;
    }
    // Does not check for the end: a caller must have peeked at a token first, or know that the
    // line has one.
    const Token& take() { return tokens_[at_++]; }
    bool peekWord(const char* word) const { return peek(Token::Word) && tokens_[at_].text == word; }
    bool expectWord(const char* word) {
        if (peekWord(word))
            return take(), true;
        return fail(std::string("\"") + word + "\"");
    }
    // Describes the token at the cursor, so it must be called before the unwanted token is taken.
    // Returns false so that a caller can return it directly.
    bool fail(const std::string& wanted) {
        error = "expected " + wanted + ", found " +
                (atEnd() ? std::string("the end of the line") : describeToken(tokens_[at_]));
        return false;
    }
    bool end() { return atEnd() || fail("the end of the line"); }

    // name(arguments)
    bool call(ScriptCall& out) {
        if (!peek(Token::Word))
            return fail("an export call such as initSteam()");
        const std::string name = take().text;
        out.exported = findScriptExport(name.c_str());
        // Tested before the null check, so the binding name gets its own explanation whether or
        // not the table lists it.
        if (name == kBindingName) {
            error = kBindingCalled;
            return false;
        }
        if (out.exported == nullptr) {
            error = "unknown export \"" + shownText(name) + "\"";
            const std::string close = closestExport(name);
            if (!close.empty())
                error += " (did you mean " + close + "?)";
            return false;
        }
        if (!peek(Token::LeftParen))
            return fail("'(' after " + name);
        take();
        out.arguments.clear();
        // The loop needs no test for the end of the line, because there the comma check or
        // argument() fails. After a trailing comma, as in name(1,), argument() meets the ')' and
        // refuses it.
        while (!peek(Token::RightParen)) {
            if (!out.arguments.empty()) {
                if (!peek(Token::Comma))
                    return fail("',' or ')'");
                take();
            }
            ScriptArgument a;
            if (!argument(a))
                return false;
            out.arguments.push_back(a);
        }
        take();
        // Count and kinds are checked once the list is complete, so a syntax error inside the
        // parentheses is reported first.
        return checkArguments(out);
    }

    // == value or != value
    bool comparison(bool& equal) {
        if (!peek(Token::Equal) && !peek(Token::NotEqual))
            return fail("== or !=");
        equal = take().kind == Token::Equal;
        return true;
    }

    // written keeps the script's own spelling beside the converted value; the parser puts its
    // message straight into error.
    bool number(EngineNumber& raw, std::string& written) {
        if (!peek(Token::Number))
            return fail("a number");
        written = take().text;
        return parseEngineNumber(written, raw, error);
    }

    std::string error;

  private:
    bool argument(ScriptArgument& a) {
        if (peek(Token::Number)) {
            a.kind = ScriptArgument::Number;
            return number(a.number, a.text);
        }
        if (peek(Token::String)) {
            a.kind = ScriptArgument::Literal;
            a.text = take().text;
            return true;
        }
        if (!peek(Token::Word))
            return fail("an argument (a number, \"text\" or a record name such as name[32])");
        a.kind = ScriptArgument::Record;
        a.text = take().text;
        if (peek(Token::LeftBracket)) {
            take();
            int64_t capacity = 0;
            if (!peek(Token::Number))
                return fail("a buffer capacity in bytes");
            // Capacity 0 is allowed, and the upper bound keeps the cast to int below exact.
            // Without brackets a.capacity stays -1, which tells a missing capacity from a capacity
            // of 0.
            if (!parseWhole(take().text, 0, kMaxRecordCapacity, capacity, error))
                return false;
            if (!peek(Token::RightBracket))
                return fail("']'");
            take();
            a.capacity = static_cast<int>(capacity);
        }
        // A name without brackets is counted at the default 256 bytes; after name[1000] that adds
        // nothing, as 256 is below 1000.
        if (!records_.add(a.text, a.capacity >= 0 ? a.capacity : kDefaultRecordCapacity)) {
            error = "the script's string records would hold more than " +
                    std::to_string(kMaxRecordBytes >> 20) +
                    " MiB in all (each record keeps the largest buffer a line gives it)";
            return false;
        }
        return true;
    }

    bool checkArguments(const ScriptCall& c) {
        const script_export::Arguments& kinds = c.exported->arguments;
        const size_t count = static_cast<size_t>(kinds.count);
        const std::string name = c.exported->name;
        // Comes before the loop, which indexes the written arguments and the export's kinds by the
        // same i.
        if (c.arguments.size() != count) {
            error = name + " takes " + std::to_string(count) +
                    (count == 1 ? " argument" : " arguments") +
                    (count == 0 ? "" : " (" + kindsOf(*c.exported) + ")") + ", not " +
                    std::to_string(c.arguments.size());
            return false;
        }
        for (size_t i = 0; i < count; ++i) {
            // Literals and records both serve as strings, so only number against string is
            // compared.
            const bool isNumber = c.arguments[i].kind == ScriptArgument::Number;
            const bool wantsNumber = isNumberKind(kinds.kinds[i]);
            if (isNumber != wantsNumber) {
                error = "argument " + std::to_string(i + 1) + " of " + name + " must be " +
                        (wantsNumber ? "a number"
                                     : "a string (\"text\" or a record such as name[32])") +
                        ", not " + (isNumber ? "a number" : "a string");
                return false;
            }
        }
        return true;
    }

    const std::vector<Token>& tokens_;
    RecordBudget& records_;
    size_t at_ = 0;
};

// wait CALL [== N | != N] [up to N frames]
bool readWait(LineReader& r, ScriptStep& step) {
    step.kind = ScriptStep::Wait;
    // The default for a wait without a comparison: equal is already true, so it waits for the call
    // to return kEngineTrue, and the empty valueText shows that no value was written.
    step.value = kEngineTrue;
    if (!r.call(step.call))
        return false;
    if (r.peek(Token::Equal) || r.peek(Token::NotEqual)) {
        if (!r.comparison(step.equal) || !r.number(step.value, step.valueText))
            return false;
    }
    // Without an "up to" part, frames keeps its default of 60.
    if (r.atEnd())
        return true;
    if (!r.peekWord("up"))
        return r.fail("\"up to N frames\" or the end of the line");
    r.take();
    if (!r.expectWord("to"))
        return false;
    int64_t frames = 0;
    if (!r.peek(Token::Number))
        return r.fail("a number of frames");
    if (!parseWhole(r.take().text, 1, kMaxWaitFrames, frames, r.error))
        return false;
    step.frames = static_cast<int>(frames);
    // Both "frame" and "frames" are taken, whatever the number is.
    if (r.peekWord("frame"))
        return r.take(), r.end();
    return r.expectWord("frames") && r.end();
}

// expect CALL == N, expect CALL != N, expect RECORD == "text", expect RECORD != "text"
bool readExpect(LineReader& r, ScriptStep& step, const RecordBudget& records) {
    // The token after the word decides: name( starts a call, while a name without '(' is read as a
    // string record.
    if (r.peek(Token::Word) && !r.peek(Token::LeftParen, 1)) {
        step.kind = ScriptStep::ExpectText;
        step.record = r.take().text;
        // Known names include those from calls on lines that failed after naming them, so one
        // mistake in a call does not bring a second error here.
        if (!records.knows(step.record)) {
            r.error = "no string record named \"" + shownText(step.record) + "\" before this line" +
                      (findScriptExport(step.record.c_str()) != nullptr
                           ? " (to expect a call's result, write " + step.record + "())"
                           : "");
            return false;
        }
        if (!r.comparison(step.equal))
            return false;
        // A bare word or number gets its own message showing the quoted form, since forgotten
        // quotes would otherwise only be reported as a wrong token.
        if (r.peek(Token::Word) || r.peek(Token::Number)) {
            const std::string written = shownText(r.take().text);
            r.error = "expected a text in quotes, found " + written + " without quotes (write \"" +
                      written + "\")";
            return false;
        }
        if (!r.peek(Token::String))
            return r.fail("a text in quotes");
        step.text = r.take().text;
        return r.end();
    }
    step.kind = ScriptStep::ExpectNumber;
    // The order is the order on the line; && stops at the first part that fails, so its message is
    // the one kept.
    return r.call(step.call) && r.comparison(step.equal) && r.number(step.value, step.valueText) &&
           r.end();
}

// tokens must not be empty, as tokens[0] is read at once; readScript skips lines without tokens.
bool readLine(const std::vector<Token>& tokens, ScriptStep& step, WorldContext& world,
              RecordBudget& records, std::string& error) {
    LineReader r(tokens, records);
    // Stays empty when the line does not start with a word, which leads to the last branch below.
    const std::string first = tokens[0].kind == Token::Word ? tokens[0].text : "";
    bool ok = false;
    if (first == "wait") {
        r.take();
        ok = readWait(r, step);
    } else if (first == "expect") {
        r.take();
        ok = readExpect(r, step, records);
    } else if (first == kBindingName) {
        r.error = kBindingCalled;
    } else if (isWorldWord(first)) {
        step.kind = ScriptStep::World;
        // Returns directly because parseWorldLine writes to error itself; the assignment at the
        // end would replace its message with the reader's empty one.
        return parseWorldLine(tokens, world, step.world, error);
    } else if (r.peek(Token::Word) && r.peek(Token::LeftParen, 1)) {
        // Any other word followed by '(' is read as a call, so a misspelt export gets the
        // suggestion from call() rather than the world line message.
        step.kind = ScriptStep::Call;
        ok = r.call(step.call) && r.end();
    } else if (!first.empty() && findScriptExport(first.c_str()) != nullptr) {
        r.error = first + " is an export: call it as " + first + "(" +
                  kindsOf(*findScriptExport(first.c_str())) + ")";
    } else if (!first.empty()) {
        r.error = "unknown world line \"" + shownText(first) +
                  "\" (a line is an export call, wait, " +
                  "expect, or a world line starting with " + worldWords() + ")";
    } else {
        r.error = "a line starts with a word, not " + describeToken(tokens[0]);
    }
    error = r.error;
    return ok;
}

} // namespace

bool readScript(const std::string& contents, std::vector<ScriptStep>& steps,
                std::vector<ScriptError>& errors) {
    steps.clear();
    errors.clear();
    WorldContext world;
    RecordBudget records;
    // On a text shorter than three bytes compare simply finds no match, so nothing is skipped.
    size_t at = contents.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    // number rises on each pass, also when a line is skipped with continue, so it stays the line's
    // place in the file.
    for (int number = 1; at < contents.size(); ++number) {
        size_t stop = contents.find('\n', at);
        if (stop == std::string::npos)
            stop = contents.size();
        std::string line = contents.substr(at, stop - at);
        // For a last line without LF this gives size + 1, which ends the loop as well; a final LF
        // adds no empty line after it.
        at = stop + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<Token> tokens;
        std::string error;
        // Checked before tokenizing, so that a binary file gets this hint instead of an error
        // about a single character.
        if (line.find('\0') != std::string::npos) {
            errors.push_back(ScriptError{number, "the line holds a NUL byte: not a text file?"});
            continue;
        }
        if (!tokenizeLine(line, tokens, error)) {
            errors.push_back(ScriptError{number, error});
            continue;
        }
        // Blank lines and lines with only a comment have no tokens and make no step.
        if (tokens.empty())
            continue;
        ScriptStep step;
        step.line = number;
        if (readLine(tokens, step, world, records, error))
            steps.push_back(step);
        else
            errors.push_back(ScriptError{number, error});
    }
    // Steps read before or after a bad line are dropped too, so a caller never holds part of a
    // script.
    if (!errors.empty())
        steps.clear();
    return errors.empty();
}
