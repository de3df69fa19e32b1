#include "rehearsal/runner/world_lines.h"

#include <float.h>
#include <stdlib.h>
#include <string.h>

#include "rehearsal/runner/script_values.h"
#include "rehearsal/standin/steamsim.h"
#include "rehearsal/standin/world/apps.h"        // the sizes of the stand-in's app tables
#include "rehearsal/standin/world/cloud_files.h" // and of its cloud's tables
#include "rehearsal/standin/world/world.h"       // the sizes of the stand-in's tables
#include "rehearsal/standin/world/world_stats.h" // and of its stats tables

namespace {

struct Name {
    const char* word;
    int value;
};

const Name kRequests[] = {{"find", STEAMSIM_FIND},
                          {"download", STEAMSIM_DOWNLOAD},
                          {"upload", STEAMSIM_UPLOAD},
                          {"stats", STEAMSIM_STATS},
                          {"stats-store", STEAMSIM_STATS_STORE},
                          {"percentages", STEAMSIM_PERCENTAGES},
                          {"players", STEAMSIM_PLAYERS},
                          {"dlc-install", STEAMSIM_DLC_INSTALL},
                          {"cloud-write", STEAMSIM_CLOUD_WRITE},
                          {"cloud-read", STEAMSIM_CLOUD_READ}};
const int kRequestCount = sizeof(kRequests) / sizeof(kRequests[0]);
const Name kFaults[] = {{"none", STEAMSIM_FAULT_NONE},
                        {"call-zero", STEAMSIM_FAULT_CALL_ZERO},
                        {"io-failure", STEAMSIM_FAULT_IO_FAILURE},
                        {"no-answer", STEAMSIM_FAULT_NO_ANSWER},
                        {"not-found", STEAMSIM_FAULT_NOT_FOUND}};

// How Steam fails to start: the start routine's result codes (SDK 1.58 and later).
const Name kStartFailures[] = {{"no-client", STEAMSIM_INIT_NO_CLIENT},
                               {"failure", STEAMSIM_INIT_FAILED},
                               {"no-interface", STEAMSIM_INIT_NO_INTERFACE}};
const Name kSortMethods[] = {{"ascending", 1}, {"descending", 2}};
const Name kDisplayTypes[] = {{"numeric", 1}, {"seconds", 2}, {"milliseconds", 3}};

const int kMaxFrames = 100000;

const char* requestWord(int request) {
    for (const Name& n : kRequests)
        if (n.value == request)
            return n.word;
    return "?";
}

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

bool onOff(Reader& r, const char* yes, const char* no, bool& out) {
    if (r.peekWord(yes) || r.peekWord(no)) {
        out = r.peekWord(yes);
        std::string ignored;
        return r.word(ignored, "") && r.end();
    }
    return r.fail(std::string("\"") + yes + "\" or \"" + no + "\"");
}

// user ID "Name" [friend] [nickname "Nick"] [name after N frames], the options in any order.
bool readUser(Reader& r, WorldLine& line) {
    if (!r.steamId(line.id) || !r.text(line.name, "the user's name in quotes"))
        return false;
    while (!r.atEnd()) {
        if (r.peekWord("friend")) {
            line.flag = true;
            r.expectWord("friend");
        } else if (r.peekWord("nickname")) {
            if (!r.expectWord("nickname") || !r.text(line.nickname, "the nickname in quotes"))
                return false;
        } else if (r.peekWord("name")) {
            if (!r.expectWord("name") || !r.expectWord("after") ||
                !r.whole(line.number, 0, kMaxFrames, "a number of frames"))
                return false;
            if (!r.peekWord("frame") && !r.peekWord("frames"))
                return r.fail("\"frames\"");
            r.expectWord(r.peekWord("frame") ? "frame" : "frames");
        } else {
            return r.fail("\"friend\", \"nickname\" or \"name after N frames\"");
        }
    }
    return true;
}

// Entries a board may come to hold: its users with an entry and every player's own score.
size_t boardRoom(const WorldContext& context, const std::set<uint64_t>& entries) {
    size_t n = entries.size();
    for (uint64_t player : context.players)
        n += entries.count(player) == 0 ? 1 : 0;
    return n;
}

std::string tooManyEntries(const std::string& board) {
    return "too many entries on board " + quoteText(board) + " (the stand-in holds " +
           std::to_string(kSimMaxBoardEntries) + " a board, the player's own score included)";
}

// The stand-in keeps a copy of every name a world line gives it.
bool keepTexts(WorldContext& context, size_t bytes, std::string& error) {
    context.textBytes += bytes;
    if (context.textBytes <= kSimTextBytes)
        return true;
    error = "the world's names take more than " + std::to_string(kSimTextBytes / 1024) +
            " KiB (the stand-in keeps that much of player, user and board names and nicknames)";
    return false;
}

// The stand-in keeps a copy of every stat name and achievement text a world line gives it.
bool keepStatTexts(WorldContext& context, size_t bytes, std::string& error) {
    context.statTextBytes += bytes;
    if (context.statTextBytes <= kSimStatTextBytes)
        return true;
    error = "the world's stat names and achievement texts take more than " +
            std::to_string(kSimStatTextBytes / 1024) + " KiB (the stand-in keeps that much)";
    return false;
}

// stat "name" int N | stat "name" float X
bool readStat(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    if (!r.text(line.name, "the stat's name in quotes"))
        return false;
    if (r.peekWord("int")) {
        if (!r.expectWord("int") || !r.whole(line.number, INT32_MIN, INT32_MAX, "an int value"))
            return false;
    } else if (r.peekWord("float")) {
        line.isFloat = true;
        if (!r.expectWord("float") || !r.decimal(line.real, "a float value"))
            return false;
    } else {
        return r.fail("\"int\" or \"float\"");
    }
    if (!r.end() || !keepStatTexts(context, line.name.size() + 1, error))
        return false;
    context.stats.insert(line.name);
    if (context.stats.size() > kSimMaxStats) {
        error = "too many stats (the stand-in holds " + std::to_string(kSimMaxStats) + ")";
        return false;
    }
    return true;
}

// achievement "API_NAME" "Name" "Description" [hidden] [unlocked] [percent X], options in any
// order.
bool readAchievement(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    if (!r.text(line.name, "the achievement's API name in quotes") ||
        !r.text(line.display, "its display name in quotes") ||
        !r.text(line.description, "its description in quotes"))
        return false;
    if (line.name.empty()) {
        error = "an achievement's API name is not empty (getAchievementID could not list it)";
        return false;
    }
    while (!r.atEnd()) {
        if (r.peekWord("hidden")) {
            line.hidden = r.expectWord("hidden");
        } else if (r.peekWord("unlocked")) {
            line.unlocked = r.expectWord("unlocked");
        } else if (r.peekWord("percent")) {
            if (!r.expectWord("percent") || !r.decimal(line.real, "a percent from 0 to 100"))
                return false;
            if (line.real < 0 || line.real > 100) {
                error = "a percent is from 0 to 100";
                return false;
            }
        } else {
            return r.fail("\"hidden\", \"unlocked\" or \"percent N\"");
        }
    }
    if (!keepStatTexts(context,
                       line.name.size() + line.display.size() + line.description.size() + 3, error))
        return false;
    context.achievements.insert(line.name);
    if (context.achievements.size() > kSimMaxAchievementDefinitions) {
        error = "too many achievements (the stand-in holds " +
                std::to_string(kSimMaxAchievementDefinitions) + ")";
        return false;
    }
    return true;
}

// steam available | steam unavailable [no-client | failure | no-interface] ["reason"]
bool readSteam(Reader& r, WorldContext&, WorldLine& line, std::string& error) {
    if (!r.peekWord("unavailable"))
        return onOff(r, "available", "unavailable", line.flag);
    r.expectWord("unavailable");
    line.number = STEAMSIM_INIT_NO_CLIENT;
    if (!r.atEnd() && !r.peekString()) {
        int failure = 0;
        if (!r.choice(kStartFailures, 3, failure, "how Steam fails to start"))
            return false;
        line.number = failure;
    }
    if (r.peekString() && !r.text(line.name, "the reason in quotes"))
        return false;
    if (line.name.size() >= kSimInitMessageBytes) {
        error = "a reason of " + std::to_string(line.name.size()) +
                " bytes: Steam's start routine gives at most " +
                std::to_string(kSimInitMessageBytes - 1);
        return false;
    }
    return r.end();
}

// logged on | logged off
bool readLogged(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    return onOff(r, "on", "off", line.flag);
}

// app N
bool readApp(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    return r.whole(line.number, 0, UINT32_MAX, "an app ID") && r.end();
}

// player "Name" [ID]
bool readPlayer(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    line.id = 76561198000000001ull; // the stand-in's player unless the line gives an ID
    if (!r.text(line.name, "the player's name in quotes"))
        return false;
    if (!r.atEnd() && !(r.steamId(line.id) && r.end()))
        return false;
    context.players.insert(line.id);
    for (const auto& board : context.boards)
        if (boardRoom(context, board.second) > kSimMaxBoardEntries) {
            error = tooManyEntries(board.first);
            return false;
        }
    return keepTexts(context, line.name.size() + 1, error);
}

bool readUserLine(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    if (!readUser(r, line))
        return false;
    context.users.insert(line.id);
    if (context.users.size() > kSimMaxUsers) {
        error = "too many users (the stand-in holds " + std::to_string(kSimMaxUsers) + ")";
        return false;
    }
    return keepTexts(context,
                     line.name.size() + 1 + (line.nickname.empty() ? 0 : line.nickname.size() + 1),
                     error);
}

// board "Name" [ascending | descending] [numeric | seconds | milliseconds]
bool readBoard(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    if (!r.text(line.name, "the board's name in quotes"))
        return false;
    if ((r.peekWord("ascending") || r.peekWord("descending")) &&
        !r.choice(kSortMethods, 2, line.sortMethod, "sort method"))
        return false;
    if (!r.atEnd() && !r.choice(kDisplayTypes, 3, line.displayType, "display type"))
        return false;
    if (!r.end())
        return false;
    if (line.name.empty()) {
        error = "a board's name is not empty: Steam has no board named \"\"";
        return false;
    }
    if (line.name.size() >= kSimBoardNameBytes) {
        error = "a board name of " + std::to_string(line.name.size()) +
                " bytes: Steam keeps board names below " + std::to_string(kSimBoardNameBytes) +
                " bytes, so no such board can exist";
        return false;
    }
    const bool known = context.boards.count(line.name) != 0;
    if (!known && context.boards.size() == kSimMaxBoards) {
        error = "too many boards (the stand-in holds " + std::to_string(kSimMaxBoards) + ")";
        return false;
    }
    context.boards[line.name];
    context.board = line.name;
    context.hasBoard = true;
    return known || keepTexts(context, line.name.size() + 1, error);
}

// The name of an entry's user that no user line names.
std::string defaultUserName(uint64_t id) {
    return "User " + std::to_string(id);
}

// entry ID SCORE [details N ...]: at most as many details as Steam keeps with a score
bool readEntry(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    if (!context.hasBoard) {
        error = "an entry needs a board line above it (board \"Name\")";
        return false;
    }
    line.name = context.board;
    if (!r.steamId(line.id) || !r.whole(line.number, INT32_MIN, INT32_MAX, "a score"))
        return false;
    if (!r.atEnd()) {
        if (!r.expectWord("details"))
            return false;
        do {
            int64_t detail = 0;
            if (!r.whole(detail, INT32_MIN, INT32_MAX, "a detail"))
                return false;
            line.details.push_back(static_cast<int32_t>(detail));
        } while (!r.atEnd());
        if (line.details.size() > kSimMaxDetails) {
            error = "too many details (Steam keeps " + std::to_string(kSimMaxDetails) +
                    " with a score)";
            return false;
        }
    }
    std::set<uint64_t>& entries = context.boards[line.name];
    entries.insert(line.id);
    if (boardRoom(context, entries) > kSimMaxBoardEntries) {
        error = tooManyEntries(line.name);
        return false;
    }
    // Every Steam user has a name: one that no user line has named yet gets a default one.
    line.flag = context.users.count(line.id) == 0 && context.players.count(line.id) == 0;
    if (!line.flag)
        return true;
    context.users.insert(line.id);
    if (context.users.size() > kSimMaxUsers) {
        error = "too many users (the stand-in holds " + std::to_string(kSimMaxUsers) +
                ", counting each entry's user that no user line names)";
        return false;
    }
    return keepTexts(context, defaultUserName(line.id).size() + 1, error);
}

// fault REQUEST FAULT; not-found only where an answer can report a board or a result missing.
bool readFault(Reader& r, WorldContext&, WorldLine& line, std::string& error) {
    int fault = 0;
    if (!r.choice(kRequests, kRequestCount, line.request, "request kind") ||
        !r.choice(kFaults, 5, fault, "fault"))
        return false;
    line.number = fault;
    if (fault == STEAMSIM_FAULT_NOT_FOUND &&
        (line.request == STEAMSIM_DOWNLOAD || line.request == STEAMSIM_STATS ||
         line.request == STEAMSIM_STATS_STORE)) {
        error = std::string("fault not-found does nothing to ") + requestWord(line.request) +
                " requests (it is for find, upload, percentages, players, cloud-write and "
                "cloud-read)";
        return false;
    }
    return r.end();
}

// delay REQUEST N [frame | frames]
bool readDelay(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    if (!r.choice(kRequests, kRequestCount, line.request, "request kind") ||
        !r.whole(line.number, 0, kMaxFrames, "a number of frames"))
        return false;
    if (r.peekWord("frame") || r.peekWord("frames"))
        r.expectWord(r.peekWord("frame") ? "frame" : "frames");
    return r.end();
}

// stats result N
bool readStatsResult(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    return r.expectWord("result") && r.whole(line.number, INT32_MIN, INT32_MAX, "a result code") &&
           r.end();
}

// store accepted | store rejected | store result N
bool readStore(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    line.flag = true;
    line.number = 1;
    if (r.peekWord("accepted"))
        return r.expectWord("accepted") && r.end();
    if (r.peekWord("rejected")) {
        line.flag = false;
        return r.expectWord("rejected") && r.end();
    }
    if (r.peekWord("result"))
        return r.expectWord("result") &&
               r.whole(line.number, INT32_MIN, INT32_MAX, "a result code") && r.end();
    return r.fail("\"accepted\", \"rejected\" or \"result N\"");
}

// players N
bool readPlayers(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    return r.whole(line.number, 0, INT32_MAX, "a number of players") && r.end();
}

// The stand-in keeps a copy of every text of the app a world line gives it.
bool keepAppTexts(WorldContext& context, size_t bytes, std::string& error) {
    context.appTextBytes += bytes;
    if (context.appTextBytes <= kSimAppTextBytes)
        return true;
    error = "the app's texts take more than " + std::to_string(kSimAppTextBytes / 1024) +
            " KiB (the stand-in keeps that much of DLC names, languages, branch, folder and "
            "launch parameters)";
    return false;
}

// Optional words in any order, each turning one flag from its default, and "bought T".
bool readFlags(Reader& r, const char* const* words, int count, const char* wanted,
               WorldLine& line) {
    bool defaults[5];
    memcpy(defaults, line.flags, sizeof(defaults));
    while (!r.atEnd()) {
        if (r.peekWord("bought")) {
            if (!r.expectWord("bought") ||
                !r.whole(line.bought, 0, UINT32_MAX, "a purchase time (seconds since 1970)"))
                return false;
            continue;
        }
        int i = 0;
        while (i < count && !r.peekWord(words[i]))
            ++i;
        if (i == count)
            return r.fail(wanted);
        line.flags[i] = !defaults[i];
        r.expectWord(words[i]);
    }
    return true;
}

// license [unowned] [low-violence] [cybercafe] [vac-banned] [free-weekend] [bought T]
bool readLicense(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    static const char* const kWords[] = {"unowned", "low-violence", "cybercafe", "vac-banned",
                                         "free-weekend"};
    line.flags[0] = true;
    return readFlags(r, kWords, 5,
                     "\"unowned\", \"low-violence\", \"cybercafe\", \"vac-banned\", "
                     "\"free-weekend\" or \"bought T\"",
                     line);
}

// dlc ID "Name" [owned] [installed] [unavailable] [buys-in-store] [bought T]
bool readDlc(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    static const char* const kWords[] = {"owned", "installed", "unavailable", "buys-in-store"};
    line.flags[2] = true;
    if (!r.whole(line.number, 1, UINT32_MAX, "the DLC's app ID") ||
        !r.text(line.name, "the DLC's name in quotes") ||
        !readFlags(r, kWords, 4,
                   "\"owned\", \"installed\", \"unavailable\", \"buys-in-store\" or "
                   "\"bought T\"",
                   line))
        return false;
    context.dlc.insert(static_cast<uint32_t>(line.number));
    if (context.dlc.size() > kSimMaxDlc) {
        error = "too many DLC (the stand-in holds " + std::to_string(kSimMaxDlc) + ")";
        return false;
    }
    return keepAppTexts(context, line.name.size() + 1, error);
}

// language "german" [available "english,german"] [ui "french"]
bool readLanguage(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    if (!r.text(line.name, "the game's language in quotes"))
        return false;
    while (!r.atEnd()) {
        if (r.peekWord("available")) {
            if (!r.expectWord("available") ||
                !r.text(line.value, "the available languages in quotes"))
                return false;
        } else if (r.peekWord("ui")) {
            if (!r.expectWord("ui") || !r.text(line.uiLanguage, "Steam's language in quotes"))
                return false;
        } else {
            return r.fail("\"available\" or \"ui\"");
        }
    }
    return keepAppTexts(context, line.name.size() + line.value.size() + line.uiLanguage.size() + 3,
                        error);
}

// beta "branch" | folder "path": one text of the app
bool readAppText(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    return r.text(line.name, "a text in quotes") && r.end() &&
           keepAppTexts(context, line.name.size() + 1, error);
}

// launch "key" "value"
bool readLaunch(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    if (!r.text(line.name, "the parameter's key in quotes") ||
        !r.text(line.value, "its value in quotes") || !r.end())
        return false;
    context.launchKeys.insert(line.name);
    if (context.launchKeys.size() > kSimMaxLaunchParams) {
        error = "too many launch parameters (the stand-in holds " +
                std::to_string(kSimMaxLaunchParams) + ")";
        return false;
    }
    return keepAppTexts(context, line.name.size() + line.value.size() + 2, error);
}

// build N
bool readBuild(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    return r.whole(line.number, INT32_MIN, INT32_MAX, "a build ID") && r.end();
}

// owner ID: the copy is family-shared from that account
bool readOwner(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    return r.steamId(line.id) && r.end();
}

const char* textOrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

// N [frame | frames]
bool frames(Reader& r, int64_t& out, int64_t min) {
    if (!r.whole(out, min, kMaxFrames, "a number of frames"))
        return false;
    if (r.peekWord("frame") || r.peekWord("frames"))
        r.expectWord(r.peekWord("frame") ? "frame" : "frames");
    return true;
}

// overlay on | overlay off | overlay stays N frames | overlay opened for N frames: the player
// presses the overlay key, the overlay opens at the next frame and closes N frames later.
bool readOverlay(Reader& r, WorldContext& context, WorldLine& line, std::string&) {
    int64_t n = 0;
    line.frames = context.overlayStay;
    if (r.peekWord("stays")) {
        if (!r.expectWord("stays") || !frames(r, n, 1) || !r.end())
            return false;
        context.overlayStay = static_cast<int>(n);
        line.flag = context.overlayOn;
        line.frames = context.overlayStay;
        return true;
    }
    if (r.peekWord("opened")) {
        line.number = 1;
        if (!r.expectWord("opened") || !r.expectWord("for") || !frames(r, n, 1) || !r.end())
            return false;
        line.frames = static_cast<int>(n);
        return true;
    }
    if (!r.peekWord("on") && !r.peekWord("off"))
        return r.fail("\"on\", \"off\", \"opened for N frames\" or \"stays N frames\"");
    if (!onOff(r, "on", "off", line.flag))
        return false;
    context.overlayOn = line.flag;
    return true;
}

// steam-deck | vr | big-picture: Steam runs so from now on.
template <bool WorldMachine::*Flag>
bool readMachineFlag(Reader& r, WorldContext& context, WorldLine& line, std::string&) {
    context.machine.*Flag = true;
    line.machine = context.machine;
    return r.end();
}

// battery N (0 to 100 percent) | battery mains
bool readBattery(Reader& r, WorldContext& context, WorldLine& line, std::string&) {
    int64_t percent = 255;
    if (r.peekWord("mains"))
        r.expectWord("mains");
    else if (!r.whole(percent, 0, 100, "a percent from 0 to 100, or \"mains\""))
        return false;
    context.machine.battery = static_cast<int>(percent);
    line.machine = context.machine;
    return r.end();
}

// country "SE": the two-letter code of the player's IP address
bool readCountry(Reader& r, WorldContext&, WorldLine& line, std::string& error) {
    if (!r.text(line.name, "the country code in quotes") || !r.end())
        return false;
    if (line.name.size() > 3) {
        error = "a country code of " + std::to_string(line.name.size()) +
                " bytes: Steam's codes have two letters";
        return false;
    }
    return true;
}

// server-time N (seconds since 1970, UTC) | uptime N (seconds since the game became active)
template <uint32_t WorldMachine::*Seconds>
bool readSeconds(Reader& r, WorldContext& context, WorldLine& line, std::string&) {
    int64_t seconds = 0;
    if (!r.whole(seconds, 0, UINT32_MAX, "a number of seconds") || !r.end())
        return false;
    context.machine.*Seconds = static_cast<uint32_t>(seconds);
    line.machine = context.machine;
    return true;
}

void applyMachine(const WorldLine& l) {
    steamsim_set_machine(l.machine.steamDeck ? 1 : 0, l.machine.runningInVR ? 1 : 0,
                         l.machine.bigPicture ? 1 : 0, l.machine.battery);
    steamsim_set_times(l.machine.serverTime, l.machine.secondsActive);
}

void applyOverlay(const WorldLine& l) {
    if (l.number == 1)
        steamsim_player_opens_overlay(0, l.frames);
    else
        steamsim_set_overlay(l.flag ? 1 : 0, l.frames);
}

// The cloud's lines, by their second word.
enum CloudPart { kCloudFile, kCloudQuota, kCloudAccount, kCloudApp, kCloudTime };
const Name kCloudParts[] = {{"file", kCloudFile},
                            {"quota", kCloudQuota},
                            {"account", kCloudAccount},
                            {"app", kCloudApp},
                            {"time", kCloudTime}};
const int64_t kDefaultCloudTime = 1735689600; // the stand-in's clock until set

std::string lowerCase(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// cloud file "name" "data" [time N] [local]: a file of the player's cloud, held only on this
// computer when local.
bool readCloudFile(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    line.flag = true;
    line.number = kDefaultCloudTime;
    if (!r.text(line.name, "the file's name in quotes") ||
        !r.text(line.data, "the file's data in quotes"))
        return false;
    while (!r.atEnd()) {
        if (r.peekWord("local")) {
            line.flag = !r.expectWord("local");
        } else if (r.peekWord("time")) {
            if (!r.expectWord("time") ||
                !r.whole(line.number, 1, INT64_MAX, "a time in seconds since 1970"))
                return false;
        } else {
            return r.fail("\"time N\" or \"local\"");
        }
    }
    if (line.name.empty() || line.name.size() >= kSimCloudNameBytes || line.data.empty()) {
        error = "a cloud file needs a name of 1 to " + std::to_string(kSimCloudNameBytes - 1) +
                " bytes and at least one byte of data (Steam holds no other)";
        return false;
    }
    context.cloudFiles[lowerCase(line.name)] = line.data.size();
    size_t bytes = 0;
    for (const auto& file : context.cloudFiles)
        bytes += file.second;
    if (context.cloudFiles.size() > kSimMaxCloudFiles || bytes > kSimCloudBytes) {
        error = "too many cloud files (the stand-in holds " + std::to_string(kSimMaxCloudFiles) +
                " files of " + std::to_string(kSimCloudBytes / (1024 * 1024)) + " MiB in all)";
        return false;
    }
    return true;
}

// cloud file ... | cloud quota N | cloud account on|off | cloud app on|off | cloud time N
bool readCloud(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    if (!r.choice(kCloudParts, 5, line.cloud, "cloud line"))
        return false;
    switch (line.cloud) {
    case kCloudFile:
        return readCloudFile(r, context, line, error);
    case kCloudQuota:
        return r.whole(line.number, 0, INT64_MAX, "a number of bytes") && r.end();
    case kCloudTime:
        return r.whole(line.number, 1, INT64_MAX, "a time in seconds since 1970") && r.end();
    default:
        return onOff(r, "on", "off", line.flag);
    }
}

void applyCloud(const WorldLine& l) {
    switch (l.cloud) {
    case kCloudFile:
        steamsim_add_cloud_file(l.name.c_str(), l.data.data(), static_cast<int>(l.data.size()),
                                l.number, l.flag ? 1 : 0);
        break;
    case kCloudQuota:
        steamsim_set_cloud_quota(static_cast<uint64_t>(l.number));
        break;
    case kCloudAccount:
        steamsim_set_cloud_enabled(l.flag ? 1 : 0, steamsim_cloud_app_enabled());
        break;
    case kCloudApp:
        steamsim_set_cloud_enabled(steamsim_cloud_account_enabled(), l.flag ? 1 : 0);
        break;
    default:
        steamsim_set_cloud_time(l.number);
        break;
    }
}

int numberOf(const WorldLine& line) {
    return static_cast<int>(line.number);
}

} // namespace

// Each world word with how its line is read and the steamsim_* calls that apply it, in the
// order messages list them.
struct WorldWord {
    const char* word;
    bool (*read)(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
    void (*apply)(const WorldLine& line);
};

namespace {

const WorldWord kWorldWords[] = {
    {"steam", readSteam,
     [](const WorldLine& l) {
         steamsim_set_init_failure(l.flag ? STEAMSIM_INIT_OK : numberOf(l),
                                   l.flag || l.name.empty() ? nullptr : l.name.c_str());
     }},
    {"logged", readLogged, [](const WorldLine& l) { steamsim_set_logged_on(l.flag ? 1 : 0); }},
    {"app", readApp,
     [](const WorldLine& l) { steamsim_set_app_id(static_cast<uint32_t>(l.number)); }},
    {"player", readPlayer, [](const WorldLine& l) { steamsim_set_player(l.name.c_str(), l.id); }},
    {"user", readUserLine,
     [](const WorldLine& l) {
         steamsim_add_user(l.id, l.name.c_str(), l.nickname.c_str(), l.flag ? 1 : 0, numberOf(l));
     }},
    {"board", readBoard,
     [](const WorldLine& l) {
         steamsim_add_sorted_board(l.name.c_str(), l.sortMethod, l.displayType);
     }},
    {"entry", readEntry,
     [](const WorldLine& l) {
         if (l.flag)
             steamsim_add_user(l.id, defaultUserName(l.id).c_str(), "", 0, 0);
         steamsim_add_entry_details(l.name.c_str(), l.id, numberOf(l), l.details.data(),
                                    static_cast<int>(l.details.size()));
     }},
    {"fault", readFault, [](const WorldLine& l) { steamsim_set_fault(l.request, numberOf(l)); }},
    {"delay", readDelay, [](const WorldLine& l) { steamsim_set_delay(l.request, numberOf(l)); }},
    {"stats", readStatsResult, [](const WorldLine& l) { steamsim_set_stats_result(numberOf(l)); }},
    {"store", readStore,
     [](const WorldLine& l) { steamsim_set_store_result(l.flag ? 1 : 0, numberOf(l)); }},
    {"stat", readStat,
     [](const WorldLine& l) {
         if (l.isFloat)
             steamsim_set_stat_float(l.name.c_str(), static_cast<float>(l.real));
         else
             steamsim_set_stat_int(l.name.c_str(), static_cast<int32_t>(l.number));
     }},
    {"achievement", readAchievement,
     [](const WorldLine& l) {
         steamsim_add_achievement(l.name.c_str(), l.display.c_str(), l.description.c_str(),
                                  l.hidden ? 1 : 0, l.unlocked ? 1 : 0, static_cast<float>(l.real));
     }},
    {"players", readPlayers,
     [](const WorldLine& l) { steamsim_set_players(static_cast<int32_t>(l.number)); }},
    {"overlay", readOverlay, applyOverlay},
    {"steam-deck", readMachineFlag<&WorldMachine::steamDeck>, applyMachine},
    {"vr", readMachineFlag<&WorldMachine::runningInVR>, applyMachine},
    {"big-picture", readMachineFlag<&WorldMachine::bigPicture>, applyMachine},
    {"battery", readBattery, applyMachine},
    {"country", readCountry, [](const WorldLine& l) { steamsim_set_country(l.name.c_str()); }},
    {"server-time", readSeconds<&WorldMachine::serverTime>, applyMachine},
    {"uptime", readSeconds<&WorldMachine::secondsActive>, applyMachine},
    {"license", readLicense,
     [](const WorldLine& l) {
         steamsim_set_license(l.flags[0], l.flags[1], l.flags[2], l.flags[3], l.flags[4]);
         if (l.bought >= 0)
             steamsim_set_purchase_time(static_cast<uint32_t>(l.bought));
     }},
    {"build", readBuild, [](const WorldLine& l) { steamsim_set_build_id(numberOf(l)); }},
    {"beta", readAppText, [](const WorldLine& l) { steamsim_set_beta(l.name.c_str()); }},
    {"folder", readAppText, [](const WorldLine& l) { steamsim_set_install_dir(l.name.c_str()); }},
    {"owner", readOwner, [](const WorldLine& l) { steamsim_set_app_owner(l.id); }},
    {"launch", readLaunch,
     [](const WorldLine& l) { steamsim_set_launch_param(l.name.c_str(), l.value.c_str()); }},
    {"language", readLanguage,
     [](const WorldLine& l) {
         steamsim_set_languages(l.name.c_str(), textOrNull(l.value), textOrNull(l.uiLanguage));
     }},
    {"dlc", readDlc,
     [](const WorldLine& l) {
         const uint32_t bought = l.bought >= 0 ? static_cast<uint32_t>(l.bought) : 0;
         steamsim_add_dlc(static_cast<uint32_t>(l.number), l.name.c_str(), l.flags[0], l.flags[1],
                          l.flags[2], bought);
         if (l.flags[3])
             steamsim_buy_dlc_in_store(static_cast<uint32_t>(l.number), bought);
     }},
    {"cloud", readCloud, applyCloud},
};

const WorldWord* findWorldWord(const std::string& word) {
    for (const WorldWord& w : kWorldWords)
        if (word == w.word)
            return &w;
    return nullptr;
}

} // namespace

const char* worldWords() {
    static const std::string list = [] {
        std::string out;
        for (const WorldWord& w : kWorldWords)
            out += std::string(out.empty() ? "" : ", ") + w.word;
        return out;
    }();
    return list.c_str();
}

bool isWorldWord(const std::string& word) {
    return findWorldWord(word) != nullptr;
}

bool parseWorldLine(const std::vector<Token>& tokens, WorldContext& context, WorldLine& line,
                    std::string& error) {
    Reader r(tokens, error);
    std::string first;
    if (!r.word(first, "a world line"))
        return false;
    line = WorldLine();
    line.word = findWorldWord(first);
    if (line.word == nullptr) {
        error = "unknown world line \"" + shownText(first) + "\" (world lines start with " +
                worldWords() + ")";
        return false;
    }
    return line.word->read(r, context, line, error);
}

void applyWorldLine(const WorldLine& line) {
    line.word->apply(line);
}
