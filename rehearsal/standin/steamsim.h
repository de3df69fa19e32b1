// The Steam stand-in's control API: configure the simulated Steam client, inject faults, and
// read back what the plugin asked of it. Everything here is for tests and the host runner; the
// plugin itself only sees the Steam functions and interfaces of tavrix/steam/steam_api.h.
//
// The stand-in is a library named steam_api (steam_api.dll, libsteam_api.so). Steam-facing
// calls never allocate: every table is of fixed size, so a process that counts allocations
// sees only its own. Answers are delivered only inside SteamAPI_RunCallbacks, on its thread.
//
// Frames: each SteamAPI_RunCallbacks is one frame. An answer with delay 0 is delivered by the
// next SteamAPI_RunCallbacks; with delay N, by the (N+1)th.
#pragma once

#include <stdint.h>

#if defined(_WIN32)
#define STEAMSIM_API __cdecl
#else
#define STEAMSIM_API
#pragma GCC visibility push(default)
#endif

#ifdef __cplusplus
extern "C" {
#endif

// ---- the start routines: the older form has only the first, the newer only the other two ----
bool STEAMSIM_API SteamAPI_Init(void);
int32_t STEAMSIM_API SteamInternal_SteamAPI_Init(const char* versions, char* message);
int32_t STEAMSIM_API SteamAPI_InitFlat(char* message);

// How the start routine fails (steamsim_set_init_failure), with the result codes of SDK 1.58's
// SteamInternal_SteamAPI_Init (the older SteamAPI_Init answers false for each).
enum SteamsimInitResult {
    STEAMSIM_INIT_OK = 0,
    STEAMSIM_INIT_FAILED = 1,       // generic: no client library, no connection, no app ID
    STEAMSIM_INIT_NO_CLIENT = 2,    // no Steam client running
    STEAMSIM_INIT_NO_INTERFACE = 3, // an interface version the client does not know
};

// The request kinds faults and delays are set for, and the faults.
enum SteamsimRequest {
    STEAMSIM_FIND = 0,        // FindLeaderboard
    STEAMSIM_DOWNLOAD = 1,    // DownloadLeaderboardEntries
    STEAMSIM_UPLOAD = 2,      // UploadLeaderboardScore
    STEAMSIM_STATS = 3,       // RequestCurrentStats
    STEAMSIM_STATS_STORE = 4, // StoreStats
    STEAMSIM_PERCENTAGES = 5, // RequestGlobalAchievementPercentages
    STEAMSIM_PLAYERS = 6,     // GetNumberOfCurrentPlayers
    STEAMSIM_DLC_INSTALL = 7, // InstallDLC: any fault but none, and the install never ends
    STEAMSIM_CLOUD_WRITE = 8, // FileWriteAsync
    STEAMSIM_CLOUD_READ = 9,  // FileReadAsync
};
enum SteamsimFault {
    STEAMSIM_FAULT_NONE = 0,
    STEAMSIM_FAULT_CALL_ZERO = 1,  // the request returns call handle 0 and nothing follows
    STEAMSIM_FAULT_IO_FAILURE = 2, // the answer comes with the I/O-failure flag
    STEAMSIM_FAULT_NO_ANSWER = 3,  // a call handle, but the answer never comes
    STEAMSIM_FAULT_NOT_FOUND = 4,  // find: the board is reported missing even if it exists;
                                   // upload and players: success flag 0; percentages and the
                                   // cloud's asynchronous calls: result 2 (no write made)
};

// The control API, one row per function: the only list of it. Its declarations below, both
// faces' module definition files (rehearsal/standin/CMakeLists.txt) and the loader's run-time
// binding (rehearsal/loader/steamsim_binding.cpp) are made from it.
//
// X(face, result, name, parameters, arguments)
//   face        World: the function reaches the world alone, so both faces export it and the
//               loader binds it; SteamApiFace: only the stand-in's steam_api face has it, as it
//               reaches into registration and dispatch (which Valve's library owns beside the
//               client face) or tells that face's form
//   parameters  the C parameter list; arguments: its names, as a call passes them on
// clang-format off
#define STEAMSIM_CONTROL_API(X)                                                                    \
    /* ---- the world ---- */                                                                      \
    /* Back to the defaults: Steam available, logged on, app ID 480, player "Player" with Steam ID \
       76561198000000001, no boards, no other users, no faults, stats result 1, StoreStats true,   \
       no registrations, nothing queued, counters, log and violations at 0, Steam not started. */  \
    X(World, void, steamsim_reset, (void), ())                                                     \
    /* 0: as STEAMSIM_INIT_NO_CLIENT. */                                                           \
    X(World, void, steamsim_set_available, (int available), (available))                           \
    /* How the start routine fails from now on (a SteamsimInitResult). message null or "" gives    \
       the failure's usual reason; STEAMSIM_INIT_OK lets Steam start again. */                     \
    X(World, void, steamsim_set_init_failure, (int result, const char* message),                   \
      (result, message))                                                                           \
    /* 1 in the newer form (SDK 1.58 and later: SteamInternal_SteamAPI_Init and SteamAPI_InitFlat, \
       no SteamAPI_Init), 0 in the older form (SteamAPI_Init only). */                             \
    X(SteamApiFace, int, steamsim_newer_init, (void), ())                                          \
    /* Logged off: BLoggedOn false, RequestCurrentStats false; a find, upload, download,          \
       percentages or players request answers with the I/O-failure flag and no effect. */         \
    X(World, void, steamsim_set_logged_on, (int loggedOn), (loggedOn))                             \
    X(World, void, steamsim_set_app_id, (uint32_t appId), (appId))                                 \
    X(World, void, steamsim_set_player, (const char* personaName, uint64_t steamId),               \
      (personaName, steamId))                                                                      \
    /* The client getter for this version string (or "SteamClient017" for the client itself)       \
       answers null from now on. */                                                                \
    X(World, void, steamsim_withhold_interface, (const char* version), (version))                  \
    /* A user other than the player. nickname may be null or "" (none set). A friend appears in    \
       friends downloads. A user whose name arrives late is unknown to GetFriendPersonaName ("")   \
       until nameDelayFrames frames after RequestUserInformation asked for it; 0 means known. */   \
    X(World, void, steamsim_add_user,                                                              \
      (uint64_t steamId, const char* personaName, const char* nickname, int isFriend,              \
       int nameDelayFrames),                                                                       \
      (steamId, personaName, nickname, isFriend, nameDelayFrames))                                 \
    /* Boards. Handles are non-zero and stable. Entries are ranked by score, highest first         \
       (rank 1), ties in the order they were added. Adding an entry for a user already on the      \
       board replaces that user's score. */                                                        \
    X(World, uint64_t, steamsim_add_board, (const char* name), (name))                             \
    /* A board ranked by sortMethod (1 ascending: the lowest score is rank 1; anything else        \
       descending), shown as displayType (1 numeric, 2 seconds, 3 milliseconds).                   \
       steamsim_add_board is descending and numeric. */                                            \
    X(World, uint64_t, steamsim_add_sorted_board,                                                  \
      (const char* name, int sortMethod, int displayType), (name, sortMethod, displayType))        \
    X(World, void, steamsim_add_entry, (const char* board, uint64_t steamId, int32_t score),       \
      (board, steamId, score))                                                                     \
    /* An entry carrying details (at most 64 kept; null or a count of 0: none). */                 \
    X(World, void, steamsim_add_entry_details,                                                     \
      (const char* board, uint64_t steamId, int32_t score, const int32_t* details,                 \
       int detailCount),                                                                           \
      (board, steamId, score, details, detailCount))                                               \
    X(World, int, steamsim_board_entry_count, (const char* board), (board))                        \
    /* The user's score on the board, or INT32_MIN when the user has no entry. */                  \
    X(World, int32_t, steamsim_board_score, (const char* board, uint64_t steamId),                 \
      (board, steamId))                                                                            \
    /* The details of the user's entry: copies up to max of them into out and returns how many the \
       entry has, or -1 when the user has no entry. */                                             \
    X(World, int, steamsim_board_details,                                                          \
      (const char* board, uint64_t steamId, int32_t* out, int max), (board, steamId, out, max))    \
    /* 0 when no such board exists, 1 for a board of the world, 2 for one a find-or-create request \
       made; and its sort method and display type. */                                              \
    X(World, int, steamsim_board_info, (const char* board, int* sortMethod, int* displayType),     \
      (board, sortMethod, displayType))                                                            \
                                                                                                   \
    /* ---- faults, per request kind (a SteamsimRequest), until changed ---- */                    \
    /* fault: a SteamsimFault. */                                                                  \
    X(World, void, steamsim_set_fault, (int request, int fault), (request, fault))                 \
    X(World, void, steamsim_set_delay, (int request, int frames), (request, frames))               \
    /* From now on GetDownloadedLeaderboardEntry for this index returns false, after filling the   \
       record with junk bytes as a half-done read might (-1: every read succeeds again). */        \
    X(World, void, steamsim_refuse_entry_read, (int index), (index))                               \
    /* From now on every entry read reports this details count, as a Steam whose count disagrees   \
       with what it holds: the buffer gets the entry's details, then zeros, up to the count or     \
       the buffer's end (any value below -1 is reported as given; -1: each entry's own count       \
       again). */                                                                                  \
    X(World, void, steamsim_report_entry_details, (int count), (count))                            \
    /* Stats: the result code of the UserStatsReceived_t that RequestCurrentStats queues, and what \
       StoreStats returns and the result code of the UserStatsStored_t it queues. */               \
    X(World, void, steamsim_set_stats_result, (int32_t result), (result))                          \
    X(World, void, steamsim_set_store_result, (int accepted, int32_t result), (accepted, result))  \
    /* 1 when SetAchievement took the name (a name of the world's achievements). */                \
    X(World, int, steamsim_achievement_unlocked, (const char* name), (name))                       \
                                                                                                   \
    /* ---- the player's stats and achievements, and the number of players ---- */                 \
    /* A stat is int or float; defining a name again replaces its kind and value. GetStat and      \
       SetStat of the other kind, or of a name not defined, fail. Up to 64 stats and 128           \
       achievements. */                                                                            \
    X(World, void, steamsim_set_stat_int, (const char* name, int32_t value), (name, value))        \
    X(World, void, steamsim_set_stat_float, (const char* name, float value), (name, value))        \
    /* 1 and the stat's value (as the plugin's SetStat left it) when it is of that kind, else      \
       0. */                                                                                       \
    X(World, int, steamsim_stat_int, (const char* name, int32_t* value), (name, value))            \
    X(World, int, steamsim_stat_float, (const char* name, float* value), (name, value))            \
    /* An achievement definition: API name, the "name" and "desc" display attributes, hidden, its  \
       state, and the share of players who unlocked it (0 to 100). Defining a name again replaces  \
       it. */                                                                                      \
    X(World, void, steamsim_add_achievement,                                                       \
      (const char* apiName, const char* displayName, const char* description, int hidden,          \
       int unlocked, float percent),                                                               \
      (apiName, displayName, description, hidden, unlocked, percent))                              \
    /* 1 unlocked, 0 locked, -1 not defined. */                                                    \
    X(World, int, steamsim_achievement_state, (const char* apiName), (apiName))                    \
    /* What the answer to GetNumberOfCurrentPlayers reports. */                                    \
    X(World, void, steamsim_set_players, (int32_t players), (players))                             \
    /* ---- the app, its owner, its DLC and the languages ---- */                                  \
    /* Reset: owned (subscribed), no other license flag, build 1, the default branch, bought at    \
       1500000000, installed in "C:\Games\Spacewar", the player owns the copy, no launch           \
       parameters, game and UI language "english", available languages "english", no DLC. The      \
       license flags BIsSubscribed, BIsLowViolence, BIsCybercafe, BIsVACBanned and                 \
       BIsSubscribedFromFreeWeekend answer. */                                                     \
    X(World, void, steamsim_set_license,                                                           \
      (int subscribed, int lowViolence, int cybercafe, int vacBanned, int freeWeekend),            \
      (subscribed, lowViolence, cybercafe, vacBanned, freeWeekend))                                \
    /* null leaves a language as it is. */                                                         \
    X(World, void, steamsim_set_languages,                                                         \
      (const char* game, const char* available, const char* ui),                                   \
      (game, available, ui))                                                                       \
    /* null or "": the default branch ("public"), on which GetCurrentBetaName answers false. */    \
    X(World, void, steamsim_set_beta, (const char* branch), (branch))                              \
    X(World, void, steamsim_set_build_id, (int32_t build), (build))                                \
    /* The game's install folder ("": none) and the time the player bought it (0: never). */       \
    X(World, void, steamsim_set_install_dir, (const char* folder), (folder))                       \
    X(World, void, steamsim_set_purchase_time, (uint32_t unixTime), (unixTime))                    \
    /* The owner of the running copy; 0: the player. Another ID: the game is family-shared. */     \
    X(World, void, steamsim_set_app_owner, (uint64_t steamId), (steamId))                          \
    /* A steam://run launch parameter; a value of null or "" removes the key. Up to 16. */         \
    X(World, void, steamsim_set_launch_param, (const char* key, const char* value), (key, value))  \
    /* A DLC of the game, listed in the order added (up to 32): its app ID, name, whether the      \
       player owns it, whether it is installed, whether it is available in the store, and when     \
       the player bought it (0: not owned). Adding an app ID again replaces it. InstallDLC of an   \
       owned DLC installs it and posts DlcInstalled_t after the dlc-install delay (the DLC counts  \
       as installed when that callback is delivered); of one not owned, nothing. UninstallDLC of   \
       an owned one uninstalls it at once and posts nothing. */                                    \
    X(World, void, steamsim_add_dlc,                                                               \
      (uint32_t appId, const char* name, int owned, int installed, int available,                  \
       uint32_t purchaseTime),                                                                     \
      (appId, name, owned, installed, available, purchaseTime))                                    \
    /* The player buys this DLC of the world on its store page when the game opens that page       \
       (with the overlay enabled): owned from then on, bought at purchaseTime. */                  \
    X(World, void, steamsim_buy_dlc_in_store, (uint32_t appId, uint32_t purchaseTime),             \
      (appId, purchaseTime))                                                                       \
    /* 1 installed, 0 not, -1 no such DLC. */                                                      \
    X(World, int, steamsim_dlc_installed, (uint32_t appId), (appId))                               \
                                                                                                   \
    /* ---- the overlay, rich presence and the machine ---- */                                     \
    /* The overlay is enabled by default; a game's overlay page stays stayFrames frames (at least  \
       1, default 2) before the player closes it. While disabled, nothing opens it. */            \
    X(World, void, steamsim_set_overlay, (int enabled, int stayFrames), (enabled, stayFrames))     \
    /* The player presses the overlay key: 331 "opened" after afterFrames more frames (0: the next \
       frame), "closed" openFrames (at least 1) frames later. 0 when the overlay is disabled or    \
       open already, and nothing is posted. */                                                    \
    X(World, int, steamsim_player_opens_overlay, (int afterFrames, int openFrames),                \
      (afterFrames, openFrames))                                                                   \
    /* The player's rich presence as the game set it: how many keys, and a key's value (null when  \
       unset). */                                                                                  \
    X(World, int, steamsim_rich_presence_count, (void), ())                                        \
    X(World, const char*, steamsim_rich_presence, (const char* key), (key))                        \
    /* What the player would see, a line each, oldest first: the overlay pages a game asked for,   \
       its notification corner and inset, rich presence changes, who was played with. The newest  \
       64 are kept; steamsim_notice gives "" past the last; steamsim_notices_clear forgets them. */\
    X(World, int, steamsim_notice_count, (void), ())                                               \
    X(World, const char*, steamsim_notice, (int index), (index))                                   \
    X(World, void, steamsim_notices_clear, (void), ())                                             \
    /* The machine: Steam Deck, VR and Big Picture (0 or 1; all 0 by default), battery percent     \
       (255, the default, on mains power); the country code ("US", at most 3 bytes kept) and the   \
       times (server time 1767225600, 0 seconds since the app became active). */                  \
    X(World, void, steamsim_set_machine,                                                           \
      (int steamDeck, int runningInVR, int bigPicture, int batteryPower),                          \
      (steamDeck, runningInVR, bigPicture, batteryPower))                                          \
    X(World, void, steamsim_set_country, (const char* code), (code))                               \
    X(World, void, steamsim_set_times, (uint32_t serverRealTime, uint32_t secondsSinceAppActive),  \
      (serverRealTime, secondsSinceAppActive))                                                     \
                                                                                                   \
    /* ---- Steam Cloud: the player's files of the game, held in memory, never on disk ---- */     \
    /* Names ignore ASCII case and are kept lower-case. A file written while the cloud is enabled  \
       for both the account and the app is persisted and counts against the quota; forgetting one  \
       keeps it locally only. Writes stamp the clock's time plus one second per frame. */          \
    /* A file of the world, replacing one of the same name: at least 1 byte, its Unix time, and    \
       whether it is persisted. */                                                                 \
    X(World, void, steamsim_add_cloud_file,                                                        \
      (const char* name, const void* data, int bytes, int64_t timestamp, int persisted),           \
      (name, data, bytes, timestamp, persisted))                                                   \
    /* The quota's total bytes: 100000000 until set. */                                            \
    X(World, void, steamsim_set_cloud_quota, (uint64_t totalBytes), (totalBytes))                  \
    /* The two switches: both on until set. */                                                     \
    X(World, void, steamsim_set_cloud_enabled, (int account, int app), (account, app))             \
    /* The clock writes stamp: 1735689600 until set. */                                            \
    X(World, void, steamsim_set_cloud_time, (int64_t unixTime), (unixTime))                        \
    /* The file as the plugin left it: copies up to max of its bytes into out and returns its      \
       size, or -1 when no file has the name. */                                                   \
    X(World, int, steamsim_cloud_file, (const char* name, void* out, int max), (name, out, max))   \
    /* The app's switch as SetCloudEnabledForApp left it, and the account's. */                    \
    X(World, int, steamsim_cloud_app_enabled, (void), ())                                          \
    X(World, int, steamsim_cloud_account_enabled, (void), ())                                      \
                                                                                                   \
    /* ---- raw answers, for binding tests ---- */                                                 \
    /* A callback payload for every object registered for the ID, at the next RunCallbacks. */     \
    X(World, void, steamsim_queue_callback, (int callbackId, const void* payload, int size),       \
      (callbackId, payload, size))                                                                 \
    /* An answer for the object registered with `call`, at the next RunCallbacks, through Run with \
       (payload, ioFailure, deliveredCall), or through Run(payload) alone when withoutCall is set. \
       deliveredCall lets a test hand an armed object another call's handle. */                    \
    X(SteamApiFace, void, steamsim_queue_call_result,                                              \
      (uint64_t call, uint64_t deliveredCall, int callbackId, const void* payload, int size,       \
       int ioFailure, int withoutCall),                                                            \
      (call, deliveredCall, callbackId, payload, size, ioFailure, withoutCall))                    \
    /* Issues a fresh call handle, as a request would, without queuing any answer. */              \
    X(World, uint64_t, steamsim_new_call, (void), ())                                              \
                                                                                                   \
    /* ---- the raw binding objects, read through the stand-in's own picture of their header */    \
    X(SteamApiFace, int, steamsim_object_flags, (const void* object), (object))                    \
    X(SteamApiFace, int, steamsim_object_callback_id, (const void* object), (object))              \
    /* Each calls the slot that holds the operation in this platform's binding layout:             \
       GetCallbackSizeBytes, Run(payload, ioFailure, call) and Run(payload). */                    \
    X(SteamApiFace, int, steamsim_object_size_bytes, (void* object), (object))                     \
    X(SteamApiFace, void, steamsim_object_run_with_call,                                           \
      (void* object, void* payload, int ioFailure, uint64_t call),                                 \
      (object, payload, ioFailure, call))                                                          \
    X(SteamApiFace, void, steamsim_object_run, (void* object, void* payload), (object, payload))   \
    /* Registry: objects registered for a callback ID (up to max), and the object armed with a     \
       call. */                                                                                    \
    X(SteamApiFace, int, steamsim_callback_objects, (int callbackId, void** out, int max),         \
      (callbackId, out, max))                                                                      \
    X(SteamApiFace, void*, steamsim_call_result_object, (uint64_t call), (call))                   \
    /* Answers queued, not yet delivered. */                                                       \
    X(World, int, steamsim_pending_answers, (void), ())                                            \
                                                                                                   \
    /* ---- what the plugin did ---- */                                                            \
    /* Contract violations: a double registration, an unregister of something never registered,    \
       a call result registered for a handle no request issued or already answered, a callback     \
       size that differs from the payload's, RunCallbacks re-entered from a handler. The newest    \
       is "" when none. */                                                                         \
    X(World, int, steamsim_violations, (void), ())                                                 \
    X(World, const char*, steamsim_last_violation, (void), ())                                     \
    /* How often a Steam function or interface method was called, by its plain name                \
       ("SteamAPI_Init", "FindLeaderboard", "GetDownloadedLeaderboardEntry", ...). */              \
    X(World, int, steamsim_call_count, (const char* function), (function))                         \
    /* The newest call of that function as a log line, "" when never called. */                    \
    X(World, const char*, steamsim_last_call, (const char* function), (function))                  \
    /* The call handle the newest request of that function returned (0 when none or call-zero). */ \
    X(World, uint64_t, steamsim_last_call_handle, (const char* function), (function))              \
    /* The log of calls received, oldest first, one line each, e.g.                                \
         DownloadLeaderboardEntries(board=1, request=0, start=1, end=10) -> call 7                 \
       The log keeps the newest 512 lines. SteamInternal_ContextInit is logged only when it        \
       refills. steamsim_log_dropped: lines pushed out of the ring since the last clear. */        \
    X(World, int, steamsim_log_count, (void), ())                                                  \
    X(World, const char*, steamsim_log_line, (int index), (index))                                 \
    X(World, void, steamsim_log_clear, (void), ())                                                 \
    X(World, int, steamsim_log_dropped, (void), ())                                                \
    /* Logging on (the default) or off. Off, no call line is formatted: the log,                   \
       steamsim_last_call and the delivery lines stay as they were, while counts, handles,         \
       violations and limits go on. For measuring the plugin's own cost without the stand-in's     \
       formatting. */                                                                              \
    X(World, void, steamsim_set_logging, (int on), (on))                                           \
                                                                                                   \
    /* ---- the stand-in's own limits ---- */                                                      \
    /* A world or a run beyond the stand-in's fixed tables (users, boards, entries per board, the  \
       256 KiB of names, the answer queue) is not the plugin's fault and is not a violation: it is \
       counted here, and the run no longer shows what Steam would do. The newest is "" when none.  \
       steamsim_frame: RunCallbacks calls so far. */                                               \
    X(World, int, steamsim_limit_hits, (void), ())                                                 \
    X(World, const char*, steamsim_last_limit, (void), ())                                         \
    X(World, int, steamsim_frame, (void), ())
// clang-format on

// In a row macro, STEAMSIM_WORLD_ONLY_##face(code) keeps code for a row of the world and drops
// it for a row of the steam_api face alone.
#define STEAMSIM_WORLD_ONLY_World(code) code
#define STEAMSIM_WORLD_ONLY_SteamApiFace(code)

#define STEAMSIM_DECLARE(face, result, name, parameters, arguments)                                \
    result STEAMSIM_API name parameters;
STEAMSIM_CONTROL_API(STEAMSIM_DECLARE)
#undef STEAMSIM_DECLARE

#ifdef __cplusplus
}
#endif

#if !defined(_WIN32)
#pragma GCC visibility pop
#endif
