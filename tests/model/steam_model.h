// The model's picture of Steam as the stand-in presents it (steamsim.h and its guarantees):
// start and stop, the configured world, faults and delays per request kind, and the queue of
// answers delivered frame by frame.
//
// What it encodes, as Valve's library behaves: frames pass only while Steam is started (a
// runSteamCallbacks while it is not does nothing); an answer is due at the (delay + 1)th
// started frame after its request and frames deliver due answers in request order; a
// shutdown of a started Steam drops every answer still queued, so a dropped upload never reaches
// the board; a start while started succeeds at once, even when Steam has become unavailable since,
// and a start with app ID 0 fails. Find and stats answers are made at request time; an upload
// changes the board, and a download takes its entries, when its answer comes due, also when nobody
// waits for it any more. Uploads keep the best score, and the upload answer tells whether the best
// score changed and the player's rank afterwards. call-zero: no call and no effect; no-answer: a
// call, no effect, no answer; io-failure: the full answer with the failure flag; not-found: no
// board found, upload success 0. For the stats request io-failure and no-answer queue nothing.
// Logged off, every find, upload, download, percentages and players request that gets an answer
// gets it flagged as an I/O failure and without effect: no board found or made, no score
// placed, no entries, result 2 or success 0.
// Find-or-create is a find that, when the board is missing, its name not empty, below 128 bytes and
// its sort (1, 2) and display (1 to 3) valid, creates the board at request time (io-failure
// included; not-found and no-answer create nothing); an ascending board ranks the lowest score
// first. A forced upload always places the score with its details, a keep-best one only a better
// score; details stay with the entry.
// StoreStats, when it accepts, queues a stored answer and an achievement-stored answer for the next
// frame; the stats-store fault meets it as the stats fault meets the stats request (call-zero:
// refused, false). The player's stats and achievements are changed at once by SetStat,
// SetAchievement and ClearAchievement, each refusing a name the world does not define; the
// percentages and players requests answer like the others (not-found: result 2 and success 0).
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace model {

struct ModelAchievement {
    std::string apiName;
    std::string displayName;
    std::string description;
    bool hidden;
    bool unlocked;
    float percent;
};

struct BoardRow {
    uint64_t steamId;
    int32_t rank;
    int32_t score;
    std::vector<int32_t> details;
};

enum AnswerKind {
    kFindAnswer,
    kDownloadAnswer,
    kUploadAnswer,
    kStatsAnswer,
    kStoredAnswer,
    kPercentagesAnswer,
    kPlayersAnswer,
    kDlcInstalledAnswer,
    kOverlayAnswer,
    kCloudWriteAnswer,
    kCloudReadAnswer
};

struct ModelDlc {
    uint32_t appId;
    std::string name;
    bool owned;
    bool installed;
    bool available;
    uint32_t purchaseTime;
};

// An answer as a frame delivers it, after its effect on the world.
struct Answer {
    AnswerKind kind;
    uint64_t call; // call results; 0 for callbacks
    bool ioFailure;
    int board;                  // find: the board found (index + 1), 0 when none
    std::vector<BoardRow> rows; // download
    bool success;               // upload
    bool scoreChanged;          // upload, with success: the player's best score changed
    int32_t globalRank;         // upload, with success: the player's rank afterwards
    uint64_t gameId;            // callbacks
    int32_t result;             // callbacks and percentages
    int32_t players;            // players, with success
    uint32_t appId;             // DLC installed
    bool active;                // overlay: opened (true) or closed
    uint32_t bytesRead;         // cloud read: the bytes readable (result carries the outcome)
};

// A cloud file as Steam holds it: its name lower-case.
struct CloudFile {
    std::string name;
    std::string bytes;
    int64_t timestamp;
    bool persisted;
};

// Counts of the Steam requests the plugin can send, to check what a step sent.
enum SentKind {
    kSentStats,
    kSentSetAchievement,
    kSentStore,
    kSentFind,
    kSentUpload,
    kSentDownload,
    kSentFindOrCreate,
    kSentPercentages,
    kSentPlayers,
    kSentInstallDlc,
    kSentUninstallDlc,
    kSentFileWriteAsync,
    kSentFileReadAsync,
    kSentKinds
};
extern const char* const kSentNames[kSentKinds];

class SteamModel {
  public:
    SteamModel();

    // stand-in events
    void setFault(int request, int fault) { faults_[request] = fault; }
    void setDelay(int request, int frames) { delays_[request] = frames; }
    void setAvailable(bool available) { available_ = available; }
    void setLoggedOn(bool loggedOn) { loggedOn_ = loggedOn; }
    void setStatsResult(int32_t result) { statsResult_ = result; }
    void setStoreResult(bool accepted, int32_t result) {
        storeAccepted_ = accepted;
        storeResult_ = result;
    }
    void setPlayerName(const std::string& name) { playerName_ = name; }
    void setAppId(uint32_t appId) { appId_ = appId; }
    void queueStatsReceived(uint64_t gameId, int32_t result);
    // A board beyond the world's, without entries (the stand-in gets the same).
    void addBoard(const std::string& name) { boards_.push_back(Board{name, {}, 2}); }
    // A locked achievement beyond the world's, with empty texts (the stand-in gets the same).
    void addAchievement(const std::string& apiName) {
        achievements_.push_back(ModelAchievement{apiName, "", "", false, false, 0.0f});
    }

    // Steam as the plugin calls it
    bool init();
    void shutdown() {
        if (started_) {
            queue_.clear();
            overlayClosesAt_ = 0;
        }
        started_ = false;
    }
    bool started() const { return started_; }
    uint32_t appId() const { return appId_; }
    bool loggedOn() const { return loggedOn_; }
    // False when refused at once (call-zero).
    bool requestCurrentStats();
    // False for a name the world does not define.
    bool setAchievement(const std::string& name);
    bool storeStats();
    uint64_t findLeaderboard(const std::string& name);
    uint64_t findOrCreateLeaderboard(const std::string& name, int32_t sort, int32_t display);
    // method 1 keep-best, 2 force; details as sent (at most 64).
    uint64_t uploadScore(int board, int32_t score, int method = 1,
                         const std::vector<int32_t>& details = std::vector<int32_t>());
    // The board's entries and name, board an index + 1.
    int32_t boardEntryCount(int board) const;
    std::string boardName(int board) const;
    uint64_t downloadEntries(int board, int request, int32_t start, int32_t end);
    std::string personaName() const { return playerName_; }
    uint64_t playerSteamId() const;
    // The player's stats and the game's achievements (world_data.h), as Steam's local copy.
    bool statInt(const std::string& name, int32_t& value) const;
    bool statFloat(const std::string& name, float& value) const;
    bool setStatInt(const std::string& name, int32_t value);
    bool setStatFloat(const std::string& name, float value);
    // -1 unknown, else 0 locked or 1 unlocked.
    int achievementState(const std::string& name) const;
    bool clearAchievement(const std::string& name);
    bool indicateProgress(const std::string& name, uint32_t current, uint32_t max) const;
    int achievementCount() const { return static_cast<int>(achievements_.size()); }
    std::string achievementName(int index) const { return achievements_[index].apiName; }
    // Null when unknown.
    const struct ModelAchievement* achievement(const std::string& name) const;
    uint64_t requestPercentages();
    uint64_t requestPlayers();
    void setPlayers(int32_t players) { players_ = players; }

    // Steam Cloud (steam_model_cloud.cpp), as the stand-in's remote storage answers: names
    // without regard to ASCII case, 1 to 259 bytes; a write persists while both switches are
    // on and fails when that would pass the quota; writes stamp the clock plus the frame.
    bool cloudWrite(const std::string& name, const std::string& data);
    const CloudFile* cloudFile(const std::string& name) const; // null when not held
    bool cloudDelete(const std::string& name);
    bool cloudForget(const std::string& name);
    int cloudFileCount() const { return static_cast<int>(files_.size()); }
    std::string cloudFileName(int index) const; // "" past the last
    uint64_t quotaTotal() const { return quota_; }
    uint64_t quotaAvailable() const;
    bool cloudAccount() const { return cloudAccount_; }
    bool cloudApp() const { return cloudApp_; }
    void setCloudAccount(bool on) { cloudAccount_ = on; }
    void setCloudApp(bool on) { cloudApp_ = on; }
    // The asynchronous pair: the write made at request time, the read's bytes kept (the newest
    // four) until completed once with room enough.
    uint64_t fileWriteAsync(const std::string& name, const std::string& data);
    uint64_t fileReadAsync(const std::string& name, uint32_t offset, uint32_t count);
    bool fileReadAsyncComplete(uint64_t call, uint32_t room, std::string& bytes);

    // The app, its owner, its DLC and the languages (world_data.h; steam_model_apps.cpp), as the
    // stand-in answers: app ID 0 is nobody's, 0xFFFFFFFF counts as owned and is never installed or
    // bought; the game's own ID is owned as the license says and installed. InstallDLC of an owned
    // DLC, without a dlc-install fault, installs it when its answer comes due (after the delay);
    // UninstallDLC of an owned one uninstalls it at once.
    bool license(int flag) const;
    bool subscribedApp(uint32_t app) const;
    bool dlcInstalled(uint32_t app) const;
    uint32_t earliestPurchase(uint32_t app) const;
    std::string installDir(uint32_t app) const;
    std::string launchParam(const std::string& key) const;
    uint64_t appOwner() const;
    int dlcCount() const { return static_cast<int>(dlc_.size()); }
    const ModelDlc& dlcAt(int index) const { return dlc_[static_cast<size_t>(index)]; }
    void installDlc(uint32_t app);
    void uninstallDlc(uint32_t app);

    // Whether Steam knows the user's name now, so that asking for it sends nothing: true for
    // the player, for a configured user without a name delay, and for a late-name user once
    // its delay has run out after the first request for it. An unconfigured user's name never
    // arrives.
    bool nameKnown(uint64_t steamId) const;
    // RequestUserInformation: false when the name is known (nothing sent); the first request
    // for a late name starts its delay.
    bool requestUserInformation(uint64_t steamId);
    // The nickname set for the user, "" when none.
    std::string nickname(uint64_t steamId) const;
    std::string friendPersonaName(uint64_t steamId) const;

    // One frame: the answers due, in request order, each after its effect on the world; nothing
    // while Steam is not started.
    std::vector<Answer> runFrame();

    int sent(SentKind kind) const { return sent_[kind]; }

    // The overlay: enabled by default; opened by a game's request at the next frame, or by the
    // player, and closed kOverlayStayFrames (the player's: `frames`, at least 1) later, with an
    // answer each; an opening while open or about to open, or while disabled, posts nothing.
    void setOverlayEnabled(bool enabled) { overlayEnabled_ = enabled; }
    bool overlayEnabled() const { return overlayEnabled_; }
    void gameOpensOverlay() { openOverlay(kOverlayStay); }
    void playerOpensOverlay(int frames) { openOverlay(frames > 0 ? frames : 1); }
    void queueOverlay(bool active);
    // Rich presence within Steam's limits: a key below 64 bytes, a value below 256, 20 keys; an
    // empty value removes the key.
    bool setRichPresence(const std::string& key, const std::string& value);
    void clearRichPresence() { presence_.clear(); }
    // The player's immediate friends, in the world's order.
    int friendCount() const;
    uint64_t friendAt(int index) const; // 0 past the last

    enum { kOverlayStay = 2 };

  private:
    void openOverlay(int frames);
    bool overlayEnabled_ = true;
    int overlayClosesAt_ = 0;
    std::vector<std::pair<std::string, std::string>> presence_;

  public:
  private:
    bool startRequest(int request, SentKind sent, AnswerKind kind, uint64_t& call, Answer& answer,
                      bool worksLoggedOff = false);
    ModelDlc* findDlc(uint32_t app);
    const ModelDlc* findDlc(uint32_t app) const;
    static bool isBoardName(const std::string& name);
    struct Entry {
        uint64_t steamId;
        int32_t score;
        std::vector<int32_t> details;
    };
    struct Board {
        std::string name;
        std::vector<Entry> ranked; // rank r at ranked[r - 1]
        int sort = 2;              // 1 ascending, 2 descending
    };
    struct Queued {
        Answer answer;
        int dueFrame;
        int request; // board-changing work to do when due: -1 none
        int32_t args[3];
        int method;                   // uploads: 1 keep-best, 2 force
        std::vector<int32_t> details; // uploads
    };

    const struct WorldUser* user(uint64_t steamId) const;
    int rankOf(const Board& board, uint64_t steamId) const;
    void place(Board& board, uint64_t steamId, int32_t score,
               const std::vector<int32_t>& details = std::vector<int32_t>());
    static bool better(const Board& board, int32_t score, int32_t other);
    void addRanks(std::vector<BoardRow>& rows, const Board& board, int64_t first,
                  int64_t last) const;
    void complete(Queued& q);
    void queue(const Answer& answer, int delay, int request = -1, int32_t a0 = 0, int32_t a1 = 0,
               int32_t a2 = 0);

    bool available_ = true;
    bool loggedOn_ = true;
    bool started_ = false;
    uint32_t appId_;
    std::string playerName_ = "Player";
    int faults_[10] = {};
    int delays_[10] = {};
    std::vector<ModelDlc> dlc_;
    struct Stat {
        std::string name;
        bool isFloat;
        int32_t intValue;
        float floatValue;
    };
    std::vector<Stat> stats_;
    std::vector<struct ModelAchievement> achievements_;
    int32_t players_;
    int32_t statsResult_ = 1;
    bool storeAccepted_ = true;
    int32_t storeResult_ = 1;
    std::vector<Board> boards_;
    std::vector<Queued> queue_;
    int frame_ = 0;
    std::vector<std::pair<uint64_t, int>> nameRequests_; // late-name users asked for, and when
    uint64_t nextCall_ = 1;
    int sent_[kSentKinds] = {};
    std::vector<CloudFile> files_;
    uint64_t quota_;
    bool cloudAccount_ = true;
    bool cloudApp_ = true;
    std::vector<std::pair<uint64_t, std::string>> keptReads_; // call, bytes
};

} // namespace model
