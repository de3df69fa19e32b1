#include "tests/model/plugin_model.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "tavrix/steam/steam_start.h"
#include "tests/model/step_values.h"
#include "tests/model/world_data.h"

namespace model {

int32_t numberToInt(int32_t raw) {
    int64_t q = static_cast<int64_t>(raw) / 1024;
    if (raw < 0 && raw % 1024 != 0)
        --q;
    return static_cast<int32_t>(q);
}

int32_t intToNumber(int32_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) * 1024u);
}

int32_t floatToNumber(float value) {
    if (isnan(value))
        return 0;
    const double scaled = floor(static_cast<double>(value) * 1024.0);
    if (scaled <= INT32_MIN)
        return INT32_MIN;
    if (scaled >= INT32_MAX)
        return INT32_MAX;
    return static_cast<int32_t>(scaled);
}

float numberToFloat(int32_t raw) {
    return static_cast<float>(static_cast<double>(raw) / 1024.0);
}

namespace {

int32_t truth(bool value) {
    return value ? kTrue : 0;
}

Outcome result(int32_t value) {
    Outcome o;
    o.hasResult = true;
    o.result = value;
    return o;
}

// A record the export may write: what it holds afterwards under the capacity rule.
Outcome written(int32_t value, const std::string& text, uint32_t capacity) {
    Outcome o = result(value);
    o.write = capacity == 0 ? kUntouched : kWritten;
    o.text = fitText(text, capacity);
    return o;
}

Outcome untouched(int32_t value) {
    Outcome o = result(value);
    o.write = kUntouched;
    return o;
}

// A status (-1, 0 or 1) or a count as the exports return it; 0 for all without the services.
int32_t reading(bool services, int32_t value) {
    return services ? intToNumber(value) : 0;
}

// A 64-bit Steam ID as decimal ASCII digits.
std::string decimal(uint64_t id) {
    return std::to_string(static_cast<unsigned long long>(id));
}

std::string formatLine(const char* format, int32_t value) {
    char text[128];
    snprintf(text, sizeof(text), format, static_cast<int>(value));
    return text;
}

} // namespace

std::vector<std::string> PluginModel::takeDebugLines() {
    std::vector<std::string> out;
    out.swap(debug_);
    return out;
}

// ---- readers ----

int32_t PluginModel::statsReceived() const {
    return truth(services_ && statsReady_);
}
int32_t PluginModel::isLeaderboardReady() const {
    return truth(services_ && leaderboardReady_);
}
int32_t PluginModel::isScoresReady() const {
    return truth(services_ && scoresReady_);
}

const Slot* PluginModel::slotAt(int32_t rawIndex) const {
    const int32_t i = numberToInt(rawIndex);
    return services_ && i >= 0 && i < kSlots ? &slots_[i] : nullptr;
}

int32_t PluginModel::accountId(int32_t rawIndex) const {
    const Slot* s = slotAt(rawIndex);
    return s != nullptr ? intToNumber(static_cast<int32_t>(static_cast<uint32_t>(s->steamId)))
                        : kError;
}

int32_t PluginModel::score(int32_t rawIndex) const {
    const Slot* s = slotAt(rawIndex);
    return s != nullptr ? intToNumber(s->score) : kError;
}

int32_t PluginModel::rank(int32_t rawIndex) const {
    const Slot* s = slotAt(rawIndex);
    return s != nullptr ? intToNumber(s->rank) : kError;
}

// The slot user's nickname when one is set, else the persona name; nobody for Steam ID 0.
std::string PluginModel::slotName(const Slot& slot) const {
    if (slot.steamId == 0)
        return "";
    const std::string nick = steam_.nickname(slot.steamId);
    return !nick.empty() ? nick : steam_.friendPersonaName(slot.steamId);
}

Outcome PluginModel::name(int32_t rawIndex, uint32_t capacity) const {
    const Slot* s = slotAt(rawIndex);
    if (s == nullptr || !steam_.started()) // no slot, or no friends interface
        return untouched(kError);
    return written(kTrue, slotName(*s), capacity);
}

// After a failed start, its reason under the capacity rule. Which reason that is depends on
// the library (its own message, or the plugin's usual causes) and is the init tests' concern;
// the model holds when there is one, and that it is never empty then.
Outcome PluginModel::initError(uint32_t capacity) const {
    return written(initFailed_ ? kTrue : 0, initFailed_ ? steamStartError() : "", capacity);
}

Outcome PluginModel::playerName(uint32_t capacity) const {
    if (!steam_.started())
        return written(0, "", capacity);
    return written(kTrue, steam_.personaName(), capacity);
}

