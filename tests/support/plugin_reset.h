// Test-only: back to a plugin that was never started (and so has no start failure to tell). The
// product never releases its services; tests that link the plugin's code release them after each
// test (or sequence), so that the next one starts from null pointers and fresh Steam registrations.
#pragma once

#include "tavrix/apps/apps.h"
#include "tavrix/cloud/cloud.h"
#include "tavrix/exports/services.h"
#include "tavrix/leaderboard/leaderboard.h"
#include "tavrix/overlay/overlay.h"
#include "tavrix/stats/achievements.h"
#include "tavrix/steam/steam_start.h"

inline void resetPluginServices() {
    delete g_leaderboard;
    delete g_achievements;
    delete g_apps;
    delete g_overlay;
    delete g_cloud;
    g_leaderboard = nullptr;
    g_achievements = nullptr;
    g_apps = nullptr;
    g_overlay = nullptr;
    g_cloud = nullptr;
    clearSteamStartError();
}
