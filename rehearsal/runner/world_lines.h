// World lines: the simulated Steam world a script describes, read from a line's tokens and
// applied to the stand-in through its steamsim_* control functions.
//
// Guarantees: a world line is either read completely into a WorldLine or refused with a reason;
// reading changes nothing in the stand-in, so a script with a bad line leaves the world
// untouched, and a world larger than the stand-in's tables is refused while reading. Applying a
// WorldLine makes exactly the steamsim_* calls its words say.
#pragma once

#include <stdint.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rehearsal/runner/tokens.h"

// A world word: how its line is read and applied (world_lines.cpp holds one for each word).
struct WorldWord;

// What Steam tells of the machine, as the lines so far describe it (steamsim_set_machine and
// steamsim_set_times take it whole).
struct WorldMachine {
    bool steamDeck = false;
    bool runningInVR = false;
    bool bigPicture = false;
    int battery = 255; // on mains power
    uint32_t serverTime = 1767225600;
    uint32_t secondsActive = 0;
};

// One world line as read, in the fields its first word uses.
struct WorldLine {
    const WorldWord* word = nullptr;
    bool flag = false;  // steam (available), logged (on), user (friend), store (accepted), entry
                        // (its user, named by no user line before it, gets a default name)
    uint64_t id = 0;    // player, user, entry: a Steam ID
    int64_t number = 0; // app (ID), entry (score), fault (fault), delay (frames), results,
                        // user (frames until the name arrives), steam (how it fails), players
    int request = 0;    // fault, delay: which kind of request
    std::string name;   // player, user: persona name; board, entry: the board; steam: the
                        // reason the start routine gives; stat, achievement: the API name
    std::string nickname;
    std::vector<int32_t> details; // entry
    int sortMethod = 2;           // board: 1 ascending, 2 descending
    int displayType = 1;          // board: 1 numeric, 2 seconds, 3 milliseconds
    bool isFloat = false;         // stat: a float stat (value in `real`), else an int (in `number`)
    double real = 0;              // stat: a float's value; achievement: the percent
    std::string display;          // achievement: the "name" attribute
    std::string description;      // achievement: the "desc" attribute
    bool hidden = false;
    bool unlocked = false;
    // license: subscribed, low violence, cybercafe, VAC-banned, free weekend; dlc: owned,
    // installed, available
    bool flags[5] = {};
    int64_t bought = -1;    // license, dlc: the purchase time, -1 when not given
    std::string value;      // launch: the parameter's value; language: the available ones
    std::string uiLanguage; // language: Steam's own
    WorldMachine machine;   // steam-deck, vr, big-picture, battery, server-time, uptime
    int frames = 0;         // overlay: how long it stays open
    int cloud = 0;          // cloud: which of its lines (world_cloud.cpp)
    std::string data;       // cloud file: its bytes (name: the file's name, number: its time, flag:
                            // held in the cloud rather than only on this computer)
};

// What earlier world lines leave for later ones: the board that entries belong to, and what
// the world holds so far, so that a world larger than the stand-in's tables is refused.
struct WorldContext {
    std::string board;
    bool hasBoard = false;
    std::map<std::string, std::set<uint64_t>> boards; // each board's users with an entry
    std::set<uint64_t> users;
    // Every Steam ID the player has had: each may upload a score of its own to every board.
    std::set<uint64_t> players = {76561198000000001ull};
    size_t textBytes = 0; // the stand-in's copies of names, nicknames and board names
    std::set<std::string> stats;
    std::set<std::string> achievements;
    size_t statTextBytes = 0; // the stand-in's copies of stat names and achievement texts
    std::set<uint32_t> dlc;
    std::set<std::string> launchKeys;
    size_t appTextBytes = 0; // the stand-in's copies of the app's texts
    WorldMachine machine;
    bool overlayOn = true;
    int overlayStay = 2;                      // frames a game's overlay page stays open
    std::map<std::string, size_t> cloudFiles; // by lower-case name: the file's bytes
};

// True when the line's first word starts a world line.
bool isWorldWord(const std::string& word);
// The world words, for messages ("steam, logged, app, ..."), from the same table.
const char* worldWords();

bool parseWorldLine(const std::vector<Token>& tokens, WorldContext& context, WorldLine& line,
                    std::string& error);
void applyWorldLine(const WorldLine& line);