int32_t PluginModel::leaderboardStatus() const {
    return reading(services_, findStatus_);
}
int32_t PluginModel::scoresStatus() const {
    return reading(services_, downloadStatus_);
}
int32_t PluginModel::uploadStatus() const {
    return reading(services_, uploadStatus_);
}
int32_t PluginModel::statsStatus() const {
    return reading(services_, statsStatus_);
}
int32_t PluginModel::deliveredEntries() const {
    return reading(services_, entryCount_);
}
int32_t PluginModel::uploadRank() const {
    return reading(services_, uploadRank_);
}
int32_t PluginModel::uploadChanged() const {
    return truth(services_ && uploadChanged_);
}

// The slots the newest taken-in answer delivered are 0 to entryCount_ - 1 (an empty answer
// delivers none); each one with a user needs that user's name known to Steam.
int32_t PluginModel::namesReady() const {
    if (!services_ || !scoresReady_ || !steam_.started()) // no friends interface to ask
        return 0;
    if (missingNames_ != 0)
        for (int i = 0; i < kSlots; ++i)
            if ((missingNames_ & 1u << i) && steam_.nameKnown(slots_[i].steamId))
                missingNames_ = static_cast<uint16_t>(missingNames_ & ~(1u << i));
    return missingNames_ == 0 ? kTrue : 0;
}

// Without the user interface (Steam not started or stopped) there is no ID: "" and 0.
Outcome PluginModel::playerSteamId(uint32_t capacity) const {
    if (!steam_.started())
        return written(0, "", capacity);
    return written(kTrue, decimal(steam_.playerSteamId()), capacity);
}

// A slot is read from the table alone: no Steam interface is needed; "0" for an empty slot.
Outcome PluginModel::slotSteamId(int32_t rawIndex, uint32_t capacity) const {
    const Slot* s = slotAt(rawIndex);
    if (s == nullptr)
        return untouched(kError);
    return written(kTrue, decimal(s->steamId), capacity);
}

std::string PluginModel::textFor(const Step& step) const {
    if (step.kind == StepKind::getPlayerName)
        return steam_.started() ? steam_.personaName() : "";
    if (step.kind == StepKind::getLeaderboardItem_Name) {
        const Slot* s = slotAt(step.numbers[0]);
        return s != nullptr && steam_.started() ? slotName(*s) : "";
    }
    if (step.kind == StepKind::getSteamInitError)
        return initFailed_ ? steamStartError() : "";
    if (step.kind == StepKind::getPlayerSteamID)
        return steam_.started() ? decimal(steam_.playerSteamId()) : "";
    if (step.kind == StepKind::getLeaderboardItem_SteamID) {
        const Slot* s = slotAt(step.numbers[0]);
        return s != nullptr ? decimal(s->steamId) : "";
    }
    if (step.kind == StepKind::getLeaderboardName)
        return board_ != 0 ? steam_.boardName(board_) : "";
    if (step.kind == StepKind::getAchievementID) {
        const int32_t i = numberToInt(step.numbers[0]);
        return local() && i >= 0 && i < steam_.achievementCount() ? steam_.achievementName(i) : "";
    }
    if (step.kind == StepKind::getAchievementDisplayName ||
        step.kind == StepKind::getAchievementDescription)
        return local() ? achievementText(textAt(kAchievementNames, step.text),
                                         step.kind == StepKind::getAchievementDescription)
                       : "";
    const bool on = services_ && steam_.started();
    if (step.kind == StepKind::getFriendSteamID || step.kind == StepKind::getFriendPersonaName) {
        const int32_t i = numberToInt(step.numbers[0]);
        if (!on || i < 0 || i >= steam_.friendCount())
            return "";
        const uint64_t user = steam_.friendAt(i);
        return step.kind == StepKind::getFriendSteamID ? decimal(user)
                                                       : steam_.friendPersonaName(user);
    }
    if (step.kind == StepKind::getServerRealTime)
        return on ? decimal(kWorldServerTime) : "";
    if (step.kind == StepKind::getIPCountry)
        return on ? kWorldCountry : "";
    return step.kind >= StepKind::isCloudEnabledForAccount ? cloudText(step, 0) : appsText(step, 0);
}

std::string PluginModel::secondTextFor(const Step& step) const {
    return step.kind >= StepKind::isCloudEnabledForAccount ? cloudText(step, 1) : appsText(step, 1);
}

int32_t PluginModel::storeStatus() const {
    return reading(services_, storeStatus_);
}
int32_t PluginModel::achievementCount() const {
    return local() ? intToNumber(steam_.achievementCount()) : 0;
}
int32_t PluginModel::percentagesStatus() const {
    return reading(services_, percentagesStatus_);
}
int32_t PluginModel::playersStatus() const {
    return reading(services_, playersStatus_);
}
int32_t PluginModel::players() const {
    return reading(services_, players_);
}

