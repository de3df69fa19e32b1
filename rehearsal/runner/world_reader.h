// The token reader of world lines: reads one line's tokens in order, and every reader names what
// it wanted when the next token is something else, so that a refused line says why.
#pragma once

#include <float.h>
#include <stdint.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "rehearsal/runner/script_values.h"
#include "rehearsal/runner/tokens.h"

namespace world_line {

// A word a line may give and the value it stands for.
struct Name {
    const char* word;
    int value;
};

// The most frames a world line may name.
const int kMaxFrames = 100000;

// Reads the tokens of one world line in order; every reader names what it wanted when the
// next token is something else.
class Reader {
  public:
    Reader(const std::vector<Token>& tokens, std::string& error) : tokens_(tokens), error_(error) {}

    bool atEnd() const { return at_ == tokens_.size(); }
    bool peekString() const { return !atEnd() && tokens_[at_].kind == Token::String; }
    bool peekWord(const char* word) const {
        return !atEnd() && tokens_[at_].kind == Token::Word && tokens_[at_].text == word;
    }
    bool word(std::string& out, const char* wanted) {
        if (!next(Token::Word, wanted))
            return false;
        out = tokens_[at_++].text;
        return true;
    }
    bool expectWord(const char* word) {
        if (peekWord(word))
            return ++at_, true;
        return fail(std::string("\"") + word + "\"");
    }
    bool text(std::string& out, const char* wanted) {
        if (!next(Token::String, wanted))
            return false;
        out = tokens_[at_++].text;
        return true;
    }
    bool whole(int64_t& out, int64_t min, int64_t max, const char* wanted) {
        return next(Token::Number, wanted) &&
               parseWhole(tokens_[at_++].text, min, max, out, error_);
    }
    // A decimal as a script writes numbers ("-12", "2.5"), within a float's range rather than
    // the engine's, so that a world can hold values a script cannot.
    bool decimal(double& out, const char* wanted) {
        if (!next(Token::Number, wanted))
            return false;
        const std::string& t = tokens_[at_++].text;
        const size_t digits = t[0] == '-' ? 1 : 0;
        const size_t point = t.find('.');
        const bool wellFormed =
            t.find_first_not_of("-.0123456789", digits) == std::string::npos &&
            t.find('-', digits) == std::string::npos && t.size() > digits && t[digits] != '.' &&
            (point == std::string::npos ||
             (point + 1 < t.size() && t.find('.', point + 1) == std::string::npos));
        out = wellFormed ? strtod(t.c_str(), nullptr) : 0;
        if (!wellFormed)
            error_ = "malformed number \"" + t + "\"";
        else if (out > FLT_MAX || out < -FLT_MAX)
            error_ = "number " + t + " is outside a float's range";
        else
            return true;
        return false;
    }
    bool steamId(uint64_t& out) {
        return next(Token::Number, "a Steam ID") && parseSteamId(tokens_[at_++].text, out, error_);
    }
    bool choice(const Name* names, int count, int& out, const char* wanted) {
        std::string w;
        if (!word(w, wanted))
            return false;
        for (int i = 0; i < count; ++i)
            if (w == names[i].word)
                return out = names[i].value, true;
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(i ? ", " : "") + names[i].word;
        error_ =
            "unknown " + std::string(wanted) + " \"" + shownText(w) + "\" (one of: " + list + ")";
        return false;
    }
    bool end() { return atEnd() || fail("the end of the line"); }
    bool fail(const std::string& wanted) {
        error_ = "expected " + wanted + ", found " +
                 (atEnd() ? std::string("the end of the line") : describeToken(tokens_[at_]));
        return false;
    }

  private:
    bool next(Token::Kind kind, const char* wanted) {
        return (!atEnd() && tokens_[at_].kind == kind) || fail(wanted);
    }

    const std::vector<Token>& tokens_;
    std::string& error_;
    size_t at_ = 0;
};

// "yes" or "no", and the end of the line.
inline bool onOff(Reader& r, const char* yes, const char* no, bool& out) {
    if (r.peekWord(yes) || r.peekWord(no)) {
        out = r.peekWord(yes);
        std::string ignored;
        return r.word(ignored, "") && r.end();
    }
    return r.fail(std::string("\"") + yes + "\" or \"" + no + "\"");
}

// N [frame | frames]
inline bool frames(Reader& r, int64_t& out, int64_t min) {
    if (!r.whole(out, min, kMaxFrames, "a number of frames"))
        return false;
    if (r.peekWord("frame") || r.peekWord("frames"))
        r.expectWord(r.peekWord("frame") ? "frame" : "frames");
    return true;
}

} // namespace world_line
