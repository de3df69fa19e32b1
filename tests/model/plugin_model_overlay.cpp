// The model of the overlay, rich presence and friends, and what Steam tells of the session and
// the machine: an export whose request Steam refuses, or whose ID is not a plain decimal number,
// gives 0 and the failure line naming its argument.
#include <string>

#include "tests/model/outcomes.h"
#include "tests/model/plugin_model.h"
#include "tests/model/step_values.h"
#include "tests/model/world_data.h"

namespace model {

namespace {

// Digits only, at least one, of a value no greater than max.
bool plainDecimal(const std::string& text, uint64_t max, uint64_t& value) {
    // Refusing everything but digits here, signs and spaces included, also keeps c - '0' within 0
    // to 9 in the loop below.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    uint64_t v = 0;
    for (char c : text) {
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tested before the multiplication, so v can neither pass max nor wrap. With max
        // 4294967295 and v 429496729, a digit 5 gives a bound of 429496729 and is taken; a digit 6
        // gives 429496728 and is refused. The subtraction needs a max of at least 9.
        if (v > (max - digit) / 10)
            return false;
        v = v * 10 + digit;
    }
    // Written on success only; a refused text leaves the caller's value as it was.
    value = v;
    return true;
}

} // namespace

// Answers one overlay step. The missing service is dealt with first, from the export table, so the
// cases below need only tell a running Steam from a stopped one.
Outcome PluginModel::applyOverlay(const Step& s, uint32_t capacity) {
    const bool firstMissing = s.inputShape == kInNullRecord || s.inputShape == kInNullBuffer;
    const bool secondMissing =
        s.secondInputShape == kInNullRecord || s.secondInputShape == kInNullBuffer;
    const bool outputMissing = !outputHasBuffer(s.outputShape);
    const ScriptExport& e = *exportOf(s.kind);
    const std::string first = e.takes(script_export::Argument::TextIn)
                                  ? textAt(textsReadBy(s.kind, 0).texts, s.text)
                                  : "";
    // Kept apart from services_, which shutdownSteam leaves set: after a shutdown the service is
    // there while on is false, and the cases then give their own stopped results.
    const bool on = steam_.started();
    if (!services_)
        return result(e.noService == script_export::kNothing ? 0 : intToNumber(e.noService));
    // A result of 1, or 0 and the failure line naming the argument.
    auto reported = [&](bool done, const char* what, const std::string& argument) {
        // The line is written before the result is built, and only on failure; a step that
        // succeeds adds no line.
        if (!done)
            failed(what, argument);
        return result(truth(done));
    };
    uint64_t id = 0;
    switch (s.kind) {
    case StepKind::isOverlayEnabled:
        return result(truth(on && steam_.overlayEnabled()));
    case StepKind::isOverlayActive:
        // Read from the model's own flag without asking Steam; shutdownSteam clears it, so it
        // reads 0 afterwards.
        return result(truth(overlayActive_));
    case StepKind::activateGameOverlay:
    case StepKind::activateGameOverlayToWebPage:
        // The result is 0 whether or not the overlay opens, and a missing text or a stopped Steam
        // adds no line.
        if (!firstMissing && on)
            steam_.gameOpensOverlay();
        return result(0);
    case StepKind::activateGameOverlayToStore: {
        if (firstMissing)
            return result(0);
        // A missing text gave 0 silently above, but a malformed one is reported. The ID must fit
        // in 32 bits, so "4294967296" fails here.
        if (!plainDecimal(first, UINT32_MAX, id))
            return reported(false, "activateGameOverlayToStore", first);
        const int32_t flag = numberToInt(s.numbers[0]);
        // Only flags 0 to 2 are sent. A flag of 3 fails like a stopped Steam does, and the line
        // still names the ID text, not the flag.
        const bool sent = on && flag >= 0 && flag <= 2;
        if (sent)
            steam_.gameOpensOverlay();
        return reported(sent, "activateGameOverlayToStore", first);
    }
    case StepKind::activateGameOverlayToUser: {
        if (firstMissing || secondMissing)
            return result(0);
        // The ID is the second text here; the first only has to be present, and its content is not
        // checked.
        const std::string text = textAt(textsReadBy(s.kind, 1).texts, s.secondText);
        if (!plainDecimal(text, UINT64_MAX, id))
            return reported(false, "activateGameOverlayToUser", text);
        if (on)
            steam_.gameOpensOverlay();
        return reported(on, "activateGameOverlayToUser", text);
    }
    case StepKind::setOverlayNotificationPosition: {
        const int32_t corner = numberToInt(s.numbers[0]);
        // Corners 0 to 3 are accepted, and the failure line quotes the number after its
        // conversion.
        return reported(on && corner >= 0 && corner <= 3, "setOverlayNotificationPosition",
                        std::to_string(corner));
    }
    case StepKind::setOverlayNotificationInset:
        return result(0);
    case StepKind::setRichPresence: {
        if (firstMissing || secondMissing)
            return result(0);
        const std::string value = textAt(textsReadBy(s.kind, 1).texts, s.secondText);
        // Steam is asked only while it runs. The failure line names the first text, never the
        // value.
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
        // on is tested before the friend count is asked. An index equal to the count is already
        // out of range: with 3 friends, 0 to 2 are valid.
        if (outputMissing || !on || i < 0 || i >= steam_.friendCount())
            return untouched(kError);
        const uint64_t user = steam_.friendAt(i);
        return written(kTrue,
                       s.kind == StepKind::getFriendSteamID ? decimal(user)
                                                            : steam_.friendPersonaName(user),
                       capacity);
    }
    case StepKind::getSecondsSinceAppActive:
        // Capped before the cast, so the value fits a signed 32-bit integer: 3000000 seconds would
        // read as 2097151.
        return result(on ? intToNumber(static_cast<int32_t>(
                               kWorldSecondsActive < 2097151u ? kWorldSecondsActive : 2097151u))
                         : 0);
    case StepKind::getServerRealTime:
        if (outputMissing)
            return untouched(0);
        // A stopped Steam still writes an empty text with result 0; only a missing buffer leaves
        // the output untouched.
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
    default:
        return Outcome();
    }
}

// The full text that applyOverlay would write for the same step, before any capacity is applied.
// The guards must match those in applyOverlay, or the two would disagree on when there is a text.
std::string PluginModel::overlayText(const Step& step) const {
    // There is no early return for a missing service here, so it is folded into on.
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
    return "";
}

} // namespace model
