// Boards and their entries: a board holds no more entries than the stand-in's table, the
// player's own scores counted, and every entry's user has a name.
#include "rehearsal/runner/world_words.h"

#include "rehearsal/standin/steamsim.h"
#include "rehearsal/standin/world/world.h" // the sizes of the stand-in's tables

namespace world_line {

namespace {

const Name kSortMethods[] = {{"ascending", 1}, {"descending", 2}};
const Name kDisplayTypes[] = {{"numeric", 1}, {"seconds", 2}, {"milliseconds", 3}};

} // namespace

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

void applyBoard(const WorldLine& l) {
    steamsim_add_sorted_board(l.name.c_str(), l.sortMethod, l.displayType);
}

void applyEntry(const WorldLine& l) {
    if (l.flag)
        steamsim_add_user(l.id, defaultUserName(l.id).c_str(), "", 0, 0);
    steamsim_add_entry_details(l.name.c_str(), l.id, numberOf(l), l.details.data(),
                               static_cast<int>(l.details.size()));
}

} // namespace world_line
