// The model of what the plugin's exports report, written from the plugin's documented rules:
// the two services, the stats flag, Steam's local copy of the stats and achievements, the store
// status, the percentages and the number of players, the board handle and flags, the ten slots and
// the entry count, the one pending call of each call result, the status of the newest request of
// each kind (0 none or under way, 1 succeeded, -1 failed or not sent) and the newest successful
// upload's rank and changed flag. It talks to a SteamModel as the plugin
// talks to Steam, and says for every step what the export returns, what it writes into an
// output record, and which debug lines appear.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "tests/model/steam_model.h"
#include "tests/model/step.h"

namespace model {

// EngineNumber conversions, as the host defines them: in, round toward minus infinity;
// out, the low 22 bits of the integer scaled by 1024.
int32_t numberToInt(int32_t raw);
int32_t intToNumber(int32_t value);
// A Steam float as a number: value times 1024 rounded toward minus infinity, the range's ends
// beyond it, NaN 0; and a number as the nearest float.
int32_t floatToNumber(float value);
float numberToFloat(int32_t raw);
const int32_t kTrue = 1024;
const int32_t kError = -1024;

// What an export left in an output record.
enum WriteKind { kNoRecord, kUntouched, kWritten };

struct Outcome {
    bool hasResult = false; // stand-in events return nothing
    int32_t result = 0;
    WriteKind write = kNoRecord;
    std::string text; // kWritten: the buffer's string afterwards
    // The same for a second output record, of the exports that write two.
    WriteKind secondWrite = kNoRecord;
    std::string secondText;
};

struct Slot {
    uint64_t steamId = 0;
    int32_t rank = 0;
    int32_t score = 0;
    std::vector<int32_t> details; // at most 64
};

class PluginModel {
  public:
    enum { kSlots = 10 };

    explicit PluginModel(SteamModel& steam) : steam_(steam) {}

    // The whole text an output step would write with room enough ("" when it writes nothing).
    std::string textFor(const Step& step) const;
    // The same for the second record of a step that writes two.
    std::string secondTextFor(const Step& step) const;
    // Runs the step; `capacity` is the output record's capacity for steps that write, and
    // `secondCapacity` the second one's.
    Outcome apply(const Step& step, uint32_t capacity, uint32_t secondCapacity = 0);
    // findLeaderboard and unlockAchievement with any text; null: the record or buffer is missing.
    Outcome find(const std::string* name);
    Outcome unlock(const std::string* name);
    // Debug lines written since the last call.
    std::vector<std::string> takeDebugLines();

    // The readers, as the exports answer them now.
    int32_t statsReceived() const;
    int32_t isLeaderboardReady() const;
    int32_t isScoresReady() const;
    int32_t accountId(int32_t rawIndex) const;
    int32_t score(int32_t rawIndex) const;
    int32_t rank(int32_t rawIndex) const;
    // The name reader and getPlayerName into a buffer of `capacity` bytes.
    Outcome name(int32_t rawIndex, uint32_t capacity) const;
    Outcome playerName(uint32_t capacity) const;
    // The status and count readers, as raw EngineNumbers.
    int32_t leaderboardStatus() const;
    int32_t scoresStatus() const;
    int32_t uploadStatus() const;
    int32_t statsStatus() const;
    int32_t deliveredEntries() const;
    int32_t uploadRank() const;
    int32_t uploadChanged() const;
    int32_t namesReady() const;
    int32_t storeStatus() const;
    int32_t achievementCount() const;
    int32_t percentagesStatus() const;
    int32_t playersStatus() const;
    // The cloud's asynchronous write and read statuses.
    int32_t fileWriteStatus() const { return services_ ? intToNumber(writeStatus_) : 0; }
    int32_t fileReadStatus() const { return services_ ? intToNumber(readStatus_) : 0; }
    int32_t players() const;
    // getPlayerSteamID and getLeaderboardItem_SteamID into a buffer of `capacity` bytes.
    Outcome playerSteamId(uint32_t capacity) const;
    // getSteamInitError into a buffer of `capacity` bytes.
    Outcome initError(uint32_t capacity) const;
    Outcome slotSteamId(int32_t rawIndex, uint32_t capacity) const;
    // The leaderboard extras' readers, as raw EngineNumbers; the board's name into a buffer of
    // `capacity` bytes.
    int32_t detailCount(int32_t rawIndex) const;
    int32_t detail(int32_t rawIndex, int32_t rawDetail) const;
    int32_t totalEntries() const;
    Outcome boardName(uint32_t capacity) const;

    bool hasServices() const { return services_; }
    int32_t entryCount() const { return entryCount_; }