// ---- requests ----

// Sent only with the user-stats and user interfaces (Steam started) and logged on; a request
// Steam refuses at once fails at once; one Steam takes but never answers stays under way (until
// a shutdown).
void PluginModel::requestStats() {
    statsReady_ = false;
    statsStatus_ = -1;
    if (!steam_.started() || !steam_.loggedOn())
        return;
    statsStatus_ = steam_.requestCurrentStats() ? 0 : -1;
}

// Steam drops every request still under way at a shutdown, and never answers it: each such
// status reads -1. A status of 0 for a kind never asked stays 0.
void PluginModel::failRequestsInFlight() {
    if (!services_)
        return;
    int32_t* const armed[] = {&findStatus_, &downloadStatus_, &uploadStatus_, &percentagesStatus_,
                              &playersStatus_};
    const uint64_t pending[] = {pendingFind_, pendingDownload_, pendingUpload_, pendingPercentages_,
                                pendingPlayers_};
    for (size_t i = 0; i < sizeof(pending) / sizeof(pending[0]); ++i)
        if (*armed[i] == 0 && pending[i] != 0)
            *armed[i] = -1;
    if (writeStatus_ == 0 && pendingWrite_ != 0)
        writeStatus_ = -1;
    if (readStatus_ == 0 && pendingRead_ != 0)
        readStatus_ = -1;
    if (statsStatus_ == 0)
        statsStatus_ = -1; // the services' first start always asks for the stats
    if (storeStatus_ == 0 && storeMade_)
        storeStatus_ = -1;
}

void PluginModel::findLeaderboard(const std::string& name) {
    leaderboardReady_ = false;
    scoresReady_ = false;
    board_ = 0;
    findStatus_ = -1;
    if (!steam_.started())
        return;                                  // an earlier find may still be answered
    pendingFind_ = steam_.findLeaderboard(name); // drops any pending find; 0 arms nothing
    findStatus_ = pendingFind_ != 0 ? 0 : -1;
}

int32_t PluginModel::download(int request, int32_t start, int32_t end) {
    if (!services_)
        return 0;
    scoresReady_ = false;
    downloadStatus_ = -1;
    if (board_ == 0 || !steam_.started())
        return 0;
    pendingDownload_ = steam_.downloadEntries(board_, request, start, end);
    downloadStatus_ = pendingDownload_ != 0 ? 0 : -1;
    return kTrue; // sent, even when Steam gave no call
}

void PluginModel::upload(int32_t score, int method) {
    if (!services_)
        return;
    uploadStatus_ = -1;
    if (board_ == 0 || !steam_.started())
        return;
    pendingUpload_ = steam_.uploadScore(
        board_, score, method,
        std::vector<int32_t>(uploadDetails_.begin(), uploadDetails_.begin() + uploadDetailCount_));
    uploadStatus_ = pendingUpload_ != 0 ? 0 : -1;
}

// ---- answers ----

