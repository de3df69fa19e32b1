// The argument values the generated steps draw from: raw EngineNumbers at the conversion's
// edges, texts with multi-byte UTF-8 and of awkward lengths, and the record shapes a host may
// pass (missing record, missing buffer, exact fit, roomy; output capacities from 0 up).
#pragma once

#include <stdint.h>

#include <string>

namespace model {

// Raw EngineNumbers, each interesting for the input conversion n >> 10.
extern const int32_t kNumbers[];
extern const int kNumberCount;

// Raw EngineNumbers for find-or-create's sort method and display type: mostly valid (1, 2, 3,
// also as fractions), some not (0, 4, -1).
extern const int32_t kSortAndDisplayNumbers[];
extern const int kSortAndDisplayNumberCount;
// Raw EngineNumbers for a detail index: the first details, the last one (63), one past it, and
// below 0.
extern const int32_t kDetailIndexNumbers[];
extern const int kDetailIndexNumberCount;

// Names handed to findLeaderboard; the world has boards for some of them.
extern const char* const kBoardNames[];
extern const int kBoardNameCount;
// Names handed to the stat exports; the world has stats for some of them.
extern const char* const kStatNames[];
extern const int kStatNameCount;
// Names handed to unlockAchievement and the other achievement exports.
extern const char* const kAchievementNames[];
extern const int kAchievementNameCount;
// App IDs as the decimal texts the app and DLC exports read: the world's app and DLC, the
// edges Steam answers in its own way (0, 4294967295), and texts that name no app ID (a sign, a
// space, a fraction, one past 32 bits, none).
extern const char* const kAppIdTexts[];
extern const int kAppIdTextCount;
// Launch parameter keys: set ones, one Steam never answers ('@'), unset ones.
extern const char* const kLaunchKeys[];
extern const int kLaunchKeyCount;
// Texts the overlay, rich presence and friends exports read: dialogs, web pages, app IDs and
// Steam IDs as text (plain decimal numbers in and out of range, and texts that are none), rich
// presence keys (more than Steam keeps, some at its length limits) and values.
extern const char* const kOverlayDialogs[];
extern const int kOverlayDialogCount;
extern const char* const kUserDialogs[];
extern const int kUserDialogCount;
extern const char* const kWebPages[];
extern const int kWebPageCount;
extern const char* const kSteamIdTexts[];
extern const int kSteamIdTextCount;
extern const char* const kPresenceKeys[];
extern const int kPresenceKeyCount;
extern const char* const kPresenceValues[];
extern const int kPresenceValueCount;
// Cloud file names: the world's files in another case, names the world lacks, an empty one,
// one of 259 bytes (Steam's longest) and one of 260 (too long).
extern const char* const kCloudFileNames[];
extern const int kCloudFileNameCount;
// The data a cloud write stores: empty (Steam refuses it), short, multi-byte, and long enough
// that a few fill the world's quota.
extern const char* const kCloudData[];
extern const int kCloudDataCount;
// Persona names the player can be given.
extern const char* const kPlayerNames[];
extern const int kPlayerNameCount;
// A text table entry: "L*300" style entries are expanded (see textAt).
std::string textAt(const char* const* table, int index);
// The index of this name in kBoardNames, or -1 when the table has no such name.
int boardNameIndex(const char* name);

// How an input text record is passed.
enum InputShape { kInNullRecord, kInNullBuffer, kInExactFit, kInRoomy, kInputShapeCount };

// How an output record is passed: missing, or a buffer whose capacity is fixed or fitted to
// the text the export is expected to write.
enum OutputShape {
    kOutNullRecord,
    kOutNullBuffer,
    kOutCap0,
    kOutCap1,
    kOutCap2,
    kOutCap3,
    kOutCap4,
    kOutCap5,
    kOutExactFit,      // strlen + 1
    kOutExactFitLess1, // one byte short: the last character must go
    kOutExactFitMore1,
    kOutCap64,
    kOutCap300,
    kOutputShapeCount
};
// The capacity for a buffer of that shape when `text` is what the export would write whole.
uint32_t outputCapacity(int shape, const std::string& text);
bool outputHasBuffer(int shape);

// What a write of `text` under `capacity` leaves as the buffer's string: at most capacity - 1
// bytes, cut before a character that would not fit whole. Valid UTF-8 in, valid UTF-8 out.
// Capacity 0 writes nothing: callers treat that case as "untouched".
std::string fitText(const std::string& text, uint32_t capacity);

// Readable forms for step lines.
std::string describeNumber(int32_t raw);
std::string describeText(const std::string& text);
const char* describeInputShape(int shape);
const char* describeOutputShape(int shape);

} // namespace model
