#include "tests/model/step_values.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace model {

const int32_t kNumbers[] = {
    0,          // 0
    512,        // 0.5 -> 0
    -512,       // -0.5 -> -1
    2560,       // 2.5 -> 2
    10229,      // 9.99 -> 9
    10240,      // 10: one past the last slot
    -1024,      // -1
    INT_MIN,    // -2^21 exactly
    INT_MAX,    // 2^21 - 1/1024 -> 2^21 - 1
    2097152,    // raw 2^21 = 2048
    -2097152,   // -2048
    1024,       // 1
    3072,       // 3
    5120,       // 5
    9216,       // 9
    25600,      // 25
    -4096,      // -4
    1023,       // just under 1 -> 0
    -1,         // just under 0 -> -1
    102400,     // 100
    1073741824, // 2^20
    2147482624, // 2^21 - 1 exactly
};
const int kNumberCount = sizeof(kNumbers) / sizeof(kNumbers[0]);

const int32_t kSortAndDisplayNumbers[] = {
    1024, 2048, 3072, 1536, 2560, 3583, 0, 4096, -1024,
};
const int kSortAndDisplayNumberCount =
    sizeof(kSortAndDisplayNumbers) / sizeof(kSortAndDisplayNumbers[0]);

const int32_t kDetailIndexNumbers[] = {
    0, 1024, 2048, 3072, 2560, 63 * 1024, 64 * 1024, 64 * 1024 - 1, -1, -1024, INT_MIN, INT_MAX,
};
const int kDetailIndexNumberCount = sizeof(kDetailIndexNumbers) / sizeof(kDetailIndexNumbers[0]);

// "X*N" expands to N copies of X (see textAt).
const char* const kBoardNames[] = {
    "Three", "Ten", "Many", "Empty", "Missing", "", "L*300", "K\xC3\xA4se",
};
const int kBoardNameCount = sizeof(kBoardNames) / sizeof(kBoardNames[0]);

const char* const kAchievementNames[] = {
    "ACH_WIN_ONE_GAME",
    "",
    "ACH_\xE2\x82\xAC",
    "A*300",
};
const int kAchievementNameCount = sizeof(kAchievementNames) / sizeof(kAchievementNames[0]);

const char* const kStatNames[] = {"kills", "distance", "huge", "nan", "", "S*300"};
const int kStatNameCount = sizeof(kStatNames) / sizeof(kStatNames[0]);

const char* const kAppIdTexts[] = {
    "480",        "1234560",    "1234561",    "1234562", "1234563", "0",
    "4294967295", "4294967296", "2147483649", "-1",      "+480",    " 480",
    "480 ",       "4.8",        "48a",        "",        "00480",   "99999999999999999999999",
};
const int kAppIdTextCount = sizeof(kAppIdTexts) / sizeof(kAppIdTexts[0]);

const char* const kLaunchKeys[] = {"map", "mode", "@map", "missing", "", "M\xC3\xBC\x6Eze"};
const int kLaunchKeyCount = sizeof(kLaunchKeys) / sizeof(kLaunchKeys[0]);

const char* const kCloudFileNames[] = {
    "save.txt", "SAVE.TXT", "Profile.json", "notes.txt", "missing.dat", "", "n*259", "n*260",
};
const int kCloudFileNameCount = sizeof(kCloudFileNames) / sizeof(kCloudFileNames[0]);

const char* const kCloudData[] = {
    "", "level=3", "K\xC3\xA4se \xE2\x82\xAC", "d*700", "\xE2\x82\xAC*100",
};
const int kCloudDataCount = sizeof(kCloudData) / sizeof(kCloudData[0]);

const char* const kPlayerNames[] = {
    "Player",          "",     "Bj\xC3\xB6rn", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
    "\xE2\x82\xAC*40", "x*63", "x*64",
};
const int kPlayerNameCount = sizeof(kPlayerNames) / sizeof(kPlayerNames[0]);

