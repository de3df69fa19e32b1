// The model's conversions and its one dispatch: a step goes to the behaviour of its export's
// service (the export list's service column) or, for a stand-in event, to the Steam model; an
// answer goes to the service that asked for it.
#include "tests/model/plugin_model.h"

#include <math.h>
#include <string.h>

#include "tests/model/outcomes.h"
#include "tests/model/step_values.h"

namespace model {

// C++ division truncates toward zero, so a negative raw with a remainder is lowered by one to
// reach the floor: -1 divides to 0 and becomes -1, while -1024 divides evenly and stays -1.
int32_t numberToInt(int32_t raw) {
    int64_t q = static_cast<int64_t>(raw) / 1024;
    if (raw < 0 && raw % 1024 != 0)
        --q;
    return static_cast<int32_t>(q);
}

// Multiplying as unsigned makes overflow wrap, where signed overflow would be undefined. 2097151
// still fits, as 2147482624, but 2097152 comes out as the most negative number.
int32_t intToNumber(int32_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value) * 1024u);
}

int32_t floatToNumber(float value) {
    // NaN must be caught first: it fails both range comparisons below and would reach the cast,
    // whose result is then undefined.
    if (isnan(value))
        return 0;
    // The product is exact in a double, so floor sees the true value: -0.0001 scales to about -0.1
    // and gives -1, not 0.
    const double scaled = floor(static_cast<double>(value) * 1024.0);
    // Both ends are clamped before the cast because converting an out-of-range double is
    // undefined; the infinities end here too.
    if (scaled <= INT32_MIN)
        return INT32_MIN;
    if (scaled >= INT32_MAX)
        return INT32_MAX;
    return static_cast<int32_t>(scaled);
}

float numberToFloat(int32_t raw) {
    return static_cast<float>(static_cast<double>(raw) / 1024.0);
}

// The swap empties debug_, so a line is handed out once.
std::vector<std::string> PluginModel::takeDebugLines() {
    std::vector<std::string> out;
    out.swap(debug_);
    return out;
}

void PluginModel::failed(const char* what, const std::string& name) {
    // The 10 is " failed: " (9 characters) plus the newline, so "getDLCData" leaves 236 for the
    // name. The subtraction is unsigned: what must not exceed 246 characters, or it wraps to a
    // huge room.
    const size_t room = 256 - strlen(what) - 10;
    line(std::string(what) + " failed: " + fitText(name, static_cast<uint32_t>(room)) + "\n");
}

Outcome PluginModel::apply(const Step& s, uint32_t capacity, uint32_t secondCapacity) {
    const ScriptExport* e = exportOf(s.kind);
    if (e == nullptr) {
        applyEvent(s);
        return Outcome();
    }
    switch (e->service) {
    case script_export::Service::Lifecycle:
        return applyLifecycle(s, capacity);
    case script_export::Service::Stats:
        return applyStats(s, capacity);
    case script_export::Service::Leaderboard:
        return applyLeaderboard(s, capacity);
    case script_export::Service::Apps:
        return applyApps(s, capacity, secondCapacity);
    case script_export::Service::Overlay:
        return applyOverlay(s, capacity);
    case script_export::Service::Cloud:
        return applyCloud(s, capacity, secondCapacity);
    }
    return Outcome();
}

// Runs nothing, so it must be asked before apply: a step such as takeInstalledDLC removes the text
// it reports.
std::string PluginModel::textFor(const Step& step) const {
    const ScriptExport* e = exportOf(step.kind);
    if (e == nullptr)
        return "";
    switch (e->service) {
    case script_export::Service::Lifecycle:
        return lifecycleText(step);
    case script_export::Service::Stats:
        return statsText(step);
    case script_export::Service::Leaderboard:
        return boardText(step);
    case script_export::Service::Apps:
        return appsText(step, 0);
    case script_export::Service::Overlay:
        return overlayText(step);
    case script_export::Service::Cloud:
        return cloudText(step, 0);
    }
    return "";
}

std::string PluginModel::secondTextFor(const Step& step) const {
    const ScriptExport* e = exportOf(step.kind);
    if (e == nullptr)
        return "";
    // Meaningful only for steps that write two records; in the Apps service only getDLCData looks
    // at the record index, and other steps would repeat their first text.
    if (e->service == script_export::Service::Cloud)
        return cloudText(step, 1);
    return e->service == script_export::Service::Apps ? appsText(step, 1) : "";
}

// Nothing registered and nothing armed without the services: their answers pass unseen.
void PluginModel::deliver(const Answer& a) {
    if (!services_)
        return;
    switch (a.kind) {
    case kFindAnswer:
    case kUploadAnswer:
    case kDownloadAnswer:
        deliverBoard(a);
        return;
    case kStatsAnswer:
    case kStoredAnswer:
    case kPercentagesAnswer:
    case kPlayersAnswer:
        deliverStats(a);
        return;
    // Taken as it comes, with no pending call to match, so the newest answer wins.
    case kOverlayAnswer:
        overlayActive_ = a.active;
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

// The stand-in's events change only what Steam holds and does.
void PluginModel::applyEvent(const Step& s) {
    switch (s.kind) {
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
        // The app id is read when the step runs, so an earlier setAppId step can change which game
        // the answer is for.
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
    case StepKind::setOverlay:
        steam_.setOverlayEnabled(s.on != 0);
        break;
    case StepKind::playerOpensOverlay:
        steam_.playerOpensOverlay(s.frames);
        break;
    case StepKind::queueOverlay:
        steam_.queueOverlay(s.on != 0);
        break;
    // A kind without a case is ignored silently, so a new event needs its own case here.
    default:
        break;
    }
}

} // namespace model
