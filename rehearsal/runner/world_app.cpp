// The app: its ID, license, build, branch, folder, owner, launch parameters, languages and DLC;
// no more DLC, parameters or texts than the stand-in keeps.
#include "rehearsal/runner/world_words.h"

#include <string.h>

#include "rehearsal/standin/steamsim.h"
#include "rehearsal/standin/world/apps.h" // the sizes of the stand-in's app tables

namespace world_line {

namespace {

// The stand-in keeps a copy of every text of the app a world line gives it.
bool keepAppTexts(WorldContext& context, size_t bytes, std::string& error) {
    context.appTextBytes += bytes;
    if (context.appTextBytes <= kSimAppTextBytes)
        return true;
    error = "the app's texts take more than " + std::to_string(kSimAppTextBytes / 1024) +
            " KiB (the stand-in keeps that much of DLC names, languages, branch, folder and "
            "launch parameters)";
    return false;
}

// Optional words in any order, each turning one flag from its default, and "bought T".
bool readFlags(Reader& r, const char* const* words, int count, const char* wanted,
               WorldLine& line) {
    bool defaults[5];
    memcpy(defaults, line.flags, sizeof(defaults));
    while (!r.atEnd()) {
        if (r.peekWord("bought")) {
            if (!r.expectWord("bought") ||
                !r.whole(line.bought, 0, UINT32_MAX, "a purchase time (seconds since 1970)"))
                return false;
            continue;
        }
        int i = 0;
        while (i < count && !r.peekWord(words[i]))
            ++i;
        if (i == count)
            return r.fail(wanted);
        line.flags[i] = !defaults[i];
        r.expectWord(words[i]);
    }
    return true;
}

const char* textOrNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

// app N
bool readApp(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    return r.whole(line.number, 0, UINT32_MAX, "an app ID") && r.end();
}

// license [unowned] [low-violence] [cybercafe] [vac-banned] [free-weekend] [bought T]
bool readLicense(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    static const char* const kWords[] = {"unowned", "low-violence", "cybercafe", "vac-banned",
                                         "free-weekend"};
    line.flags[0] = true;
    return readFlags(r, kWords, 5,
                     "\"unowned\", \"low-violence\", \"cybercafe\", \"vac-banned\", "
                     "\"free-weekend\" or \"bought T\"",
                     line);
}

// dlc ID "Name" [owned] [installed] [unavailable] [buys-in-store] [bought T]
bool readDlc(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    static const char* const kWords[] = {"owned", "installed", "unavailable", "buys-in-store"};
    line.flags[2] = true;
    if (!r.whole(line.number, 1, UINT32_MAX, "the DLC's app ID") ||
        !r.text(line.name, "the DLC's name in quotes") ||
        !readFlags(r, kWords, 4,
                   "\"owned\", \"installed\", \"unavailable\", \"buys-in-store\" or "
                   "\"bought T\"",
                   line))
        return false;
    context.dlc.insert(static_cast<uint32_t>(line.number));
    if (context.dlc.size() > kSimMaxDlc) {
        error = "too many DLC (the stand-in holds " + std::to_string(kSimMaxDlc) + ")";
        return false;
    }
    return keepAppTexts(context, line.name.size() + 1, error);
}

// language "german" [available "english,german"] [ui "french"]
bool readLanguage(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    if (!r.text(line.name, "the game's language in quotes"))
        return false;
    while (!r.atEnd()) {
        if (r.peekWord("available")) {
            if (!r.expectWord("available") ||
                !r.text(line.value, "the available languages in quotes"))
                return false;
        } else if (r.peekWord("ui")) {
            if (!r.expectWord("ui") || !r.text(line.uiLanguage, "Steam's language in quotes"))
                return false;
        } else {
            return r.fail("\"available\" or \"ui\"");
        }
    }
    return keepAppTexts(context, line.name.size() + line.value.size() + line.uiLanguage.size() + 3,
                        error);
}

// beta "branch" | folder "path": one text of the app
bool readAppText(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    return r.text(line.name, "a text in quotes") && r.end() &&
           keepAppTexts(context, line.name.size() + 1, error);
}

// launch "key" "value"
bool readLaunch(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    if (!r.text(line.name, "the parameter's key in quotes") ||
        !r.text(line.value, "its value in quotes") || !r.end())
        return false;
    context.launchKeys.insert(line.name);
    if (context.launchKeys.size() > kSimMaxLaunchParams) {
        error = "too many launch parameters (the stand-in holds " +
                std::to_string(kSimMaxLaunchParams) + ")";
        return false;
    }
    return keepAppTexts(context, line.name.size() + line.value.size() + 2, error);
}

// build N
bool readBuild(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    return r.whole(line.number, INT32_MIN, INT32_MAX, "a build ID") && r.end();
}

// owner ID: the copy is family-shared from that account
bool readOwner(Reader& r, WorldContext&, WorldLine& line, std::string&) {
    return r.steamId(line.id) && r.end();
}

void applyApp(const WorldLine& l) {
    steamsim_set_app_id(static_cast<uint32_t>(l.number));
}

void applyLicense(const WorldLine& l) {
    steamsim_set_license(l.flags[0], l.flags[1], l.flags[2], l.flags[3], l.flags[4]);
    if (l.bought >= 0)
        steamsim_set_purchase_time(static_cast<uint32_t>(l.bought));
}

void applyBuild(const WorldLine& l) {
    steamsim_set_build_id(numberOf(l));
}

void applyBeta(const WorldLine& l) {
    steamsim_set_beta(l.name.c_str());
}

void applyFolder(const WorldLine& l) {
    steamsim_set_install_dir(l.name.c_str());
}

void applyOwner(const WorldLine& l) {
    steamsim_set_app_owner(l.id);
}

void applyLaunch(const WorldLine& l) {
    steamsim_set_launch_param(l.name.c_str(), l.value.c_str());
}

void applyLanguage(const WorldLine& l) {
    steamsim_set_languages(l.name.c_str(), textOrNull(l.value), textOrNull(l.uiLanguage));
}

void applyDlc(const WorldLine& l) {
    const uint32_t bought = l.bought >= 0 ? static_cast<uint32_t>(l.bought) : 0;
    steamsim_add_dlc(static_cast<uint32_t>(l.number), l.name.c_str(), l.flags[0], l.flags[1],
                     l.flags[2], bought);
    if (l.flags[3])
        steamsim_buy_dlc_in_store(static_cast<uint32_t>(l.number), bought);
}

} // namespace world_line
