#include "hostrunner/world_lines.h"

#include "hostrunner/script_values.h"
#include "steamsim/steamsim.h"
#include "steamsim/world.h" // the sizes of the stand-in's tables

namespace {

// A script word and the value it stands for; choice() searches a table of these and lists its
// words when none matches.
struct Name {
    const char* word;
    int value;
};

// The calls to choice() pass each table's length as a literal (4 for this one, 5 for the faults),
// so a row added here needs its call changed too.
const Name kRequests[] = {{"find", STEAMSIM_FIND},
                          {"download", STEAMSIM_DOWNLOAD},
                          {"upload", STEAMSIM_UPLOAD},
                          {"stats", STEAMSIM_STATS}};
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

    // Every access to tokens_[at_] follows this test, directly or through next() or a peek, so an
    // exhausted line gives an error and not a read past the vector.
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
    // Serves both to demand a word and, once peekWord() has matched, just to step over it; in the
    // second use the result can be ignored.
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
    // Two errors are possible: next() reports a token that is not a number, and parseWhole() is
    // handed the error string for a number it rejects. The token is consumed before its value is
    // judged.
    bool whole(int64_t& out, int64_t min, int64_t max, const char* wanted) {
        return next(Token::Number, wanted) &&
               parseWhole(tokens_[at_++].text, min, max, out, error_);
    }
    bool steamId(uint64_t& out) {
        return next(Token::Number, "a Steam ID") && parseSteamId(tokens_[at_++].text, out, error_);
    }
    // Leaves out untouched when no word matches. The error then gives the bad word and the whole
    // table, as in: unknown fault "x" (one of: none, call-zero, io-failure, no-answer, not-found).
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
    // Does not advance, so the token described is the one that did not fit. The result is always
    // false, which lets callers return the failure directly.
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

// Demands that nothing follows the word. The empty wanted text cannot reach an error message,
// since a peek has already shown that a word is there.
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
    // Each pass consumes at least one token or returns, so the loop ends. A repeated nickname or
    // frame count is accepted and the later value wins.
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
            // Both spellings are accepted for any N, so "after 1 frame" and "after 2 frames" read
            // alike.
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
    // Counts the union, so a player who already has an entry takes one place: entries {A, B} with
    // players {B, C} give 2 + 1 = 3.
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
    // The total grows before the test and is not taken back on failure. Callers include the
    // terminating NUL in the size, so "Racer" costs 6.
    context.textBytes += bytes;
    if (context.textBytes <= kSimTextBytes)
        return true;
    error = "the world's names take more than " + std::to_string(kSimTextBytes / 1024) +
            " KiB (the stand-in keeps that much of player, user and board names and nicknames)";
    return false;
}

} // namespace

// The same words as kWords below, in one string for error messages; a new kind of world line needs
// both, and a branch in parseWorldLine.
const char* worldWords() {
    return "steam, logged, app, player, user, board, entry, fault, delay, stats, store";
}

bool isWorldWord(const std::string& word) {
    static const char* const kWords[] = {"steam", "logged", "app",   "player", "user", "board",
                                         "entry", "fault",  "delay", "stats",  "store"};
    for (const char* w : kWords)
        if (word == w)
            return true;
    return false;
}

// Returns true only when the whole line was read and fits the limits checked here. On false, error
// says why, and context may already hold this line's ID or bytes. The same context must be carried
// from line to line in script order, since the limits and the entry lines depend on what came
// before.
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
        // Kind and reason are both optional: a string right after "unavailable" is the reason and
        // leaves the kind at no-client.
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
        // The ID is optional, but whatever follows the name must be an ID and must be last.
        if (!r.atEnd() && !(r.steamId(line.id) && r.end()))
            return false;
        context.players.insert(line.id);
        // A new player may need a place on every board, so all boards are counted again, not just
        // the current one.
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
        // The set counts distinct IDs, so a second line for the same user takes no further place,
        // though its texts are counted again below.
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
        // A display type can stand without a sort method, as in board "Name" seconds; any other
        // word left here is refused with the list of display types.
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
        // A board named again takes no new place and no text bytes, so it is accepted even when
        // the table is full, and becomes the current board for the entry lines below it.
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
        // A second entry for the same ID needs no more room, as this is a set. The insert comes
        // first so that boardRoom() counts this line.
        entries.insert(line.id);
        if (boardRoom(context, entries) > kSimMaxBoardEntries) {
            error = tooManyEntries(line.name);
            return false;
        }
        return true;
    }
    if (first == "fault" || first == "delay") {
        line.kind = first == "fault" ? WorldLine::Fault : WorldLine::Delay;
        if (!r.choice(kRequests, 4, line.request, "request kind"))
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
        // The unit may be left out here, unlike in a user line's "name after N frames".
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
        // "accepted" keeps these values, "rejected" clears the flag and keeps result 1, and
        // "result N" replaces the number while the flag stays true.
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
    error = "unknown world line \"" + first + "\" (world lines start with " + worldWords() + ")";
    return false;
}

void applyWorldLine(const WorldLine& line) {
    // The kinds that use this copy were parsed within the range of int. An app ID can reach
    // 4294967295, so that case converts line.number itself.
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
    }
}
