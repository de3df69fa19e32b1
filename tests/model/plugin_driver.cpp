#include "tests/model/plugin_driver.h"

#include <memory>

#include "rehearsal/loader/debug_capture.h"
#include "rehearsal/standin/steamsim.h"
#include "tavrix/apps/apps.h"
#include "tavrix/exports/exports.h"
#include "tavrix/exports/services.h"
#include "tavrix/leaderboard/leaderboard.h"
#include "tavrix/stats/achievements.h"
#include "tavrix/steam/steam_api.h"
#include "tavrix/steam/steam_start.h"
#include "tests/model/step_values.h"
#include "tests/model/world_data.h"
#include "tests/support/linked_exports.h"
#include "tests/support/plugin_reset.h"

namespace model {

namespace {

Outcome result(int32_t value) {
    Outcome o;
    o.hasResult = true;
    o.result = value;
    return o;
}

// Two shapes leave something out, the whole record or only its buffer; any other value gets a real
// buffer.
OutputRecord::Kind recordKind(int shape) {
    if (shape == kOutNullRecord)
        return OutputRecord::kNone;
    return shape == kOutNullBuffer ? OutputRecord::kNoBuffer : OutputRecord::kBuffer;
}

} // namespace

// The order of the tests matters: text() is read only after the guards and the NUL have been
// checked. When either check fails, the Outcome still carries the result, but no write is noted
// and the reason goes to problem.
Outcome observe(const OutputRecord& record, int32_t value, std::string* problem) {
    Outcome o = result(value);
    if (record.untouched()) {
        o.write = kUntouched;
    } else if (!record.guardsIntact()) {
        *problem = "the output record was changed outside its buffer";
    } else if (!record.terminated()) {
        *problem = "the output buffer holds no NUL within its capacity";
    } else {
        o.write = kWritten;
        o.text = record.text();
    }
    return o;
}

// Steam is stopped first, as the plugin stops it: a steam_api of Valve's, which keeps its own
// state across sequences, then starts afresh like the stand-in's, and so does the plugin's own
// generation where the library has no context counter.
void PluginDriver::reset() {
    stopSteam();
    resetPluginServices();
    debug_capture::install();
    configureStandIn();
    // Discards lines captured during the set-up above, so that a sequence sees only its own.
    debug_capture::take();
    appId_ = kDefaultAppId;
}

std::vector<std::string> PluginDriver::takeDebugLines() {
    return debug_capture::take();
}

// An export step: the export called through its row with the step's arguments, its output
// record observed and its input record checked.
Outcome PluginDriver::run(const Step& s, uint32_t capacity, uint32_t secondCapacity,
                          std::string* problem) {
    if (const ScriptExport* e = exportOf(s.kind)) {
        // args holds plain pointers, so these owners must outlive both the call and the checks
        // after it. There is room for two text inputs, matching the two texts a step carries.
        std::unique_ptr<InputRecord> inputs[2];
        std::unique_ptr<OutputRecord> output;
        std::unique_ptr<OutputRecord> second;
        ExportArgument args[script_export::kMaxArguments] = {};
        // Values are matched by kind, not by position: for TextIn, NumberIn, TextIn, NumberIn,
        // args[1] takes numbers[0] and args[3] takes numbers[1].
        int numbers = 0;
        int texts = 0;
        for (int i = 0; i < e->arguments.count; ++i) {
            switch (e->arguments.kinds[i]) {
            case script_export::Argument::NumberIn:
                args[i].number = s.numbers[numbers++];
                break;
            case script_export::Argument::TextIn:
                inputs[texts].reset(new InputRecord(
                    textAt(textsReadBy(s.kind, texts).texts, texts == 0 ? s.text : s.secondText),
                    texts == 0 ? s.inputShape : s.secondInputShape));
                args[i].string = inputs[texts]->get();
                ++texts;
                break;
            case script_export::Argument::TextOut:
                if (output == nullptr) {
                    output.reset(new OutputRecord(recordKind(s.outputShape), capacity));
                    args[i].string = output->get();
                } else {
                    second.reset(new OutputRecord(recordKind(s.secondOutputShape), secondCapacity));
                    args[i].string = second->get();
                }
                break;
            }
        }
        const int32_t value = callLinked(*e, args);
        // Slots the export doesn't use stay null and are skipped. problem holds one message, so a
        // later failure in observe() replaces this one.
        for (const std::unique_ptr<InputRecord>& input : inputs)
            if (input != nullptr && !input->intact())
                *problem = "the input record was changed";
        if (output == nullptr)
            return result(value);
        Outcome o = observe(*output, value, problem);
        if (second != nullptr) {
            // Both records belong to one call, so only the write and text are copied; o already
            // has the result.
            const Outcome s2 = observe(*second, value, problem);
            o.secondWrite = s2.write;
            o.secondText = s2.text;
        }
        return o;
    }
    switch (s.kind) {
    case StepKind::setFault:
        steamsim_set_fault(s.request, s.fault);
        break;
    case StepKind::setDelay:
        steamsim_set_delay(s.request, s.frames);
        break;
    case StepKind::setAvailable:
        steamsim_set_available(s.on);
        break;
    case StepKind::setLoggedOn:
        steamsim_set_logged_on(s.on);
        break;
    case StepKind::setStatsResult:
        steamsim_set_stats_result(s.result);
        break;
    case StepKind::setStoreResult:
        steamsim_set_store_result(s.on, s.result);
        break;
    case StepKind::queueStats: {
        UserStatsReceived_t p = {};
        p.gameID = gameIdFor(s.game, appId_);
        p.result = s.result;
        p.steamIDUser = kPlayerId;
        steamsim_queue_callback(UserStatsReceived_t::k_iCallback, &p, sizeof(p));
        break;
    }
    case StepKind::setPlayerName:
        steamsim_set_player(textAt(kPlayerNames, s.playerName).c_str(), kPlayerId);
        break;
    case StepKind::setAppId:
        appId_ = static_cast<uint32_t>(s.appId);
        steamsim_set_app_id(appId_);
        break;
    case StepKind::setPlayers:
        steamsim_set_players(s.players);
        break;
    case StepKind::setOverlay:
        steamsim_set_overlay(s.on, kOverlayStayFrames);
        break;
    case StepKind::playerOpensOverlay:
        steamsim_player_opens_overlay(0, s.frames);
        break;
    case StepKind::queueOverlay: {
        // The bytes after the first are zero. The size chosen below must not exceed 12, or the
        // queue would be given more bytes than the array has.
        const uint8_t payload[12] = {static_cast<uint8_t>(s.on)};
        steamsim_queue_callback(331, payload, kOverlayPayloadSizes[s.payloadSize]);
        break;
    }
    case StepKind::setCloudAccount:
        // Passes the app's current setting back in, so that only the account's switch changes.
        steamsim_set_cloud_enabled(s.on, steamsim_cloud_app_enabled());
        break;
    default:
        break;
    }
    return Outcome();
}

} // namespace model