const char* const kOverlayDialogs[] = {"Friends", "Achievements", "", "D*300", "Stats\xE2\x82\xAC"};
const int kOverlayDialogCount = sizeof(kOverlayDialogs) / sizeof(kOverlayDialogs[0]);
const char* const kUserDialogs[] = {"steamid", "chat", ""};
const int kUserDialogCount = sizeof(kUserDialogs) / sizeof(kUserDialogs[0]);
const char* const kWebPages[] = {"https://example.com/news", "", "U*300"};
const int kWebPageCount = sizeof(kWebPages) / sizeof(kWebPages[0]);
const char* const kSteamIdTexts[] = {"76561198000000102",
                                     "76561198000000001",
                                     "0",
                                     "18446744073709551615",
                                     "18446744073709551616",
                                     "-5",
                                     "7656119800000010x",
                                     "",
                                     " 76561198000000102",
                                     "1*30"};
const int kSteamIdTextCount = sizeof(kSteamIdTexts) / sizeof(kSteamIdTexts[0]);
const char* const kPresenceKeys[] = {"status", "connect", "k*63", "k*64", "",  "a", "b", "c", "d",
                                     "e",      "f",       "g",    "h",    "i", "j", "l", "m", "n",
                                     "o",      "p",       "q",    "r",    "s", "t", "u", "v"};
const int kPresenceKeyCount = sizeof(kPresenceKeys) / sizeof(kPresenceKeys[0]);
const char* const kPresenceValues[] = {"In the menu", "", "v*255", "v*256", "Level \xE2\x82\xAC"};
const int kPresenceValueCount = sizeof(kPresenceValues) / sizeof(kPresenceValues[0]);

std::string textAt(const char* const* table, int index) {
    const char* entry = table[index];
    const char* star = strchr(entry, '*');
    if (star == nullptr)
        return entry;
    const std::string unit(entry, star);
    std::string out;
    for (int i = atoi(star + 1); i > 0; --i)
        out += unit;
    return out;
}

bool outputHasBuffer(int shape) {
    return shape != kOutNullRecord && shape != kOutNullBuffer;
}

uint32_t outputCapacity(int shape, const std::string& text) {
    const uint32_t whole = static_cast<uint32_t>(text.size()) + 1;
    switch (shape) {
    case kOutCap0:
        return 0;
    case kOutCap1:
        return 1;
    case kOutCap2:
        return 2;
    case kOutCap3:
        return 3;
    case kOutCap4:
        return 4;
    case kOutCap5:
        return 5;
    case kOutExactFit:
        return whole;
    case kOutExactFitLess1:
        return whole - 1;
    case kOutExactFitMore1:
        return whole + 1;
    case kOutCap64:
        return 64;
    case kOutCap300:
        return 300;
    default:
        return 64; // a record without a buffer still states a capacity
    }
}

std::string fitText(const std::string& text, uint32_t capacity) {
    if (capacity == 0)
        return "";
    const size_t room = capacity - 1;
    if (text.size() <= room)
        return text;
    // text[room] is the first byte that does not fit; if it continues a character, that
    // character started inside the room and must go whole.
    size_t keep = room;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
        --keep;
    return text.substr(0, keep);
}

std::string describeNumber(int32_t raw) {
    char line[64];
    snprintf(line, sizeof(line), "raw %ld (%.4g)", static_cast<long>(raw), raw / 1024.0);
    return line;
}

std::string describeText(const std::string& text) {
    std::string out = "\"";
    const size_t shown = text.size() > 24 ? 16 : text.size();
    for (size_t i = 0; i < shown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            snprintf(hex, sizeof(hex), "\\x%02X", c);
            out += hex;
        }
    }
    out += "\"";
    if (shown < text.size())
        out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

const char* describeInputShape(int shape) {
    switch (shape) {
    case kInNullRecord:
        return "null record";
    case kInNullBuffer:
        return "record with null buffer";
    case kInExactFit:
        return "exact-fit buffer";
    default:
        return "roomy buffer";
    }
}

const char* describeOutputShape(int shape) {
    static const char* const names[kOutputShapeCount] = {
        "null record",   "record with null buffer",
        "capacity 0",    "capacity 1",
        "capacity 2",    "capacity 3",
        "capacity 4",    "capacity 5",
        "exact fit",     "exact fit - 1",
        "exact fit + 1", "capacity 64",
        "capacity 300",
    };
    return shape >= 0 && shape < kOutputShapeCount ? names[shape] : "?";
}

int boardNameIndex(const char* name) {
    for (int i = 0; i < kBoardNameCount; ++i)
        if (textAt(kBoardNames, i) == name)
            return i;
    return -1;
}

} // namespace model
