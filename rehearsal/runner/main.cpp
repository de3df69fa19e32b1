// tavrix-host: loads the plugin as the engine does, beside the Steam stand-in, and plays a
// script of export calls against the simulated Steam world the script describes.
//
// Exit status: 0 when the script ran and nothing failed, 1 when an expect (or another check)
// failed, 2 when the script cannot run: a line that cannot be read (the whole file is read
// before anything runs, so such a script runs nothing), a script that is not a regular file or
// is larger than kMaxScriptBytes, a plugin that will not load, a binding that does not answer
// 630, a command line that is not understood, or a run the stand-in cannot simulate; 3
// (kPluginCrashedStatus) when the plugin crashed inside an export, named with the line.
#include <stdio.h>

#include <new>
#include <string>
#include <vector>

#include "rehearsal/loader/debug_capture.h"
#include "rehearsal/loader/files.h"
#include "rehearsal/loader/plugin_host.h"
#include "rehearsal/loader/steam_client_redirect.h"
#include "rehearsal/loader/steamsim_binding.h"
#include "rehearsal/runner/crash_guard.h"
#include "rehearsal/runner/player.h"
#include "rehearsal/runner/script_parser.h"
#include "rehearsal/standin/steamsim.h"

namespace {

const int kShownErrors = 20;

// The usage text: on standard output when asked for (--help), else on standard error.
int usage(const char* problem) {
    if (problem != nullptr)
        fprintf(stderr, "tavrix-host: %s\n", problem);
    fputs("usage: tavrix-host [--plugin PATH] [--sdk158 | --steam-library PATH] [--trace] "
          "SCRIPT.tavrix\n"
          "  Plays SCRIPT against the plugin and the offline Steam stand-in.\n"
          "  --plugin PATH  the plugin to load (default: the one beside this program, or in\n"
          "                 its parent folder)\n"
          "  --sdk158       play the stand-in's steam_api as Valve's has been since SDK 1.58\n"
          "                 (no SteamAPI_Init), from the folder sdk158 beside this program\n"
          "  --steam-library PATH  play through this steam_api of Valve's (steam_api.dll,\n"
          "                 libsteam_api.so, steam_api64.dll) with the stand-in as the Steam\n"
          "                 client behind it\n"
          "  --trace        also show each Steam call the stand-in received\n"
          "  Exit status: 0 all expects held, 1 something failed, 2 the script cannot run,\n"
          "  3 the plugin crashed.\n",
          problem != nullptr ? stderr : stdout);
    return problem != nullptr ? 2 : 0;
}

std::string mebibytes(size_t bytes) {
    return std::to_string(bytes >> 20) + " MiB";
}

// Loads the world and the steam_api the plugin is to import, before the plugin, so that its
// import finds that one: the stand-in's own steam_api face beside this program (the newer form
// in sdk158/ beside it), or Valve's
// library at `steamLibrary` with the stand-in's Steam client face behind it. Valve's library is
// pointed at the client inside this process only.
bool loadSteam(const std::string& steamLibrary, bool newer, DynamicLibrary& steamApi,
               std::string& error) {
    const std::string here = programDirectory() + "/";
    if (steamLibrary.empty()) {
        const std::string face = here + (newer ? "sdk158/" : "") + steamLibraryFileName();
        if (!bindSteamsim(face, error)) {
            error = "cannot load the Steam stand-in " + face + ": " + error;
            return false;
        }
        return steamApi.open(face, error);
    }
    const std::string client = here + steamClientFileName();
    const std::string library = absolutePath(steamLibrary);
    if (!bindSteamsim(client, error)) {
        error = "cannot load the Steam client face " + client +
                " (the Steam client behind Valve's library, beside this program): " + error;
        return false;
    }
    if (!steamApi.open(library, error)) {
        error = "cannot load the steam library " + steamLibrary + ": " + error;
        return false;
    }
    return redirectSteamClient(steamApi.nativeHandle(), client, error);
}

int run(const std::vector<std::string>& args) {
    std::string pluginPath;
    std::string scriptPath;
    std::string steamLibrary;
    bool trace = false;
    bool newer = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--plugin") {
            if (i + 1 == args.size() || args[i + 1].empty())
                return usage("--plugin needs the path of a plugin file");
            pluginPath = args[++i];
        } else if (arg == "--steam-library") {
            if (i + 1 == args.size() || args[i + 1].empty())
                return usage("--steam-library needs the path of a steam_api library");
            steamLibrary = args[++i];
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--sdk158") {
            newer = true;
        } else if (arg == "--help" || arg == "-h") {
            return usage(nullptr);
        } else if (!arg.empty() && arg[0] == '-') {
            return usage(("unknown option " + arg).c_str());
        } else if (!scriptPath.empty()) {
            return usage("give one script");
        } else {
            scriptPath = arg;
        }
    }
    if (scriptPath.empty())
        return usage("give a script to play");

    std::string contents;
    std::string problem;
    uint64_t size = 0;
    if (!readRegularFile(scriptPath, kMaxScriptBytes, contents, size, problem)) {
        fprintf(stderr, "%s: cannot read the script: %s\n", scriptPath.c_str(), problem.c_str());
        return 2;
    }
    if (size > kMaxScriptBytes) {
        fprintf(stderr, "%s: the script is larger than %s, the most a script may hold\n",
                scriptPath.c_str(), mebibytes(kMaxScriptBytes).c_str());
        return 2;
    }
    std::vector<ScriptStep> steps;
    std::vector<ScriptError> errors;
    if (!readScript(contents, steps, errors)) {
        for (size_t i = 0; i < errors.size() && i < kShownErrors; ++i)
            fprintf(stderr, "%s:%d: %s\n", scriptPath.c_str(), errors[i].line,
                    errors[i].message.c_str());
        if (errors.size() > kShownErrors)
            fprintf(stderr, "%s: and %d more errors\n", scriptPath.c_str(),
                    static_cast<int>(errors.size()) - kShownErrors);
        fprintf(stderr, "%s: not run: the script has errors\n", scriptPath.c_str());
        return 2;
    }

    // Absolute before loading: a relative path means the current folder, never a search of
    // the system's library path or of the runner's own folder.
    const std::string shownPath = pluginPath.empty() ? PluginHost::defaultPluginPath() : pluginPath;
    debug_capture::install();
    std::string error;
    DynamicLibrary steamApi;
    if (newer && !steamLibrary.empty())
        return usage("give --sdk158 or --steam-library, not both");
    if (!loadSteam(steamLibrary, newer, steamApi, error)) {
        fprintf(stderr, "tavrix-host: %s\n", error.c_str());
        return 2;
    }
    steamsim_reset();
    installCrashGuard();
    PluginHost host;
    if (!host.load(absolutePath(shownPath), error)) {
        fprintf(stderr, "tavrix-host: cannot load the plugin %s: %s%s\n", shownPath.c_str(),
                error.c_str(),
                pluginPath.empty() && error == "no such file"
                    ? " (none beside this program or in its parent folder: give "
                      "the plugin's path with --plugin PATH)"
                    : "");
        return 2;
    }
    crashGuardAt(shownPath.c_str(), 0);
    int32_t bound = 0;
    {
        const PluginCall underWay("A6_DLLAPI");
        bound = host.bind();
    }
    if (bound != kEngineBindResult) {
        fprintf(stderr,
                "tavrix-host: %s: A6_DLLAPI returned %d, not %d: the engine would not accept "
                "this plugin\n",
                shownPath.c_str(), static_cast<int>(bound), static_cast<int>(kEngineBindResult));
        return 2;
    }
    Player player(host, scriptPath, trace, stdout);
    printf("A6_DLLAPI(engine block) -> %d, plugin bound\n", static_cast<int>(bound));
    fflush(stdout);
    player.flushOutput();
    const int failures = player.play(steps);
    fflush(stdout);
    if (player.stoppedByLimit())
        return 2;
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(programArguments(argc, argv));
    } catch (const std::bad_alloc&) {
        fflush(stdout);
        fputs("tavrix-host: out of memory\n", stderr);
        return 2;
    }
}