void PluginModel::deliver(const Answer& a) {
    if (!services_)
        return; // nothing registered, nothing armed
    const uint64_t ownGame = static_cast<uint64_t>(static_cast<int64_t>(appId_));
    switch (a.kind) {
    case kFindAnswer:
        if (a.call != pendingFind_)
            return;
        pendingFind_ = 0;
        if (a.board == 0 || a.ioFailure) {
            line("Leaderboard could not be found\n");
            leaderboardReady_ = false;
            findStatus_ = -1;
        } else {
            board_ = a.board;
            leaderboardReady_ = true;
            findStatus_ = 1;
            boardNameKept_ = steam_.started();
        }
        return;
    case kUploadAnswer:
        if (a.call != pendingUpload_)
            return;
        pendingUpload_ = 0;
        if (!a.success || a.ioFailure) {
            line("Score could not be uploaded to Steam\n");
            uploadStatus_ = -1; // rank and changed flag stay those of the last success
            return;
        }
        uploadStatus_ = 1;
        uploadRank_ = a.globalRank;
        uploadChanged_ = a.scoreChanged;
        return;
    case kDownloadAnswer: {
        if (a.call != pendingDownload_)
            return;
        pendingDownload_ = 0;
        // Without the user-stats interface (Steam stopped) the entries cannot be read: the
        // answer fails and the table, count and flag stay.
        downloadStatus_ = -1;
        if (a.ioFailure)
            return;
        // An answer for a board other than the one found now is not this board's table.
        if (a.board != board_) {
            line("Leaderboard download was for another board\n");
            return;
        }
        if (!steam_.started())
            return;
        downloadStatus_ = 1; // also for an empty answer
        const int32_t n = static_cast<int32_t>(a.rows.size());
        entryCount_ = n <= 0 ? 0 : n < kSlots ? n : kSlots;
        if (n <= 0)
            return;
        for (int i = 0; i < kSlots; ++i)
            slots_[i] = i < entryCount_ ? Slot{a.rows[i].steamId, a.rows[i].rank, a.rows[i].score,
                                               a.rows[i].details}
                                        : Slot();
        scoresReady_ = true;
        // The plugin asks Steam for every delivered user's name; those it knows are not missing.
        missingNames_ = 0;
        for (int i = 0; i < entryCount_; ++i)
            if (slots_[i].steamId != 0 && steam_.requestUserInformation(slots_[i].steamId))
                missingNames_ = static_cast<uint16_t>(missingNames_ | 1u << i);
        return;
    }
    case kStatsAnswer:
        if (a.gameId != ownGame)
            return;
        if (a.result == 1) {
            statsReady_ = true;
            statsStatus_ = 1;
        } else {
            line(formatLine("RequestStats - failed, %d\n", a.result));
            statsStatus_ = -1;
        }
        return;
    case kStoredAnswer:
        if (a.gameId != ownGame)
            return;
        storeStatus_ = a.result == 1 ? 1 : -1;
        if (a.result != 1)
            line(formatLine("StatsStored - failed, %d\n", a.result));
        return;
    case kPercentagesAnswer:
        if (a.call != pendingPercentages_)
            return;
        pendingPercentages_ = 0;
        percentagesStatus_ = a.ioFailure || a.result != 1 ? -1 : 1;
        percentagesReceived_ = percentagesReceived_ || percentagesStatus_ == 1;
        return;
    case kOverlayAnswer:
        overlayActive_ = a.active;
        return;
    case kPlayersAnswer:
        if (a.call != pendingPlayers_)
            return;
        pendingPlayers_ = 0;
        playersStatus_ = a.ioFailure || !a.success ? -1 : 1;
        if (playersStatus_ == 1)
            players_ = a.players;
        return;
    case kDlcInstalledAnswer:
        deliverInstall(a.appId);
        return;
    case kCloudWriteAnswer:
    case kCloudReadAnswer:
        deliverCloud(a);
        return;
    }
}

// ---- steps ----

Outcome PluginModel::find(const std::string* name) {
    if (services_ && name != nullptr)
        findLeaderboard(*name);
    return result(0);
}

Outcome PluginModel::unlock(const std::string* name) {
    if (!services_ || name == nullptr)
        return result(0);
    storeStatus_ = -1;
    if (!local())
        return result(0);
    if (!steam_.setAchievement(*name)) {
        failed("unlockAchievement", *name);
        return result(0);
    }
    return result(store());
}

int32_t PluginModel::store() {
    storeMade_ = true;
    const bool sent = steam_.storeStats();
    storeStatus_ = sent ? 0 : -1;
    return truth(sent);
}

void PluginModel::failed(const char* what, const std::string& name) {
    const size_t room = 256 - strlen(what) - 10;
    line(std::string(what) + " failed: " + fitText(name, static_cast<uint32_t>(room)) + "\n");
}

// "name" (which 0) or "desc" of a known achievement.
std::string PluginModel::achievementText(const std::string& name, int which) const {
    const ModelAchievement* a = steam_.achievement(name);
    return a == nullptr ? "" : which == 0 ? a->displayName : a->description;
}

