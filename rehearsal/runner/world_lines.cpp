#include "rehearsal/runner/world_lines.h"

#include <float.h>
#include <stdlib.h>

#include "rehearsal/runner/script_values.h"
#include "rehearsal/standin/steamsim.h"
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
                          {"players", STEAMSIM_PLAYERS}};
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
        error_ = "unknown " + std::string(wanted) + " \"" + w + "\" (one of: " + list + ")";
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
    line.kind = WorldLine::Stat;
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
    line.kind = WorldLine::Achievement;
    if (!r.text(line.name, "the achievement's API name in quotes") ||
        !r.text(line.display, "its display name in quotes") ||
        !r.text(line.description, "its description in quotes"))
        return false;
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

} // namespace

const char* worldWords() {
    return "steam, logged, app, player, user, board, entry, fault, delay, stats, store, stat, "
           "achievement, players";
}

bool isWorldWord(const std::string& word) {
    static const char* const kWords[] = {"steam", "logged", "app",         "player", "user",
                                         "board", "entry",  "fault",       "delay",  "stats",
                                         "store", "stat",   "achievement", "players"};
    for (const char* w : kWords)
        if (word == w)
            return true;
    return false;
}

bool parseWorldLine(const std::vector<Token>& tokens, WorldContext& context, WorldLine& line,
                    std::string& error) {
    Reader r(tokens, error);
    std::string first;
    if (!r.word(first, "a world line"))
        return false;
    line = WorldLine();
    if (first == "steam") {
        // steam unavailable [no-client | failure | no-interface] ["reason"]
        line.kind = WorldLine::Available;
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
        return r.end();
    }
    if (first == "logged") {
        line.kind = WorldLine::LoggedOn;
        return onOff(r, "on", "off", line.flag);
    }
    if (first == "app") {
        line.kind = WorldLine::AppId;
        return r.whole(line.number, 0, UINT32_MAX, "an app ID") && r.end();
    }
    if (first == "player") {
        line.kind = WorldLine::Player;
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
    if (first == "user") {
        line.kind = WorldLine::User;
        if (!readUser(r, line))
            return false;
        context.users.insert(line.id);
        if (context.users.size() > kSimMaxUsers) {
            error = "too many users (the stand-in holds " + std::to_string(kSimMaxUsers) + ")";
            return false;
        }
        return keepTexts(
            context, line.name.size() + 1 + (line.nickname.empty() ? 0 : line.nickname.size() + 1),
            error);
    }
    if (first == "board") {
        line.kind = WorldLine::Board;
        if (!r.text(line.name, "the board's name in quotes"))
            return false;
        // board "Name" [ascending | descending] [numeric | seconds | milliseconds]
        if ((r.peekWord("ascending") || r.peekWord("descending")) &&
            !r.choice(kSortMethods, 2, line.sortMethod, "sort method"))
            return false;
        if (!r.atEnd() && !r.choice(kDisplayTypes, 3, line.displayType, "display type"))
            return false;
        if (!r.end())
            return false;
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
    if (first == "entry") {
        line.kind = WorldLine::Entry;
        if (!context.hasBoard) {
            error = "an entry needs a board line above it (board \"Name\")";
            return false;
        }
        line.name = context.board;
        if (!r.steamId(line.id) || !r.whole(line.number, INT32_MIN, INT32_MAX, "a score"))
            return false;
        // entry ID SCORE [details N ...]: at most as many as Steam keeps with a score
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
        return true;
    }
    if (first == "fault" || first == "delay") {
        line.kind = first == "fault" ? WorldLine::Fault : WorldLine::Delay;
        if (!r.choice(kRequests, kRequestCount, line.request, "request kind"))
            return false;
        if (line.kind == WorldLine::Fault) {
            int fault = 0;
            if (!r.choice(kFaults, 5, fault, "fault"))
                return false;
            line.number = fault;
            return r.end();
        }
        if (!r.whole(line.number, 0, kMaxFrames, "a number of frames"))
            return false;
        if (r.peekWord("frame") || r.peekWord("frames"))
            r.expectWord(r.peekWord("frame") ? "frame" : "frames");
        return r.end();
    }
    if (first == "stats") {
        line.kind = WorldLine::StatsResult;
        return r.expectWord("result") &&
               r.whole(line.number, INT32_MIN, INT32_MAX, "a result code") && r.end();
    }
    if (first == "store") {
        line.kind = WorldLine::Store;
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
    if (first == "stat")
        return readStat(r, context, line, error);
    if (first == "achievement")
        return readAchievement(r, context, line, error);
    if (first == "players") {
        line.kind = WorldLine::Players;
        return r.whole(line.number, 0, INT32_MAX, "a number of players") && r.end();
    }
    error = "unknown world line \"" + first + "\" (world lines start with " + worldWords() + ")";
    return false;
}

void applyWorldLine(const WorldLine& line) {
    const int number = static_cast<int>(line.number);
    switch (line.kind) {
    case WorldLine::Available:
        steamsim_set_init_failure(line.flag ? STEAMSIM_INIT_OK : number,
                                  line.flag || line.name.empty() ? nullptr : line.name.c_str());
        break;
    case WorldLine::LoggedOn:
        steamsim_set_logged_on(line.flag ? 1 : 0);
        break;
    case WorldLine::AppId:
        steamsim_set_app_id(static_cast<uint32_t>(line.number));
        break;
    case WorldLine::Player:
        steamsim_set_player(line.name.c_str(), line.id);
        break;
    case WorldLine::User:
        steamsim_add_user(line.id, line.name.c_str(), line.nickname.c_str(), line.flag ? 1 : 0,
                          number);
        break;
    case WorldLine::Board:
        steamsim_add_sorted_board(line.name.c_str(), line.sortMethod, line.displayType);
        break;
    case WorldLine::Entry:
        steamsim_add_entry_details(line.name.c_str(), line.id, number, line.details.data(),
                                   static_cast<int>(line.details.size()));
        break;
    case WorldLine::Fault:
        steamsim_set_fault(line.request, number);
        break;
    case WorldLine::Delay:
        steamsim_set_delay(line.request, number);
        break;
    case WorldLine::StatsResult:
        steamsim_set_stats_result(number);
        break;
    case WorldLine::Store:
        steamsim_set_store_result(line.flag ? 1 : 0, number);
        break;
    case WorldLine::Stat:
        if (line.isFloat)
            steamsim_set_stat_float(line.name.c_str(), static_cast<float>(line.real));
        else
            steamsim_set_stat_int(line.name.c_str(), static_cast<int32_t>(line.number));
        break;
    case WorldLine::Achievement:
        steamsim_add_achievement(line.name.c_str(), line.display.c_str(), line.description.c_str(),
                                 line.hidden ? 1 : 0, line.unlocked ? 1 : 0,
                                 static_cast<float>(line.real));
        break;
    case WorldLine::Players:
        steamsim_set_players(static_cast<int32_t>(line.number));
        break;
    }
}
