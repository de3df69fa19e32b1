/*
 * Loads a shared library with dlopen after checking the start of the file, so that common mistakes
 * get a readable reason. It also looks up symbols and finds the program's folder through /proc.
 */
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include "rehearsal/loader/dynamic_library.h"
#include "rehearsal/loader/files.h"
#include "rehearsal/loader/library_file.h"

DynamicLibrary::~DynamicLibrary() = default;

bool DynamicLibrary::open(const std::string& path, std::string& error) {
    std::string head;
    uint64_t size = 0;
    if (!readRegularFile(path, kLibraryHeadBytes, head, size, error))
        return false;
    // The expected word size comes from this process: 8-byte pointers give 64. An empty string
    // means no problem was found.
    error = elfLibraryProblem(head, size, static_cast<int>(sizeof(void*) * 8));
    if (!error.empty())
        return false;
    // A name without a slash would send dlopen searching the library path instead.
    const std::string where = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW makes an unresolved function fail here rather than at its first call.
    handle_ = dlopen(where.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        error = reason != nullptr ? reason : "dlopen failed";
        return false;
    }
    return true;
}

void* DynamicLibrary::symbol(const char* name) const {
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}

std::string programDirectory() {
    char path[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n <= 0)
        return ".";
    // readlink adds no terminator, so the string is built from the returned length.
    std::string p(path, static_cast<size_t>(n));
    const size_t slash = p.rfind('/');
    return slash == std::string::npos ? "." : p.substr(0, slash);
}

std::string pluginFileName() {
    return "libTavrix.so";
}
