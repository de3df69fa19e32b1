// tavrix-load-time: how long it takes to load a library into a process, timed with
// QueryPerformanceCounter.
//
//   tavrix-load-time plugin [loops]    LoadLibrary of Tavrix.dll beside this program (which maps
//                                      steam_api.dll, its one import) and binding it:
//                                      GetProcAddress of A6_DLLAPI and the call with a host block
//   tavrix-load-time standin [loops]   LoadLibrary of steam_api.dll beside this program alone
//
// Prints one line: first=<us> loop_median=<us> loop_min=<us> loops=<n> [bind=<result>].
// "first" is the load in this fresh process, before either library was mapped. The loop figures
// come from freeing and loading again, each load a full one because the free before it dropped
// the last reference. Freeing the plugin is safe here: binding creates none of its services
// (initSteam does, and it is never called here).
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rehearsal/loader/dynamic_library.h"
#include "tavrix/engine/engine_block.h"

namespace {

typedef int32_t(TAVRIX_CALL* BindFn)(EngineBlock*);

EngineFunction TAVRIX_CALL lookup(const char*) {
    return 1;
}

EngineBlock g_block;

double microseconds(const LARGE_INTEGER& begin, const LARGE_INTEGER& end,
                    const LARGE_INTEGER& frequency) {
    return 1e6 * static_cast<double>(end.QuadPart - begin.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

// One load (and bind, for the plugin), timed; the module is returned for freeing.
bool loadOnce(const std::string& path, bool bind, double& us, HMODULE& module, int32_t& bound,
              const LARGE_INTEGER& frequency) {
    LARGE_INTEGER begin, end;
    QueryPerformanceCounter(&begin);
    // As the host loads a plugin: the library's own folder is searched for its imports.
    module = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module != nullptr && bind) {
        BindFn fn =
            reinterpret_cast<BindFn>(reinterpret_cast<void*>(GetProcAddress(module, "A6_DLLAPI")));
        bound = fn != nullptr ? fn(&g_block) : -1;
    }
    QueryPerformanceCounter(&end);
    us = microseconds(begin, end, frequency);
    return module != nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (strcmp(argv[1], "plugin") != 0 && strcmp(argv[1], "standin") != 0)) {
        fprintf(stderr, "usage: tavrix-load-time plugin|standin [loops]\n");
        return 2;
    }
    const bool plugin = strcmp(argv[1], "plugin") == 0;
    const int loops = argc > 2 ? std::max(0, atoi(argv[2])) : 200;
    const std::string path = programDirectory() + (plugin ? "\\Tavrix.dll" : "\\steam_api.dll");
    g_block.lookup = &lookup;

    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);

    double first = 0;
    HMODULE module = nullptr;
    int32_t bound = 0;
    if (!loadOnce(path, plugin, first, module, bound, frequency)) {
        fprintf(stderr, "tavrix-load-time: LoadLibrary(%s) failed with error %lu\n", path.c_str(),
                static_cast<unsigned long>(GetLastError()));
        return 1;
    }
    if (plugin && bound != kEngineBindResult) {
        fprintf(stderr, "tavrix-load-time: A6_DLLAPI returned %d\n", static_cast<int>(bound));
        return 1;
    }
    FreeLibrary(module);

    std::vector<double> times;
    for (int i = 0; i < loops; ++i) {
        double us = 0;
        if (!loadOnce(path, plugin, us, module, bound, frequency))
            return 1;
        FreeLibrary(module);
        times.push_back(us);
    }
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0 : times[times.size() / 2];
    const double least = times.empty() ? 0 : times.front();
    printf("first=%.1f loop_median=%.1f loop_min=%.1f loops=%d", first, median, least, loops);
    if (plugin)
        printf(" bind=%d", static_cast<int>(bound));
    printf("\n");
    return 0;
}
