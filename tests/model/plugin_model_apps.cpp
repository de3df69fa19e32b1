// The model of the app, its DLC and the languages: what the exports report of what Steam answers,
// written from the exports' documented rules.
#include <string>

#include "tests/model/outcomes.h"
#include "tests/model/plugin_model.h"
#include "tests/model/step_values.h"
#include "tests/model/world_data.h"

namespace model {

namespace {

// Used as the upper limit of a parsed id: 4294967295 is accepted, 4294967296 is refused.
const uint32_t kEveryApp = 0xFFFFFFFFu;
const size_t kKeptInstalls = 16;

// A plain decimal number of at most 32 bits: digits only, at least one.
bool appIdOf(const std::string& text, uint32_t& app) {
    if (text.empty())
        return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
        // Checking after each digit keeps value within 32 bits before the next multiplication, so
        // a text of any length cannot overflow the 64-bit value. Leading zeros pass: "007" gives
        // 7.
        if (value > kEveryApp)
            return false;
    }
    // Written only on success; a refused text leaves the caller's app as it was.
    app = static_cast<uint32_t>(value);
    return true;
}

// A text Steam gives: 1 and the text, or 0 and "" when it gives none.
Outcome textAnswer(const std::string& text, uint32_t capacity) {
    return written(truth(!text.empty()), text, capacity);
}

} // namespace

void PluginModel::deliverInstall(uint32_t app) {
    // A full list gives up its oldest entry, with a debug line, before the new one is added: a
    // 17th install drops the first.
    if (installs_.size() == kKeptInstalls) {
        line("DlcInstalled - dropped " + decimal(installs_.front()) + "\n");
        installs_.erase(installs_.begin());
    }
    installs_.push_back(app);
}

// What the step's record (0 the first, 1 the second) would hold with room enough.
std::string PluginModel::appsText(const Step& s, int record) const {
    const bool steam = services_ && steam_.started();
    uint32_t app = 0;
    // The kind comparison relies on the order of StepKind: getEarliestPurchaseUnixTime and
    // getAppInstallDir need named, so they must not be declared before getAppID. The checks run
    // left to right, and only the last one sets app.
    const bool named =
        exportOf(s.kind) != nullptr && exportOf(s.kind)->takes(script_export::Argument::TextIn) &&
        s.kind >= StepKind::getAppID && appIdOf(textAt(textsReadBy(s.kind).texts, s.text), app);
    switch (s.kind) {
    case StepKind::getAppID:
        return steam && steam_.appId() != 0 ? decimal(steam_.appId()) : "";
    case StepKind::getAppOwner:
        return steam ? decimal(steam_.appOwner()) : "";
    case StepKind::getAppBuildId:
        return steam ? std::to_string(kWorldApp.build) : "";
    case StepKind::getCurrentBetaName:
        return steam ? kWorldApp.beta : "";
    case StepKind::getEarliestPurchaseUnixTime:
        return steam && named && steam_.earliestPurchase(app) != 0
                   ? decimal(steam_.earliestPurchase(app))
                   : "";
    case StepKind::getAppInstallDir:
        return steam && named ? steam_.installDir(app) : "";
    case StepKind::getLaunchQueryParam:
        return steam ? steam_.launchParam(textAt(kLaunchKeys, s.text)) : "";
    case StepKind::getDLCData: {
        // The raw index is floored, so 1536 reads entry 1 and a raw -1 becomes -1, which is
        // refused.
        const int32_t i = numberToInt(s.numbers[0]);
        if (!steam || i < 0 || i >= steam_.dlcCount())
            return "";
        const ModelDlc& d = steam_.dlcAt(i);
        return record == 0 ? decimal(d.appId) : d.name;
    }
    case StepKind::takeInstalledDLC:
        // Reads the model's own list, so Steam need not be running. The entry is only looked at
        // here; applyApps removes it.
        return installs_.empty() ? "" : decimal(installs_.front());
    case StepKind::getCurrentGameLanguage:
        return steam ? kWorldApp.gameLanguage : "";
    case StepKind::getAvailableGameLanguages:
        return steam ? kWorldApp.availableLanguages : "";
    case StepKind::getSteamUILanguage:
        return steam ? textAt(&kWorldApp.uiLanguage, 0) : "";
    default:
        return "";
    }
}

