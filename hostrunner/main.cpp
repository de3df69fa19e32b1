// tavrix-host: loads the plugin as the engine does, beside the Steam stand-in, and plays a
// script of export calls against the simulated Steam world the script describes.
//
// Exit status: 0 when the script ran and nothing failed, 1 when an expect (or another check)
// failed, 2 when the script cannot run: a line that cannot be read (the whole file is read
// before anything runs, so such a script runs nothing), a plugin that will not load, a
// binding that does not answer 630, or a command line that is not understood.
#include <stdio.h>

#include <string>
#include <vector>

#include "hostrunner/player.h"
#include "hostrunner/script_parser.h"
#include "loader/debug_capture.h"
#include "loader/plugin_host.h"
#include "steamsim/steamsim.h"

namespace {

const int kShownErrors = 20;

int usage(const char* problem) {
    if (problem != nullptr)
        fprintf(stderr, "tavrix-host: %s\n", problem);
    fputs("usage: tavrix-host [--plugin PATH] [--trace] SCRIPT.tavrix\n"
          "  Plays SCRIPT against the plugin and the offline Steam stand-in.\n"
          "  --plugin PATH  the plugin to load (default: the one beside this program, or in\n"
          "                 its parent folder)\n"
          "  --trace        also show each Steam call the stand-in received\n"
          "  Exit status: 0 all expects held, 1 something failed, 2 the script cannot run.\n",
          stderr);
    return 2;
}

bool readFile(const std::string& path, std::string& contents) {
    FILE* f = fopen(path.c_str(), "rb");
    if (f == nullptr)
        return false;
    char buffer[4096];
    size_t n = 0;
    while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0)
        contents.append(buffer, n);
    const bool ok = ferror(f) == 0;
    fclose(f);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::string pluginPath;
    std::string scriptPath;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--plugin") {
            if (i + 1 == argc)
                return usage("--plugin needs a path");
            pluginPath = argv[++i];
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--help" || arg == "-h") {
            usage(nullptr);
            return 0;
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
    if (!readFile(scriptPath, contents)) {
        fprintf(stderr, "%s: cannot read the script\n", scriptPath.c_str());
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

    if (pluginPath.empty())
        pluginPath = PluginHost::defaultPluginPath();
    debug_capture::install();
    steamsim_reset();
    PluginHost host;
    std::string error;
    if (!host.load(pluginPath, error)) {
        fprintf(stderr, "tavrix-host: cannot load the plugin %s: %s\n", pluginPath.c_str(),
                error.c_str());
        return 2;
    }
    const int32_t bound = host.bind();
    if (bound != kEngineBindResult) {
        fprintf(stderr,
                "tavrix-host: %s: A6_DLLAPI returned %d, not %d: the engine would not accept "
                "this plugin\n",
                pluginPath.c_str(), static_cast<int>(bound), static_cast<int>(kEngineBindResult));
        return 2;
    }
    Player player(host, scriptPath, trace, stdout);
    printf("A6_DLLAPI(engine block) -> %d, plugin bound\n", static_cast<int>(bound));
    player.flushOutput();
    const int failures = player.play(steps);
    fflush(stdout);
    return failures == 0 ? 0 : 1;
}