Outcome PluginModel::applyStats(const Step& s, uint32_t capacity) {
    const bool inputMissing = s.inputShape == kInNullRecord || s.inputShape == kInNullBuffer;
    const bool isStat = s.kind == StepKind::getStatInt || s.kind == StepKind::getStatFloat ||
                        s.kind == StepKind::setStatInt || s.kind == StepKind::setStatFloat;
    const bool named =
        isStat || s.kind == StepKind::getAchievement || s.kind == StepKind::clearAchievement ||
        s.kind == StepKind::indicateAchievementProgress ||
        s.kind == StepKind::getAchievementDisplayName ||
        s.kind == StepKind::getAchievementDescription || s.kind == StepKind::isAchievementHidden ||
        s.kind == StepKind::getAchievementPercent;
    const std::string stat = isStat ? textAt(kStatNames, s.text) : "";
    const std::string ach = named && !isStat ? textAt(kAchievementNames, s.text) : "";
    // Every export here gives its failure result without the service; a missing name is
    // refused with the same result and no line.
    switch (s.kind) {
    case StepKind::getStatInt: {
        int32_t v = 0;
        if (!services_ || inputMissing)
            return result(0);
        if (local() && steam_.statInt(stat, v))
            return result(intToNumber(v));
        failed("getStatInt", stat);
        return result(0);
    }
    case StepKind::getStatFloat: {
        float v = 0;
        if (!services_ || inputMissing)
            return result(0);
        if (local() && steam_.statFloat(stat, v))
            return result(floatToNumber(v));
        failed("getStatFloat", stat);
        return result(0);
    }
    case StepKind::setStatInt:
    case StepKind::setStatFloat: {
        if (!services_ || inputMissing)
            return result(0);
        const bool isInt = s.kind == StepKind::setStatInt;
        const bool ok = local() && (isInt ? steam_.setStatInt(stat, numberToInt(s.numbers[0]))
                                          : steam_.setStatFloat(stat, numberToFloat(s.numbers[0])));
        if (!ok)
            failed(isInt ? "setStatInt" : "setStatFloat", stat);
        return result(truth(ok));
    }
    case StepKind::storeStats:
        if (!services_)
            return result(0);
        storeStatus_ = -1;
        return result(local() ? store() : 0);
    case StepKind::getStoreStatus:
        return result(storeStatus());
    case StepKind::getAchievement: {
        if (!services_ || inputMissing)
            return result(kError);
        const int state = local() ? steam_.achievementState(ach) : -1;
        if (state < 0)
            failed("getAchievement", ach);
        return result(intToNumber(state));
    }
    case StepKind::clearAchievement:
        if (!services_ || inputMissing)
            return result(0);
        storeStatus_ = -1;
        if (!local() || !steam_.clearAchievement(ach)) {
            failed("clearAchievement", ach);
            return result(0);
        }
        return result(store());
    case StepKind::indicateAchievementProgress: {
        if (!services_ || inputMissing)
            return result(0);
        const int32_t current = numberToInt(s.numbers[0]);
        const int32_t max = numberToInt(s.numbers[1]);
        const bool ok = local() && current >= 0 && max >= 0 &&
                        steam_.indicateProgress(ach, static_cast<uint32_t>(current),
                                                static_cast<uint32_t>(max));
        if (!ok)
            failed("indicateAchievementProgress", ach);
        return result(truth(ok));
    }
    case StepKind::getAchievementCount:
        return result(achievementCount());
    case StepKind::getAchievementID: {
        if (!services_ || !outputHasBuffer(s.outputShape))
            return untouched(kError);
        const int32_t i = numberToInt(s.numbers[0]);
        if (!local() || i < 0 || i >= steam_.achievementCount())
            return untouched(kError);
        return written(kTrue, steam_.achievementName(i), capacity);
    }
    case StepKind::getAchievementDisplayName:
    case StepKind::getAchievementDescription: {
        const int which = s.kind == StepKind::getAchievementDescription ? 1 : 0;
        if (!services_ || inputMissing || !outputHasBuffer(s.outputShape))
            return untouched(0);
        if (local() && steam_.achievement(ach) != nullptr)
            return written(kTrue, achievementText(ach, which), capacity);
        failed(which ? "getAchievementDescription" : "getAchievementDisplayName", ach);
        return written(0, "", capacity);
    }
    case StepKind::isAchievementHidden: {
        if (!services_ || inputMissing)
            return result(kError);
        const ModelAchievement* a = local() ? steam_.achievement(ach) : nullptr;
        if (a == nullptr) {
            failed("isAchievementHidden", ach);
            return result(kError);
        }
        return result(truth(a->hidden));
    }
    case StepKind::requestGlobalAchievementPercentages:
    case StepKind::requestNumberOfPlayers: {
        if (!services_)
            return result(0);
        const bool percentages = s.kind == StepKind::requestGlobalAchievementPercentages;
        int32_t& status = percentages ? percentagesStatus_ : playersStatus_;
        uint64_t& pending = percentages ? pendingPercentages_ : pendingPlayers_;
        status = -1;
        if (!steam_.started())
            return result(0); // an earlier request stays in flight
        pending = percentages ? steam_.requestPercentages() : steam_.requestPlayers();
        status = pending != 0 ? 0 : -1;
        return result(truth(pending != 0));
    }
    case StepKind::getGlobalAchievementsStatus:
        return result(percentagesStatus());
    case StepKind::getAchievementPercent: {
        if (!services_ || inputMissing)
            return result(kError);
        const ModelAchievement* a =
            percentagesReceived_ && steam_.started() ? steam_.achievement(ach) : nullptr;
        if (a == nullptr) {
            failed("getAchievementPercent", ach);
            return result(kError);
        }
        return result(floatToNumber(a->percent));
    }
    case StepKind::getNumberOfPlayersStatus:
        return result(playersStatus());
    case StepKind::getNumberOfPlayers:
        return result(players());
    default:
        return applyOverlay(s, capacity);
    }
}

namespace {

bool plainDecimal(const std::string& text, uint64_t max, uint64_t& value) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    uint64_t v = 0;
    for (char c : text) {
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (v > (max - digit) / 10)
            return false;
        v = v * 10 + digit;
    }
    value = v;
    return true;
}

} // namespace

