// The player and users: whether Steam starts and how it fails, whether the player is logged on,
// the player's name and ID, the users; their names stay within what the stand-in keeps.
#include "rehearsal/runner/world_words.h"

#include "rehearsal/standin/steamsim.h"
#include "rehearsal/standin/world/world.h" // the sizes of the stand-in's tables

namespace world_line {

namespace {

// How Steam fails to start: the start routine's result codes (SDK 1.58 and later).
const Name kStartFailures[] = {{"no-client", STEAMSIM_INIT_NO_CLIENT},
                               {"failure", STEAMSIM_INIT_FAILED},
                               {"no-interface", STEAMSIM_INIT_NO_INTERFACE}};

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

} // namespace

// The stand-in keeps a copy of every name a world line gives it.
bool keepTexts(WorldContext& context, size_t bytes, std::string& error) {
    context.textBytes += bytes;
    if (context.textBytes <= kSimTextBytes)
        return true;
    error = "the world's names take more than " + std::to_string(kSimTextBytes / 1024) +
            " KiB (the stand-in keeps that much of player, user and board names and nicknames)";
    return false;
}

// The name of an entry's user that no user line names.
std::string defaultUserName(uint64_t id) {
    return "User " + std::to_string(id);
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

void applySteam(const WorldLine& l) {
    steamsim_set_init_failure(l.flag ? STEAMSIM_INIT_OK : numberOf(l),
                              l.flag || l.name.empty() ? nullptr : l.name.c_str());
}

void applyLogged(const WorldLine& l) {
    steamsim_set_logged_on(l.flag ? 1 : 0);
}

void applyPlayer(const WorldLine& l) {
    steamsim_set_player(l.name.c_str(), l.id);
}

void applyUser(const WorldLine& l) {
    steamsim_add_user(l.id, l.name.c_str(), l.nickname.c_str(), l.flag ? 1 : 0, numberOf(l));
}

} // namespace world_line
