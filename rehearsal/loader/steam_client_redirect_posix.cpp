#include <errno.h>
#include <ftw.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "rehearsal/loader/steam_client_redirect.h"

#include "rehearsal/loader/files.h"

namespace {

char g_scratchHome[PATH_MAX] = "";

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    return remove(path);
}

void removeScratchHome() {
    if (g_scratchHome[0] != '\0')
        nftw(g_scratchHome, &removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    g_scratchHome[0] = '\0';
}

// SIGINT, SIGTERM and SIGHUP end the process as they would, after the scratch HOME is
// removed. They are blocked in every thread but this watcher (threads inherit the mask of the
// one that makes them), so the removal runs in a plain thread rather than in a handler.
const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kEndingSignals)
        sigaddset(&set, s);
    return set;
}

void* removeAtEndingSignal(void*) {
    const sigset_t set = endingSignals();
    int caught = 0;
    while (sigwait(&set, &caught) != 0) {
    }
    removeScratchHome();
    signal(caught, SIG_DFL);
    sigset_t just;
    sigemptyset(&just);
    sigaddset(&just, caught);
    pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
    raise(caught);
    return nullptr;
}

bool watchEndingSignals(std::string& error) {
    const sigset_t set = endingSignals();
    pthread_t watcher;
    if (pthread_sigmask(SIG_BLOCK, &set, nullptr) != 0 ||
        pthread_create(&watcher, nullptr, &removeAtEndingSignal, nullptr) != 0) {
        error = "cannot watch for the signals that end the run";
        return false;
    }
    pthread_detach(watcher);
    return true;
}

bool makeDirectory(const std::string& path, std::string& error) {
    if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST)
        return true;
    error = "cannot create " + path + ": " + strerror(errno);
    return false;
}

// Older libraries start only beside a live Steam process, named by this file: this process is
// one.
bool writeOwnPid(const std::string& path, std::string& error) {
    FILE* file = fopen(path.c_str(), "w");
    const bool ok = file != nullptr && fprintf(file, "%d\n", static_cast<int>(getpid())) > 0;
    if (file != nullptr && fclose(file) != 0)
        return false;
    if (!ok)
        error = "cannot write " + path;
    return ok;
}

} // namespace

std::string steamLibraryFileName() {
    return "libsteam_api.so";
}

std::string steamClientFileName() {
    return "steamclient.so";
}

bool redirectSteamClient(void*, const std::string& clientPath, std::string& error) {
    static bool watching = false;
    if (!watching && !(watching = watchEndingSignals(error)))
        return false;
    if (g_scratchHome[0] == '\0') {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") +
                              "/tavrix-steam-home-XXXXXX";
        if (pattern.size() >= sizeof(g_scratchHome)) {
            error = "the scratch folder's path is too long";
            return false;
        }
        memcpy(g_scratchHome, pattern.c_str(), pattern.size() + 1);
        if (mkdtemp(g_scratchHome) == nullptr) {
            error = "cannot create a scratch HOME: " + std::string(strerror(errno));
            g_scratchHome[0] = '\0';
            return false;
        }
        atexit(&removeScratchHome);
    }
    // No client: a HOME of its own without one. A path the library loaded the client from
    // before would still find it, as the loader knows a loaded library by the name it was
    // opened with.
    const std::string home = std::string(g_scratchHome) + (clientPath.empty() ? "/empty" : "");
    if (clientPath.empty()) {
        if (!makeDirectory(home, error))
            return false;
    } else {
        const std::string link = home + "/.steam/sdk64/steamclient.so";
        if (!makeDirectory(home + "/.steam", error) ||
            !makeDirectory(home + "/.steam/sdk64", error))
            return false;
        unlink(link.c_str());
        if (symlink(absolutePath(clientPath).c_str(), link.c_str()) != 0) {
            error = "cannot link " + link + ": " + strerror(errno);
            return false;
        }
        if (!writeOwnPid(home + "/.steam/steam.pid", error))
            return false;
    }
    setenv("HOME", home.c_str(), 1);
    unsetenv("SteamSteamCmdMode");
    return true;
}

void* loadedSteamLibrary() {
    return nullptr;
}