  private:
    const Slot* slotAt(int32_t rawIndex) const;
    std::string slotName(const Slot& slot) const;
    void requestStats();
    void failRequestsInFlight();
    void findLeaderboard(const std::string& name);
    int32_t download(int request, int32_t start, int32_t end);
    void upload(int32_t score, int method = 1);
    // The leaderboard extras' requests and the details kept for uploads.
    Outcome findOrCreate(const std::string* name, int32_t rawSort, int32_t rawDisplay);
    int32_t setUploadDetail(int32_t rawIndex, int32_t rawValue);
    void clearUploadDetails();
    void deliver(const Answer& answer);
    void line(const std::string& text) { debug_.push_back(text); }
    // The line of a read or write of a named stat or achievement that failed.
    void failed(const char* what, const std::string& name);
    // Steam's local copy can be used: stats arrived and Steam is there to ask.
    bool local() const { return services_ && statsReady_ && steam_.started(); }
    int32_t store();
    // Each service's steps, the texts they write and the answers they await, in the file of its
    // area; apply, textFor and deliver (plugin_model.cpp) send each step and answer to its own.
    // The lifecycle and the stats (plugin_model_stats.cpp).
    Outcome applyLifecycle(const Step& step, uint32_t capacity);
    std::string lifecycleText(const Step& step) const;
    Outcome applyStats(const Step& step, uint32_t capacity);
    std::string statsText(const Step& step) const;
    void deliverStats(const Answer& answer);
    // The leaderboard (plugin_model_leaderboard.cpp).
    Outcome applyLeaderboard(const Step& step, uint32_t capacity);
    std::string boardText(const Step& step) const;
    void deliverBoard(const Answer& answer);
    // The app, its DLC and the languages (plugin_model_apps.cpp).
    Outcome applyApps(const Step& step, uint32_t capacity, uint32_t secondCapacity);
    std::string appsText(const Step& step, int record) const;
    void deliverInstall(uint32_t app);
    // The overlay, rich presence, friends and the machine (plugin_model_overlay.cpp).
    Outcome applyOverlay(const Step& step, uint32_t capacity);
    std::string overlayText(const Step& step) const;
    // Steam Cloud (plugin_model_cloud.cpp): the steps, the texts a step writes, the answers.
    Outcome applyCloud(const Step& step, uint32_t capacity, uint32_t secondCapacity);
    std::string cloudText(const Step& step, int record) const;
    void deliverCloud(const Answer& answer);
    std::string achievementText(const std::string& name, int which) const;
    // A stand-in event: what Steam holds or does changes, and nothing the plugin reports.
    void applyEvent(const Step& step);

    SteamModel& steam_;
    bool services_ = false;
    bool initFailed_ = false; // the newest initSteam failed
    // stats
    int32_t appId_ = 0;
    bool statsReady_ = false;
    // leaderboard
    int board_ = 0;
    bool leaderboardReady_ = false;
    bool scoresReady_ = false;
    int32_t entryCount_ = 0;
    Slot slots_[kSlots];
    uint64_t pendingFind_ = 0;
    uint64_t pendingDownload_ = 0;
    uint64_t pendingUpload_ = 0;
    // statuses: 0 none or under way, 1 succeeded, -1 failed or not sent
    int32_t findStatus_ = 0;
    int32_t downloadStatus_ = 0;
    int32_t uploadStatus_ = 0;
    int32_t statsStatus_ = 0;
    int32_t uploadRank_ = 0;
    bool uploadChanged_ = false;
    // Slots whose user's name Steam did not yet know when the plugin last asked: the plugin
    // asks again for these only, when isNamesReady is read while Steam runs.
    mutable uint16_t missingNames_ = 0;
    std::vector<int32_t> uploadDetails_ = std::vector<int32_t>(64); // the first n are sent
    int32_t uploadDetailCount_ = 0;
    bool boardNameKept_ = false; // the find answer came while Steam could be asked the name
    // store status and the global figures
    int32_t storeStatus_ = 0;
    bool storeMade_ = false; // a store was sent: a store status of 0 is then one under way
    uint64_t pendingPercentages_ = 0;
    int32_t percentagesStatus_ = 0;
    bool percentagesReceived_ = false;
    uint64_t pendingPlayers_ = 0;
    int32_t playersStatus_ = 0;
    int32_t players_ = 0;
    // DLC installs Steam reported, oldest first, at most 16.
    std::vector<uint32_t> installs_;
    // the overlay: Steam's newest answer, forgotten at a shutdown
    bool overlayActive_ = false;
    // Steam Cloud: the newest asynchronous write and read, and the read's bytes waiting
    uint64_t pendingWrite_ = 0;
    int32_t writeStatus_ = 0;
    uint64_t pendingRead_ = 0;
    int32_t readStatus_ = 0;
    std::string pendingName_;  // the file of the read under way, as the plugin keeps it
    bool readWaiting_ = false; // a finished read not yet taken
    std::string finishedBytes_;
    std::string finishedName_;
    std::vector<std::string> debug_;
};

} // namespace model
