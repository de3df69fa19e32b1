// The model of the lifecycle and the stats: initSteam, shutdownSteam and the frames, the
// player's name and ID, the start's error; the stats and achievements through Steam's local
// copy, the store, the global percentages and the number of players, and their answers.
#include <stdio.h>

#include <string>

#include "tavrix/steam/steam_start.h"
#include "tests/model/outcomes.h"
#include "tests/model/plugin_model.h"
#include "tests/model/step_values.h"

namespace model {

namespace {

// The format must take exactly one int, as the callers' literals do with their single %d. snprintf
// cuts a longer line at 127 characters and ends it with a null.
std::string formatLine(const char* format, int32_t value) {
    char text[128];
    snprintf(text, sizeof(text), format, static_cast<int>(value));
    return text;
}

} // namespace

// ---- the lifecycle ----

Outcome PluginModel::applyLifecycle(const Step& s, uint32_t capacity) {
    const bool outputMissing = !outputHasBuffer(s.outputShape);
    switch (s.kind) {
    case StepKind::initSteam:
        // A failed start only sets initFailed_; services_ and the statuses stay as an earlier
        // start left them.
        if (!steam_.init()) {
            initFailed_ = true;
            return result(0);
        }
        initFailed_ = false;
        // The first successful start fixes appId_, against which deliverStats compares the game of
        // an answer. Later starts keep it.
        if (!services_) {
            services_ = true;
            appId_ = static_cast<int32_t>(steam_.appId());
        }
        // Done at every successful start, a repeated one included, so statsReady_ drops to false
        // until a new answer comes.
        requestStats();
        return result(kTrue);
    case StepKind::shutdownSteam:
        // Requests still under way are settled as failed here. services_ stays set, so the status
        // readers go on reporting these values after the shutdown.
        failRequestsInFlight();
        steam_.shutdown();
        overlayActive_ = false;
        return result(0);
    case StepKind::runSteamCallbacks:
        // Statuses move from under way to done or failed through these answers, so a request stays
        // at 0 until a later frame brings its own.
        for (const Answer& a : steam_.runFrame())
            deliver(a);
        return result(0);
    case StepKind::getPlayerName:
        return outputMissing ? untouched(0) : playerName(capacity);
    case StepKind::getSteamInitError:
        return outputMissing ? untouched(0) : initError(capacity);
    case StepKind::getPlayerSteamID:
        return outputMissing ? untouched(0) : playerSteamId(capacity);
    default:
        return Outcome();
    }
}

// The whole text behind each lifecycle export, without the capacity rule. Its conditions repeat
// those of playerName, initError and playerSteamId and must change along with them.
std::string PluginModel::lifecycleText(const Step& step) const {
    if (step.kind == StepKind::getPlayerName)
        return steam_.started() ? steam_.personaName() : "";
    if (step.kind == StepKind::getSteamInitError)
        return initFailed_ ? steamStartError() : "";
    if (step.kind == StepKind::getPlayerSteamID)
        return steam_.started() ? decimal(steam_.playerSteamId()) : "";
    return "";
}

// After a failed start, its reason under the capacity rule. Which reason that is depends on
// the library (its own message, or the plugin's usual causes) and is the init tests' concern;
// the model holds when there is one, and that it is never empty then.
Outcome PluginModel::initError(uint32_t capacity) const {
    return written(initFailed_ ? kTrue : 0, initFailed_ ? steamStartError() : "", capacity);
}

Outcome PluginModel::playerName(uint32_t capacity) const {
    // The buffer is there, so it receives an empty text; this differs from a missing buffer, which
    // applyLifecycle answers with untouched.
    if (!steam_.started())
        return written(0, "", capacity);
    return written(kTrue, steam_.personaName(), capacity);
}

// Without the user interface (Steam not started or stopped) there is no ID: "" and 0.
Outcome PluginModel::playerSteamId(uint32_t capacity) const {
    if (!steam_.started())
        return written(0, "", capacity);
    return written(kTrue, decimal(steam_.playerSteamId()), capacity);
}

// Steam drops every request still under way at a shutdown, and never answers it: each such
// status reads -1. A status of 0 for a kind never asked stays 0.
void PluginModel::failRequestsInFlight() {
    if (!services_)
        return;
    // This array and pending run in parallel: the status at an index belongs to the call at the
    // same index. A new kind of request must be added to both at the same place.
    int32_t* const armed[] = {&findStatus_, &downloadStatus_, &uploadStatus_, &percentagesStatus_,
                              &playersStatus_};
    const uint64_t pending[] = {pendingFind_, pendingDownload_, pendingUpload_, pendingPercentages_,
                                pendingPlayers_};
    // Both tests are needed. A find at status 0 with call 7 pending becomes -1, while an answered
    // find at status 1 keeps it, and a status already at -1 needs no change.
    for (size_t i = 0; i < sizeof(pending) / sizeof(pending[0]); ++i)
        if (*armed[i] == 0 && pending[i] != 0)
            *armed[i] = -1;
    if (writeStatus_ == 0 && pendingWrite_ != 0)
        writeStatus_ = -1;
    if (readStatus_ == 0 && pendingRead_ != 0)
        readStatus_ = -1;
    // The stats request returns only yes or no, so there is no call number to test beside the
    // status.
    if (statsStatus_ == 0)
        statsStatus_ = -1; // the services' first start always asks for the stats
    // storeMade_ stands in for the call number a store does not have: without it, a status of 0
    // with no store ever made would turn into -1.
    if (storeStatus_ == 0 && storeMade_)
        storeStatus_ = -1;
}

// ---- the stats ----

int32_t PluginModel::statsReceived() const {
    return truth(services_ && statsReady_);
}
int32_t PluginModel::statsStatus() const {
    return reading(services_, statsStatus_);
}
int32_t PluginModel::storeStatus() const {
    return reading(services_, storeStatus_);
}
int32_t PluginModel::achievementCount() const {
    // Zero stands both for no achievements and for no local copy to count them in.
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

// Sent only with the user-stats and user interfaces (Steam started) and logged on; a request
// Steam refuses at once fails at once; one Steam takes but never answers stays under way (until
// a shutdown).
void PluginModel::requestStats() {
    // Both fields are reset before any test, so a request that cannot be sent reads as failed
    // instead of keeping the success of an earlier one.
    statsReady_ = false;
    statsStatus_ = -1;
    if (!steam_.started() || !steam_.loggedOn())
        return;
    // 0 means under way; deliverStats later turns it into 1 or -1.
    statsStatus_ = steam_.requestCurrentStats() ? 0 : -1;
}

// Unlocking is two steps, setting the achievement locally and then storing it, and the result is
// that of the store. A missing service or name changes nothing.
Outcome PluginModel::unlock(const std::string* name) {
    if (!services_ || name == nullptr)
        return result(0);
    // Set before the remaining checks, so an unlock that stops early does not leave the status of
    // an older store standing.
    storeStatus_ = -1;
    // This exit writes no line, unlike the refusal below it and unlike clearAchievement, which
    // reports both.
    if (!local())
        return result(0);
    if (!steam_.setAchievement(*name)) {
        failed("unlockAchievement", *name);
        return result(0);
    }
    return result(store());
}

// Shared by unlock, clearAchievement and storeStats. The caller has already checked local() and
// set the status to -1.
int32_t PluginModel::store() {
    // Set even when Steam refuses the store; that does no harm, as the status is then -1 and
    // failRequestsInFlight looks only at 0.
    storeMade_ = true;
    const bool sent = steam_.storeStats();
    storeStatus_ = sent ? 0 : -1;
    return truth(sent);
}

// "name" (which 0) or "desc" of a known achievement.
std::string PluginModel::achievementText(const std::string& name, int which) const {
    // An unknown name gives an empty text, so callers that must tell it from an empty description
    // look the achievement up themselves.
    const ModelAchievement* a = steam_.achievement(name);
    return a == nullptr ? "" : which == 0 ? a->displayName : a->description;
}

std::string PluginModel::statsText(const Step& step) const {
    if (step.kind == StepKind::getAchievementID) {
        const int32_t i = numberToInt(step.numbers[0]);
        // local() comes first, so Steam is asked for the count and the name only when it holds.
        // The same bounds guard getAchievementID in applyStats.
        return local() && i >= 0 && i < steam_.achievementCount() ? steam_.achievementName(i) : "";
    }
    if (step.kind == StepKind::getAchievementDisplayName ||
        step.kind == StepKind::getAchievementDescription)
        return local() ? achievementText(textAt(kAchievementNames, step.text),
                                         step.kind == StepKind::getAchievementDescription)
                       : "";
    return "";
}

Outcome PluginModel::applyStats(const Step& s, uint32_t capacity) {
    const bool inputMissing = s.inputShape == kInNullRecord || s.inputShape == kInNullBuffer;
    // s.text is an index whose table depends on the kind: the four stat exports read kStatNames,
    // the achievement exports kAchievementNames.
    const bool isStat = s.kind == StepKind::getStatInt || s.kind == StepKind::getStatFloat ||
                        s.kind == StepKind::setStatInt || s.kind == StepKind::setStatFloat;
    // unlockAchievement is not listed, because its case reads the name itself. A new export that
    // takes an achievement name must be added here, or ach stays empty.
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
    case StepKind::getStatsStatus:
        return result(statsStatus());
    case StepKind::getStatInt: {
        int32_t v = 0;
        // Without the service or a name the result is 0 and there is no line. A stat whose value
        // is 0 gives the same result, and only the failure line further down marks a failed read.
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
        // When local() is false neither setter is called, so the stat keeps its value and the
        // failure is reported below.
        const bool ok = local() && (isInt ? steam_.setStatInt(stat, numberToInt(s.numbers[0]))
                                          : steam_.setStatFloat(stat, numberToFloat(s.numbers[0])));
        if (!ok)
            failed(isInt ? "setStatInt" : "setStatFloat", stat);
        return result(truth(ok));
    }
    case StepKind::storeStats:
        if (!services_)
            return result(0);
        // Failed until proven sent: store() overwrites this, and without a local copy it stays -1.
        storeStatus_ = -1;
        return result(local() ? store() : 0);
    case StepKind::getStoreStatus:
        return result(storeStatus());
    case StepKind::getAchievement: {
        if (!services_ || inputMissing)
            return result(kError);
        // A missing local copy takes the same path as a negative state from Steam: the line is
        // written, and the negative number itself is the result.
        const int state = local() ? steam_.achievementState(ach) : -1;
        if (state < 0)
            failed("getAchievement", ach);
        return result(intToNumber(state));
    }
    case StepKind::clearAchievement:
        if (!services_ || inputMissing)
            return result(0);
        // The status is lost even if the clear is then refused, for instance for an unknown name;
        // only a missing service or name leaves it alone.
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
        // The signs are tested before the casts, since -1 would otherwise reach Steam as
        // 4294967295.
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
        // No buffer, no service and a bad index all end the same way, with the output untouched
        // and no line.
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
        // The output has three ends: untouched with 0 here, the text with kTrue for a known
        // achievement, or an empty text with 0 and a failure line.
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
        // Both requests follow the same steps, so these references pick the pair of fields to work
        // on. Status and pending call must come from the same kind, or an answer would settle the
        // wrong one.
        int32_t& status = percentages ? percentagesStatus_ : playersStatus_;
        uint64_t& pending = percentages ? pendingPercentages_ : pendingPlayers_;
        status = -1;
        if (!steam_.started())
            return result(0); // an earlier request stays in flight
        // A newer request replaces the pending call, so the answer to the older one no longer
        // matches in deliverStats and is ignored.
        pending = percentages ? steam_.requestPercentages() : steam_.requestPlayers();
        status = pending != 0 ? 0 : -1;
        return result(truth(pending != 0));
    }
    case StepKind::getGlobalAchievementsStatus:
        return result(percentagesStatus());
    case StepKind::getAchievementPercent: {
        if (!services_ || inputMissing)
            return result(kError);
        // Needs one successful answer at some time and a running Steam now. The status is not
        // consulted, so a later failed request does not take the percentages away.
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
        return Outcome();
    }
}

// Takes in one answer. Stats and store answers are matched by game, since their requests give no
// call number; percentages and players are matched by the pending call.
void PluginModel::deliverStats(const Answer& a) {
    // Widened through int64_t, so the sign is carried along: 1000 stays 1000, while an appId_ of
    // -1 would become 18446744073709551615.
    const uint64_t ownGame = static_cast<uint64_t>(static_cast<int64_t>(appId_));
    switch (a.kind) {
    case kStatsAnswer:
        if (a.gameId != ownGame)
            return;
        // Only a result of 1 is success. The failure branch need not clear statsReady_, as
        // requestStats did so when it asked.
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
        // Any stored answer for this game settles the status, whichever store it belongs to.
        storeStatus_ = a.result == 1 ? 1 : -1;
        if (a.result != 1)
            line(formatLine("StatsStored - failed, %d\n", a.result));
        return;
    case kPercentagesAnswer:
        if (a.call != pendingPercentages_)
            return;
        // Cleared before the outcome is looked at, so a failed answer ends the request too.
        pendingPercentages_ = 0;
        percentagesStatus_ = a.ioFailure || a.result != 1 ? -1 : 1;
        // Once true it stays true here: a success followed by a failure gives status -1 with
        // percentagesReceived_ still set.
        percentagesReceived_ = percentagesReceived_ || percentagesStatus_ == 1;
        return;
    case kPlayersAnswer:
        if (a.call != pendingPlayers_)
            return;
        pendingPlayers_ = 0;
        playersStatus_ = a.ioFailure || !a.success ? -1 : 1;
        // The count changes only on success; after a failed answer getNumberOfPlayers still gives
        // the last good count, and the status alone shows the failure.
        if (playersStatus_ == 1)
            players_ = a.players;
        return;
    default:
        return;
    }
}

} // namespace model
