/*
 * Converts between the decimal text of a script and the integers the runner uses, and prepares
 * texts for messages. The parsers gather digits in 64-bit integers, guard against overflow while
 * doing so, and refuse text with anything left over. formatEngineNumber undoes parseEngineNumber:
 * what it prints for a raw value parses back to that value. Malformed input is shortened by
 * shownText before printableText escapes it, so an escape is never cut in two.
 */
#include "rehearsal/runner/script_values.h"

#include "tavrix/engine/utf8_fit.h"

namespace {

const int64_t kFractionDigits = 10;
// 10^10 / 1024 is exactly 9765625, so ten decimals are enough to write any multiple of 1/1024.
const int64_t kFractionScale = 10000000000; // 10^10, a multiple of 1024

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string malformed(const std::string& text) {
    return "malformed number \"" + printableText(shownText(text)) +
           "\" (write it like 42, -1 or 2.5)";
}

} // namespace

bool parseEngineNumber(const std::string& text, EngineNumber& raw, std::string& error) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    // The whole part saturates above the engine's range; the check below refuses it then.
    int64_t whole = 0;
    const size_t wholeStart = i;
    for (; i < text.size() && isDigit(text[i]); ++i)
        whole = whole > (int64_t(1) << 40) ? whole : whole * 10 + (text[i] - '0');
    // Refuses an empty text, a lone '-' and ".5": at least one digit must come before the point.
    if (i == wholeStart) {
        error = malformed(text);
        return false;
    }
    // The first ten fraction digits, and whether any digit after them is not 0. As 10^10 is a
    // multiple of 1024, the digits past the tenth never change value * 1024's whole part;
    // they only make the product inexact.
    int64_t fraction = 0;
    bool inexact = false;
    if (i < text.size() && text[i] == '.') {
        const size_t fractionStart = ++i;
        for (; i < text.size() && isDigit(text[i]); ++i) {
            if (static_cast<int64_t>(i - fractionStart) < kFractionDigits)
                fraction = fraction * 10 + (text[i] - '0');
            else if (text[i] != '0')
                inexact = true;
        }
        if (i == fractionStart) {
            error = malformed(text);
            return false;
        }
        // Pads to ten digits, so "2.5" gives 5000000000 in units of 10^-10.
        for (int64_t d = static_cast<int64_t>(i - fractionStart); d < kFractionDigits; ++d)
            fraction *= 10;
    }
    if (i != text.size()) {
        error = malformed(text);
        return false;
    }
    const int64_t scaled = fraction * 1024;
    inexact = inexact || scaled % kFractionScale != 0;
    // whole stays below about 1.1 * 10^13, so the product fits in 64 bits. For 2.5 the fraction
    // gives 512 and the sum is 2 * 1024 + 512 = 2560.
    int64_t magnitude = whole * 1024 + scaled / kFractionScale;
    int64_t value = magnitude;
    // -0.001 is -1.024 in raw units: magnitude is 1 with a remainder, so the value becomes -2,
    // while 0.001 becomes 1.
    if (negative)
        value = -(magnitude + (inexact ? 1 : 0)); // toward minus infinity
    // Tested after rounding and before the narrowing cast: -2097152 just fits, but -2097152.0001
    // rounds to one below INT32_MIN and is refused.
    if (value < INT32_MIN || value > INT32_MAX) {
        error = "number " + text + " is out of range (the engine's numbers go from -2097152 to " +
                "2097151.999)";
        return false;
    }
    raw = static_cast<EngineNumber>(value);
    return true;
}

std::string formatEngineNumber(EngineNumber raw) {
    // Widened first, because negating INT32_MIN would overflow 32 bits.
    const int64_t value = raw;
    const int64_t magnitude = value < 0 ? -value : value;
    std::string out = (value < 0 ? "-" : "") + std::to_string(magnitude >> 10);
    const int64_t fraction = magnitude & 1023;
    if (fraction != 0) {
        // Raw 1 gives "9765625", padded to "0009765625" and printed as 0.0009765625. The largest
        // fraction, 1023, gives ten digits, so the padding length is never negative.
        std::string digits = std::to_string(fraction * (kFractionScale / 1024));
        digits.insert(0, static_cast<size_t>(kFractionDigits) - digits.size(), '0');
        // Stops before the string is empty, since fraction is not 0 here.
        while (digits.back() == '0')
            digits.pop_back();
        out += "." + digits;
    }
    return out;
}

// Digits stop counting once the magnitude passes 2^40, so min and max must lie within that for the
// range check to hold. value is already overwritten when the range check fails; use it only after
// true.
bool parseWhole(const std::string& text, int64_t min, int64_t max, int64_t& value,
                std::string& error) {
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    int64_t magnitude = 0;
    const size_t start = i;
    for (; i < text.size() && isDigit(text[i]); ++i)
        magnitude = magnitude > (int64_t(1) << 40) ? magnitude : magnitude * 10 + (text[i] - '0');
    if (i == start || i != text.size()) {
        error = "malformed whole number \"" + printableText(shownText(text)) + "\"";
        return false;
    }
    value = negative ? -magnitude : magnitude;
    if (value < min || value > max) {
        error = "number " + text + " is out of range (" + std::to_string(min) + " to " +
                std::to_string(max) + ")";
        return false;
    }
    return true;
}

bool parseSteamId(const std::string& text, uint64_t& id, std::string& error) {
    uint64_t value = 0;
    bool fits = !text.empty();
    for (char c : text) {
        if (!isDigit(c)) {
            error = "malformed Steam ID \"" + printableText(shownText(text)) +
                    "\" (write its 17 digits)";
            return false;
        }
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying whether value * 10 + digit would pass UINT64_MAX. The loop goes
        // on after an overflow, so a later character that is no digit is still reported as
        // malformed.
        if (value > (UINT64_MAX - digit) / 10)
            fits = false;
        value = value * 10 + digit;
    }
    if (!fits) {
        error = "Steam ID " + text + " does not fit in 64 bits";
        return false;
    }
    id = value;
    return true;
}

std::string shownText(const std::string& text) {
    if (text.size() <= kShownBytes)
        return text;
    return text.substr(0, utf8Fit(text.data(), text.size(), kShownBytes + 1)) + "...";
}

std::string printableText(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        // char may be signed; without the cast, UTF-8 bytes would be negative and be escaped as
        // control bytes.
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            // A tab comes out as \x09. This form is for reading only: a script string accepts no
            // \x escape.
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c; // printable ASCII, and UTF-8 bytes as they are
        }
    }
    return out;
}

std::string quoteText(const std::string& text) {
    return "\"" + printableText(text) + "\"";
}
