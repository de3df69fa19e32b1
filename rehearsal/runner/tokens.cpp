/*
 * Cuts one script line into tokens from left to right, and words tokens for error messages. The
 * first character alone decides which kind of token is read, and each branch moves i past what it
 * took. Numbers are only cut out here; whether they are well formed is left to the parsers that
 * convert them. The first error ends the line and leaves the earlier tokens in the list, so the
 * list is complete only after true.
 */
#include "rehearsal/runner/tokens.h"

#include "rehearsal/runner/script_values.h"

namespace {

bool isWordStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Words may carry hyphens inside them ("not-found", "io-failure").
bool isWordPart(char c) {
    // A hyphen continues a word but cannot start one, so "-1" begins a number.
    return isWordStart(c) || isDigit(c) || c == '-';
}

// Everything that can follow a number's first character, so that "1e5" or "2.5.1" is read
// as one malformed number rather than as a number and a word.
bool isNumberPart(char c) {
    return isWordPart(c) || c == '.' || c == '+';
}

// Expects i at the opening quote and leaves it just past the closing one. text receives the
// characters with escapes resolved; a '#' in it is plain text, as comments are only looked for
// between tokens.
bool readString(const std::string& line, size_t& i, std::string& text, std::string& error) {
    ++i; // the opening quote
    while (i < line.size()) {
        const char c = line[i++];
        if (c == '"')
            return true;
        if (c != '\\') {
            text += c;
            continue;
        }
        // A backslash as the line's last character has nothing to escape, so the string counts as
        // unclosed.
        if (i == line.size())
            break;
        const char escaped = line[i++];
        if (escaped != '"' && escaped != '\\') {
            error = "malformed string: unknown escape \\" + printableText(std::string(1, escaped)) +
                    " (the only escapes are \\\" and \\\\)";
            return false;
        }
        text += escaped;
    }
    error = "malformed string: no closing quote";
    return false;
}

} // namespace

bool tokenizeLine(const std::string& line, std::vector<Token>& tokens, std::string& error) {
    tokens.clear();
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{Token::String, ""};
            if (!readString(line, i, t.text, error))
                return false;
            tokens.push_back(t);
        } else if (isWordStart(c)) {
            const size_t start = i;
            while (i < line.size() && isWordPart(line[i]))
                ++i;
            tokens.push_back(Token{Token::Word, line.substr(start, i - start)});
        } else if (isDigit(c) || c == '-' || c == '+' || c == '.') {
            // The first character is taken unchecked, as a sign or point is allowed only there by
            // this branch's test. "+5" thus becomes one Number token, which the number parsers
            // then refuse.
            const size_t start = i++;
            while (i < line.size() && isNumberPart(line[i]))
                ++i;
            tokens.push_back(Token{Token::Number, line.substr(start, i - start)});
        } else if (c == '=' || c == '!') {
            // The length is tested first, so a '=' or '!' ending the line is reported without
            // reading past it.
            if (i + 1 >= line.size() || line[i + 1] != '=') {
                error = std::string("unexpected '") + c + "' (compare with == or !=)";
                return false;
            }
            tokens.push_back(Token{c == '=' ? Token::Equal : Token::NotEqual, line.substr(i, 2)});
            i += 2;
        } else {
            // The two arrays pair up by position, so their order must change together. The loop's
            // 5 leaves out the NUL that ends kPunctuation.
            static const char kPunctuation[] = "()[],";
            static const Token::Kind kKinds[] = {Token::LeftParen, Token::RightParen,
                                                 Token::LeftBracket, Token::RightBracket,
                                                 Token::Comma};
            int found = -1;
            for (int k = 0; k < 5; ++k)
                if (c == kPunctuation[k])
                    found = k;
            if (found < 0) {
                error = "unexpected character " + quoteText(std::string(1, c));
                return false;
            }
            tokens.push_back(Token{kKinds[found], std::string(1, c)});
            ++i;
        }
    }
    return true;
}

std::string describeToken(const Token& token) {
    if (token.kind == Token::String)
        return quoteText(shownText(token.text));
    // Words and numbers hold only letters, digits and a few signs, so unlike strings they need no
    // escaping.
    if (token.kind == Token::Word || token.kind == Token::Number)
        return "\"" + shownText(token.text) + "\"";
    return "'" + token.text + "'";
}