Outcome PluginModel::applyOverlay(const Step& s, uint32_t capacity) {
    const bool firstMissing = s.inputShape == kInNullRecord || s.inputShape == kInNullBuffer;
    const bool secondMissing =
        s.secondInputShape == kInNullRecord || s.secondInputShape == kInNullBuffer;
    const bool outputMissing = !outputHasBuffer(s.outputShape);
    const std::string first =
        exportOf(s.kind) != nullptr && exportOf(s.kind)->takes(script_export::Argument::TextIn)
            ? textAt(textsReadBy(s.kind, 0).texts, s.text)
            : "";
    const bool on = steam_.started();
    const int32_t noService = exportOf(s.kind) != nullptr ? exportOf(s.kind)->noService : 0;
    if (!services_ && exportOf(s.kind) != nullptr)
        return result(noService == script_export::kNothing ? 0 : intToNumber(noService));
    // A result of 1, or 0 and the failure line naming the argument.
    auto reported = [&](bool done, const char* what, const std::string& argument) {
        if (!done)
            failed(what, argument);
        return result(truth(done));
    };
    uint64_t id = 0;
    switch (s.kind) {
    case StepKind::isOverlayEnabled:
        return result(truth(on && steam_.overlayEnabled()));
    case StepKind::isOverlayActive:
        return result(truth(overlayActive_));
    case StepKind::activateGameOverlay:
    case StepKind::activateGameOverlayToWebPage:
        if (!firstMissing && on)
            steam_.gameOpensOverlay();
        return result(0);
    case StepKind::activateGameOverlayToStore: {
        if (firstMissing)
            return result(0);
        if (!plainDecimal(first, UINT32_MAX, id))
            return reported(false, "activateGameOverlayToStore", first);
        const int32_t flag = numberToInt(s.numbers[0]);
        const bool sent = on && flag >= 0 && flag <= 2;
        if (sent)
            steam_.gameOpensOverlay();
        return reported(sent, "activateGameOverlayToStore", first);
    }
    case StepKind::activateGameOverlayToUser: {
        if (firstMissing || secondMissing)
            return result(0);
        const std::string text = textAt(textsReadBy(s.kind, 1).texts, s.secondText);
        if (!plainDecimal(text, UINT64_MAX, id))
            return reported(false, "activateGameOverlayToUser", text);
        if (on)
            steam_.gameOpensOverlay();
        return reported(on, "activateGameOverlayToUser", text);
    }
    case StepKind::setOverlayNotificationPosition: {
        const int32_t corner = numberToInt(s.numbers[0]);
        return reported(on && corner >= 0 && corner <= 3, "setOverlayNotificationPosition",
                        std::to_string(corner));
    }
    case StepKind::setOverlayNotificationInset:
        return result(0);
    case StepKind::setRichPresence: {
        if (firstMissing || secondMissing)
            return result(0);
        const std::string value = textAt(textsReadBy(s.kind, 1).texts, s.secondText);
        return reported(on && steam_.setRichPresence(first, value), "setRichPresence", first);
    }
    case StepKind::clearRichPresence:
        if (on)
            steam_.clearRichPresence();
        return result(0);
    case StepKind::setPlayedWith:
        if (firstMissing)
            return result(0);
        if (!plainDecimal(first, UINT64_MAX, id))
            return reported(false, "setPlayedWith", first);
        return reported(on, "setPlayedWith", first);
    case StepKind::getFriendCount:
        return result(on ? intToNumber(steam_.friendCount()) : 0);
    case StepKind::getFriendSteamID:
    case StepKind::getFriendPersonaName: {
        const int32_t i = numberToInt(s.numbers[0]);
        if (outputMissing || !on || i < 0 || i >= steam_.friendCount())
            return untouched(kError);
        const uint64_t user = steam_.friendAt(i);
        return written(kTrue,
                       s.kind == StepKind::getFriendSteamID ? decimal(user)
                                                            : steam_.friendPersonaName(user),
                       capacity);
    }
    case StepKind::getSecondsSinceAppActive:
        return result(on ? intToNumber(static_cast<int32_t>(
                               kWorldSecondsActive < 2097151u ? kWorldSecondsActive : 2097151u))
                         : 0);
    case StepKind::getServerRealTime:
        if (outputMissing)
            return untouched(0);
        return written(truth(on), on ? decimal(kWorldServerTime) : "", capacity);
    case StepKind::getIPCountry:
        if (outputMissing)
            return untouched(0);
        return written(truth(on), on ? kWorldCountry : "", capacity);
    case StepKind::getCurrentBatteryPower:
        return result(on ? intToNumber(kWorldBattery) : kError);
    case StepKind::isSteamRunningInVR:
        return result(truth(on && kWorldVR));
    case StepKind::isSteamInBigPictureMode:
        return result(truth(on && kWorldBigPicture));
    case StepKind::isSteamRunningOnSteamDeck:
        return result(truth(on && kWorldSteamDeck));
    case StepKind::setOverlay:
        steam_.setOverlayEnabled(s.on != 0);
        break;
    case StepKind::playerOpensOverlay:
        steam_.playerOpensOverlay(s.frames);
        break;
    case StepKind::queueOverlay:
        steam_.queueOverlay(s.on != 0);
        break;
    default:
        break;
    }
    return Outcome();
}

