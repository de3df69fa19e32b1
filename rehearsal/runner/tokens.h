// Splits one script line into tokens: words, numbers, quoted strings and punctuation.
//
// Guarantees: a line either splits completely or yields one error naming what is wrong; a '#'
// outside a string starts a comment that runs to the end of the line; a string's text is kept
// with its escapes (\" and \\, the only two) resolved. Numbers are kept as written, checked
// later by the line that knows which kind of number it wants.
#pragma once

#include <string>
#include <vector>

struct Token {
    enum Kind {
        Word,
        Number,
        String,
        LeftParen,
        RightParen,
        LeftBracket,
        RightBracket,
        Comma,
        Equal,
        NotEqual
    };
    Kind kind;
    std::string text; // a word or number as written; a string's text without quotes
};

// False with a reason when the line holds something that is no token.
bool tokenizeLine(const std::string& line, std::vector<Token>& tokens, std::string& error);

// How a token reads in an error message: the word or number, a string quoted, punctuation.
std::string describeToken(const Token& token);
