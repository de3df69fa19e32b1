// The one list of world words: each word with its reader and applier (world_words.h, by area),
// in the order messages list them.
#include "rehearsal/runner/world_lines.h"

#include "rehearsal/runner/script_values.h"
#include "rehearsal/runner/world_words.h"

using world_line::Reader;

// A world word: how its line is read and the steamsim_* calls that apply it.
struct WorldWord {
    const char* word;
    bool (*read)(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
    void (*apply)(const WorldLine& line);
};

namespace {

using namespace world_line;

const WorldWord kWorldWords[] = {
    {"steam", readSteam, applySteam},
    {"logged", readLogged, applyLogged},
    {"app", readApp, applyApp},
    {"player", readPlayer, applyPlayer},
    {"user", readUserLine, applyUser},
    {"board", readBoard, applyBoard},
    {"entry", readEntry, applyEntry},
    {"fault", readFault, applyFault},
    {"delay", readDelay, applyDelay},
    {"stats", readStatsResult, applyStatsResult},
    {"store", readStore, applyStore},
    {"stat", readStat, applyStat},
    {"achievement", readAchievement, applyAchievement},
    {"players", readPlayers, applyPlayers},
    {"overlay", readOverlay, applyOverlay},
    {"steam-deck", readSteamDeck, applyMachine},
    {"vr", readVR, applyMachine},
    {"big-picture", readBigPicture, applyMachine},
    {"battery", readBattery, applyMachine},
    {"country", readCountry, applyCountry},
    {"server-time", readServerTime, applyMachine},
    {"uptime", readUptime, applyMachine},
    {"license", readLicense, applyLicense},
    {"build", readBuild, applyBuild},
    {"beta", readAppText, applyBeta},
    {"folder", readAppText, applyFolder},
    {"owner", readOwner, applyOwner},
    {"launch", readLaunch, applyLaunch},
    {"language", readLanguage, applyLanguage},
    {"dlc", readDlc, applyDlc},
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
