// The two service instances the exports reach. Both are null until the first successful
// initSteam, then live, with their Steam registrations, until the process ends.
#pragma once

class Achivements;
class Leaderboard;

extern Leaderboard* g_leaderboard;
extern Achivements* g_achievements;
