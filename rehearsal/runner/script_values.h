// Numbers and texts as a script writes them and as the runner prints them.
//
// Guarantees: a script's decimal becomes the EngineNumber the engine would make of it, value
// times 1024 rounded toward minus infinity, computed exactly from the digits (no floating
// point), and a value outside the engine's range is refused rather than wrapped; a raw
// EngineNumber prints as its exact decimal value (raw / 1024), so results read the same in
// every build. Texts print with every byte that is not printable ASCII or UTF-8 escaped.
#pragma once

#include <stdint.h>

#include <string>

#include "tavrix/engine/engine_number.h"

// "-12", "2.5", "0.001": digits, an optional leading '-', an optional fraction after a '.'.
bool parseEngineNumber(const std::string& text, EngineNumber& raw, std::string& error);
std::string formatEngineNumber(EngineNumber raw);

// A whole decimal number between min and max, for world lines (scores, app IDs, frames).
bool parseWhole(const std::string& text, int64_t min, int64_t max, int64_t& value,
                std::string& error);
// A 64-bit Steam ID in decimal.
bool parseSteamId(const std::string& text, uint64_t& id, std::string& error);

// What a message shows of a word, number or text the script wrote: all of it up to
// kShownBytes, else its first kShownBytes (whole UTF-8 characters) and "...".
enum { kShownBytes = 64 };
std::string shownText(const std::string& text);

// The text with '"', '\' and control bytes escaped; quoteText adds the quotes.
std::string printableText(const std::string& text);
std::string quoteText(const std::string& text);