Outcome PluginModel::apply(const Step& s, uint32_t capacity, uint32_t secondCapacity) {
    const bool inputMissing = s.inputShape == kInNullRecord || s.inputShape == kInNullBuffer;
    const bool outputMissing = !outputHasBuffer(s.outputShape);
    switch (s.kind) {
    case StepKind::initSteam:
        if (!steam_.init()) {
            initFailed_ = true;
            return result(0);
        }
        initFailed_ = false;
        if (!services_) {
            services_ = true;
            appId_ = static_cast<int32_t>(steam_.appId());
        }
        requestStats();
        return result(kTrue);
    case StepKind::shutdownSteam:
        failRequestsInFlight();
        steam_.shutdown();
        overlayActive_ = false;
        return result(0);
    case StepKind::runSteamCallbacks:
        for (const Answer& a : steam_.runFrame())
            deliver(a);
        return result(0);
    case StepKind::getPlayerName:
        return outputMissing ? untouched(0) : playerName(capacity);
    case StepKind::getSteamInitError:
        return outputMissing ? untouched(0) : initError(capacity);
    case StepKind::requestStats:
        if (services_)
            requestStats();
        return result(0);
    case StepKind::statsReceived:
        return result(statsReceived());
    case StepKind::unlockAchievement: {
        const std::string name = textAt(kAchievementNames, s.text);
        return unlock(inputMissing ? nullptr : &name);
    }
    case StepKind::findLeaderboard: {
        const std::string name = textAt(kBoardNames, s.text);
        return find(inputMissing ? nullptr : &name);
    }
    case StepKind::uploadScore:
        upload(numberToInt(s.numbers[0]));
        return result(0);
    case StepKind::downloadScoresGlobal:
        return result(download(0, numberToInt(s.numbers[0]), numberToInt(s.numbers[1])));
    case StepKind::downloadScoresAroundUser:
        return result(download(1, numberToInt(s.numbers[0]), numberToInt(s.numbers[1])));
    case StepKind::downloadScoresFriends:
        return result(download(2, 0, 0));
    case StepKind::getLeaderboardItem_AccountID:
        return result(accountId(s.numbers[0]));
    case StepKind::getLeaderboardItem_Score:
        return result(score(s.numbers[0]));
    case StepKind::getLeaderboardItem_Rank:
        return result(rank(s.numbers[0]));
    case StepKind::getLeaderboardItem_Name:
        return outputMissing ? untouched(kError) : name(s.numbers[0], capacity);
    case StepKind::isLeaderboardReady:
        return result(isLeaderboardReady());
    case StepKind::isScoresReady:
        return result(isScoresReady());
    case StepKind::getLeaderboardStatus:
        return result(leaderboardStatus());
    case StepKind::getScoresStatus:
        return result(scoresStatus());
    case StepKind::getUploadStatus:
        return result(uploadStatus());
    case StepKind::getStatsStatus:
        return result(statsStatus());
    case StepKind::getLeaderboardEntryCount:
        return result(deliveredEntries());
    case StepKind::getUploadRank:
        return result(uploadRank());
    case StepKind::getUploadChanged:
        return result(uploadChanged());
    case StepKind::getPlayerSteamID:
        return outputMissing ? untouched(0) : playerSteamId(capacity);
    case StepKind::getLeaderboardItem_SteamID:
        return outputMissing ? untouched(kError) : slotSteamId(s.numbers[0], capacity);
    case StepKind::isNamesReady:
        return result(namesReady());
    // the leaderboard extras
    case StepKind::uploadScoreForce:
        upload(numberToInt(s.numbers[0]), 2);
        return result(0);
    case StepKind::setUploadDetail:
        return result(setUploadDetail(s.numbers[0], s.numbers[1]));
    case StepKind::clearUploadDetails:
        clearUploadDetails();
        return result(0);
    case StepKind::getLeaderboardItem_DetailCount:
        return result(detailCount(s.numbers[0]));
    case StepKind::getLeaderboardItem_Detail:
        return result(detail(s.numbers[0], s.numbers[1]));
    case StepKind::findOrCreateLeaderboard: {
        const std::string name = textAt(kBoardNames, s.text);
        return findOrCreate(inputMissing ? nullptr : &name, s.numbers[0], s.numbers[1]);
    }
    case StepKind::getLeaderboardTotalEntries:
        return result(totalEntries());
    case StepKind::getLeaderboardName:
        return outputMissing ? untouched(kError) : boardName(capacity);
    case StepKind::setFault:
        steam_.setFault(s.request, s.fault);
        break;
    case StepKind::setDelay:
        steam_.setDelay(s.request, s.frames);
        break;
    case StepKind::setAvailable:
        steam_.setAvailable(s.on != 0);
        break;
    case StepKind::setLoggedOn:
        steam_.setLoggedOn(s.on != 0);
        break;
    case StepKind::setStatsResult:
        steam_.setStatsResult(s.result);
        break;
    case StepKind::setStoreResult:
        steam_.setStoreResult(s.on != 0, s.result);
        break;
    case StepKind::queueStats:
        steam_.queueStatsReceived(gameIdFor(s.game, steam_.appId()), s.result);
        break;
    case StepKind::setPlayerName:
        steam_.setPlayerName(textAt(kPlayerNames, s.playerName));
        break;
    case StepKind::setAppId:
        steam_.setAppId(static_cast<uint32_t>(s.appId));
        break;
    case StepKind::setPlayers:
        steam_.setPlayers(s.players);
        break;
    case StepKind::setCloudAccount:
        steam_.setCloudAccount(s.on != 0);
        break;
    default:
        if (exportOf(s.kind) != nullptr && s.kind >= StepKind::isCloudEnabledForAccount)
            return applyCloud(s, capacity, secondCapacity);
        if (exportOf(s.kind) != nullptr && s.kind >= StepKind::getAppID &&
            s.kind <= StepKind::getSteamUILanguage)
            return applyApps(s, capacity, secondCapacity);
        return applyStats(s, capacity);
    }
    return Outcome();
}