Outcome PluginModel::applyApps(const Step& s, uint32_t capacity, uint32_t secondCapacity) {
    // Dereferenced unchecked: apply comes here only after it found the step's export.
    const ScriptExport& e = *exportOf(s.kind);
    const bool steam = services_ && steam_.started();
    const bool inputMissing = e.takes(script_export::Argument::TextIn) &&
                              (s.inputShape == kInNullRecord || s.inputShape == kInNullBuffer);
    const bool outputMissing =
        e.takes(script_export::Argument::TextOut) && !outputHasBuffer(s.outputShape);
    const bool secondMissing =
        s.kind == StepKind::getDLCData && !outputHasBuffer(s.secondOutputShape);
    const int32_t none = e.noService * 1024;
    // Tested before the input is parsed or Steam is asked, so a missing record or buffer leaves no
    // debug line.
    if (!services_ || inputMissing || outputMissing || secondMissing) {
        Outcome o = e.takes(script_export::Argument::TextOut) ? untouched(none) : result(none);
        // One missing record is enough for getDLCData to write neither.
        if (s.kind == StepKind::getDLCData)
            o.secondWrite = kUntouched;
        return o;
    }
    const std::string input =
        e.takes(script_export::Argument::TextIn) ? textAt(textsReadBy(s.kind).texts, s.text) : "";
    uint32_t app = 0;
    const bool takesApp =
        e.takes(script_export::Argument::TextIn) && s.kind != StepKind::getLaunchQueryParam;
    // A malformed id such as "12a" is refused whether or not Steam runs: a debug line, the
    // no-service result and an untouched record.
    if (takesApp && !appIdOf(input, app)) {
        failed(e.name, input);
        return e.takes(script_export::Argument::TextOut) ? untouched(none) : result(none);
    }
    // Read before the switch because takeInstalledDLC erases the front entry; read afterwards, it
    // would give the next install's id or none.
    const std::string text = appsText(s, 0);
    switch (s.kind) {
    case StepKind::isSubscribed:
    case StepKind::isLowViolence:
    case StepKind::isCybercafe:
    case StepKind::isVACBanned:
    case StepKind::isSubscribedFromFreeWeekend:
        // The license is chosen by distance from isSubscribed, which itself passes 0, so the order
        // of these five kinds in StepKind must match the numbering license expects.
        return result(truth(steam && steam_.license(static_cast<int>(s.kind) -
                                                    static_cast<int>(StepKind::isSubscribed))));
    case StepKind::isSubscribedApp:
    case StepKind::isDlcInstalled:
        // Without Steam the answer is an error with a debug line, not a plain false.
        if (!steam) {
            failed(e.name, input);
            return result(kError);
        }
        return result(truth(s.kind == StepKind::isSubscribedApp ? steam_.subscribedApp(app)
                                                                : steam_.dlcInstalled(app)));
    case StepKind::getEarliestPurchaseUnixTime:
    case StepKind::getAppInstallDir:
    case StepKind::getLaunchQueryParam:
        // A well-formed request that finds nothing logs a line and still goes on to write the
        // empty text, unlike a malformed id, which leaves the record alone.
        if (text.empty())
            failed(e.name, input);
        return textAnswer(text, capacity);
    case StepKind::getDLCCount:
        return result(steam ? intToNumber(steam_.dlcCount()) : 0);
    case StepKind::getDLCData: {
        const int32_t i = numberToInt(s.numbers[0]);
        const bool known = steam && i >= 0 && i < steam_.dlcCount();
        // An unknown index logs its floored value, so a raw 10240 shows as 10. The result is
        // kError, and both records get empty text instead of being left untouched.
        if (!known)
            failed("getDLCData", std::to_string(i));
        Outcome o = written(known ? truth(steam_.dlcAt(i).available) : kError, text, capacity);
        // The 0 is a filler: only the write kind and text of this outcome are kept, and the
        // export's result comes from the first.
        const Outcome second = written(0, appsText(s, 1), secondCapacity);
        o.secondWrite = second.write;
        o.secondText = second.text;
        return o;
    }
    case StepKind::installDLC:
    case StepKind::uninstallDLC:
        if (!steam) {
            failed(e.name, input);
            return result(0);
        }
        if (s.kind == StepKind::installDLC)
            steam_.installDlc(app);
        else
            steam_.uninstallDlc(app);
        // Says only that the request was passed to Steam; nothing the call reports is looked at.
        return result(kTrue);
    case StepKind::takeInstalledDLC: {
        if (installs_.empty())
            return untouched(0);
        // Removed whatever the capacity, so an id that does not fit its record cannot be taken
        // again.
        installs_.erase(installs_.begin());
        return written(kTrue, text, capacity);
    }
    default: // the readers of one text: getAppID, getAppOwner, getAppBuildId, the beta and
             // language readers
        return textAnswer(text, capacity);
    }
}

} // namespace model
