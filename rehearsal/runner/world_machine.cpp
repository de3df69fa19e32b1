// The overlay and the machine: what the overlay does when opened, and what Steam tells of the
// machine, each line changing one part of it and applying the whole.
#include "rehearsal/runner/world_words.h"

#include "rehearsal/standin/steamsim.h"

namespace world_line {

namespace {

// steam-deck | vr | big-picture: Steam runs so from now on.
template <bool WorldMachine::*Flag>
bool readMachineFlag(Reader& r, WorldContext& context, WorldLine& line, std::string&) {
    context.machine.*Flag = true;
    line.machine = context.machine;
    return r.end();
}

// server-time N (seconds since 1970, UTC) | uptime N (seconds since the game became active)
template <uint32_t WorldMachine::*Seconds>
bool readSeconds(Reader& r, WorldContext& context, WorldLine& line, std::string&) {
    int64_t seconds = 0;
    if (!r.whole(seconds, 0, UINT32_MAX, "a number of seconds") || !r.end())
        return false;
    context.machine.*Seconds = static_cast<uint32_t>(seconds);
    line.machine = context.machine;
    return true;
}

} // namespace

// overlay on | overlay off | overlay stays N frames | overlay opened for N frames: the player
// presses the overlay key, the overlay opens at the next frame and closes N frames later.
bool readOverlay(Reader& r, WorldContext& context, WorldLine& line, std::string&) {
    int64_t n = 0;
    line.frames = context.overlayStay;
    if (r.peekWord("stays")) {
        if (!r.expectWord("stays") || !frames(r, n, 1) || !r.end())
            return false;
        context.overlayStay = static_cast<int>(n);
        line.flag = context.overlayOn;
        line.frames = context.overlayStay;
        return true;
    }
    if (r.peekWord("opened")) {
        line.number = 1;
        if (!r.expectWord("opened") || !r.expectWord("for") || !frames(r, n, 1) || !r.end())
            return false;
        line.frames = static_cast<int>(n);
        return true;
    }
    if (!r.peekWord("on") && !r.peekWord("off"))
        return r.fail("\"on\", \"off\", \"opened for N frames\" or \"stays N frames\"");
    if (!onOff(r, "on", "off", line.flag))
        return false;
    context.overlayOn = line.flag;
    return true;
}

bool readSteamDeck(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    return readMachineFlag<&WorldMachine::steamDeck>(r, context, line, error);
}

bool readVR(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    return readMachineFlag<&WorldMachine::runningInVR>(r, context, line, error);
}

bool readBigPicture(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    return readMachineFlag<&WorldMachine::bigPicture>(r, context, line, error);
}

// battery N (0 to 100 percent) | battery mains
bool readBattery(Reader& r, WorldContext& context, WorldLine& line, std::string&) {
    int64_t percent = 255;
    if (r.peekWord("mains"))
        r.expectWord("mains");
    else if (!r.whole(percent, 0, 100, "a percent from 0 to 100, or \"mains\""))
        return false;
    context.machine.battery = static_cast<int>(percent);
    line.machine = context.machine;
    return r.end();
}

// country "SE": the two-letter code of the player's IP address
bool readCountry(Reader& r, WorldContext&, WorldLine& line, std::string& error) {
    if (!r.text(line.name, "the country code in quotes") || !r.end())
        return false;
    if (line.name.size() > 3) {
        error = "a country code of " + std::to_string(line.name.size()) +
                " bytes: Steam's codes have two letters";
        return false;
    }
    return true;
}

bool readServerTime(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    return readSeconds<&WorldMachine::serverTime>(r, context, line, error);
}

bool readUptime(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    return readSeconds<&WorldMachine::secondsActive>(r, context, line, error);
}

void applyMachine(const WorldLine& l) {
    steamsim_set_machine(l.machine.steamDeck ? 1 : 0, l.machine.runningInVR ? 1 : 0,
                         l.machine.bigPicture ? 1 : 0, l.machine.battery);
    steamsim_set_times(l.machine.serverTime, l.machine.secondsActive);
}

void applyOverlay(const WorldLine& l) {
    if (l.number == 1)
        steamsim_player_opens_overlay(0, l.frames);
    else
        steamsim_set_overlay(l.flag ? 1 : 0, l.frames);
}

void applyCountry(const WorldLine& l) {
    steamsim_set_country(l.name.c_str());
}

} // namespace world_line