// ---- the leaderboard extras ----

int32_t PluginModel::detailCount(int32_t rawIndex) const {
    const Slot* s = slotAt(rawIndex);
    return s != nullptr ? intToNumber(static_cast<int32_t>(s->details.size())) : kError;
}

int32_t PluginModel::detail(int32_t rawIndex, int32_t rawDetail) const {
    const Slot* s = slotAt(rawIndex);
    const int32_t d = numberToInt(rawDetail);
    if (s == nullptr || d < 0 || d >= static_cast<int32_t>(s->details.size()))
        return kError;
    return intToNumber(s->details[static_cast<size_t>(d)]);
}

// Steam's count, asked at each call: none without a board or the user-stats interface.
int32_t PluginModel::totalEntries() const {
    if (!services_ || board_ == 0 || !steam_.started())
        return kError;
    return intToNumber(steam_.boardEntryCount(board_));
}

// The name kept when the board was found, written after a shutdown too; when the find answer
// came while Steam was shut down, Steam is asked at each read.
Outcome PluginModel::boardName(uint32_t capacity) const {
    if (!services_ || board_ == 0 || (!boardNameKept_ && !steam_.started()))
        return untouched(kError);
    return written(kTrue, steam_.boardName(board_), capacity);
}

// A find in every respect; a sort or display Steam does not know is refused before Steam is
// asked, so an earlier find stays in flight.
Outcome PluginModel::findOrCreate(const std::string* name, int32_t rawSort, int32_t rawDisplay) {
    if (!services_ || name == nullptr)
        return result(0);
    leaderboardReady_ = false;
    scoresReady_ = false;
    board_ = 0;
    findStatus_ = -1;
    const int32_t sort = numberToInt(rawSort);
    const int32_t display = numberToInt(rawDisplay);
    if (!steam_.started() || (sort != 1 && sort != 2) || display < 1 || display > 3)
        return result(0);
    pendingFind_ = steam_.findOrCreateLeaderboard(*name, sort, display);
    findStatus_ = pendingFind_ != 0 ? 0 : -1;
    return result(0);
}

int32_t PluginModel::setUploadDetail(int32_t rawIndex, int32_t rawValue) {
    const int32_t i = numberToInt(rawIndex);
    if (!services_ || i < 0 || i >= 64)
        return kError;
    uploadDetails_[static_cast<size_t>(i)] = numberToInt(rawValue);
    if (i >= uploadDetailCount_)
        uploadDetailCount_ = i + 1;
    return kTrue;
}

void PluginModel::clearUploadDetails() {
    if (!services_)
        return;
    uploadDetails_.assign(64, 0);
    uploadDetailCount_ = 0;
}

} // namespace model
