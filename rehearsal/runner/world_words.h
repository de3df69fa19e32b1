// The world words' readers and appliers, by area; world_lines.cpp's one table of words names
// them. A reader checks its whole line against what the stand-in can hold and changes only the
// context; an applier makes the steamsim_* calls of a line its reader accepted.
#pragma once

#include <stdint.h>

#include <set>
#include <string>

#include "rehearsal/runner/world_lines.h"
#include "rehearsal/runner/world_reader.h"

namespace world_line {

// The player and users (world_people.cpp): whether Steam starts and is logged on, the player,
// the users; and the stand-in's budget for their names, which boards and entries share.
bool readSteam(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readLogged(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readPlayer(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readUserLine(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
void applySteam(const WorldLine& line);
void applyLogged(const WorldLine& line);
void applyPlayer(const WorldLine& line);
void applyUser(const WorldLine& line);
bool keepTexts(WorldContext& context, size_t bytes, std::string& error);
std::string defaultUserName(uint64_t id);

// Boards and entries (world_boards.cpp).
bool readBoard(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readEntry(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
void applyBoard(const WorldLine& line);
void applyEntry(const WorldLine& line);
size_t boardRoom(const WorldContext& context, const std::set<uint64_t>& entries);
std::string tooManyEntries(const std::string& board);

// Stats and achievements, the store's answer and the number of players (world_stats.cpp).
bool readStat(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readAchievement(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readStatsResult(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readStore(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readPlayers(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
void applyStat(const WorldLine& line);
void applyAchievement(const WorldLine& line);
void applyStatsResult(const WorldLine& line);
void applyStore(const WorldLine& line);
void applyPlayers(const WorldLine& line);

// Faults and delays of requests (world_requests.cpp).
bool readFault(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readDelay(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
void applyFault(const WorldLine& line);
void applyDelay(const WorldLine& line);

// The app and its DLC, license, build, branch, folder, owner, launch parameters and languages
// (world_app.cpp).
bool readApp(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readLicense(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readBuild(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readAppText(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readOwner(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readLaunch(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readLanguage(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readDlc(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
void applyApp(const WorldLine& line);
void applyLicense(const WorldLine& line);
void applyBuild(const WorldLine& line);
void applyBeta(const WorldLine& line);
void applyFolder(const WorldLine& line);
void applyOwner(const WorldLine& line);
void applyLaunch(const WorldLine& line);
void applyLanguage(const WorldLine& line);
void applyDlc(const WorldLine& line);

// The cloud: its files, quota, switches and clock (world_cloud.cpp).
bool readCloud(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
void applyCloud(const WorldLine& line);

// The overlay and the machine: the overlay, the Steam Deck, VR, Big Picture, the battery, the
// country, the server's time and the game's uptime (world_machine.cpp).
bool readOverlay(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readSteamDeck(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readVR(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readBigPicture(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readBattery(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readCountry(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readServerTime(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
bool readUptime(Reader& r, WorldContext& context, WorldLine& line, std::string& error);
void applyOverlay(const WorldLine& line);
void applyMachine(const WorldLine& line);
void applyCountry(const WorldLine& line);

// A line's number as the int the stand-in takes.
inline int numberOf(const WorldLine& line) {
    return static_cast<int>(line.number);
}

} // namespace world_line
