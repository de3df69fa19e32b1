// The service instances the exports reach.
//
// The services are null until the first successful initSteam, then live, with their Steam
// registrations, until the process ends. An export reaches its row's service through
// ServiceOf<service column>::instance() (tavrix/exports/guard.h tests it first).
#pragma once

#include "tavrix/exports/export_list.h"

class Achivements;
class Apps;
class Leaderboard;
class Overlay;
class Cloud;

extern Leaderboard* g_leaderboard;
extern Achivements* g_achievements;
extern Apps* g_apps;
extern Overlay* g_overlay;
extern Cloud* g_cloud;

template <script_export::Service> struct ServiceOf;
template <> struct ServiceOf<script_export::Service::Stats> {
    static Achivements* instance() { return g_achievements; }
};
template <> struct ServiceOf<script_export::Service::Leaderboard> {
    static Leaderboard* instance() { return g_leaderboard; }
};
template <> struct ServiceOf<script_export::Service::Apps> {
    static Apps* instance() { return g_apps; }
};
template <> struct ServiceOf<script_export::Service::Overlay> {
    static Overlay* instance() { return g_overlay; }
};
template <> struct ServiceOf<script_export::Service::Cloud> {
    static Cloud* instance() { return g_cloud; }
};
