// Stats and achievements, the answers to the stats and store requests, the number of players:
// no more stats, achievements or texts than the stand-in keeps.
#include "rehearsal/runner/world_words.h"

#include "rehearsal/standin/steamsim.h"
#include "rehearsal/standin/world/world_stats.h" // the sizes of its stats tables

namespace world_line {

namespace {

// The stand-in keeps a copy of every stat name and achievement text a world line gives it.
bool keepStatTexts(WorldContext& context, size_t bytes, std::string& error) {
    context.statTextBytes += bytes;
    if (context.statTextBytes <= kSimStatTextBytes)
        return true;
    error = "the world's stat names and achievement texts take more than " +
            std::to_string(kSimStatTextBytes / 1024) + " KiB (the stand-in keeps that much)";
    return false;
}

} // namespace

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

void applyStat(const WorldLine& l) {
    if (l.isFloat)
        steamsim_set_stat_float(l.name.c_str(), static_cast<float>(l.real));
    else
        steamsim_set_stat_int(l.name.c_str(), static_cast<int32_t>(l.number));
}

void applyAchievement(const WorldLine& l) {
    steamsim_add_achievement(l.name.c_str(), l.display.c_str(), l.description.c_str(),
                             l.hidden ? 1 : 0, l.unlocked ? 1 : 0, static_cast<float>(l.real));
}

void applyStatsResult(const WorldLine& l) {
    steamsim_set_stats_result(numberOf(l));
}

void applyStore(const WorldLine& l) {
    steamsim_set_store_result(l.flag ? 1 : 0, numberOf(l));
}

void applyPlayers(const WorldLine& l) {
    steamsim_set_players(static_cast<int32_t>(l.number));
}

} // namespace world_line
