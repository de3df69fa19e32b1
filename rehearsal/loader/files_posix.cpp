#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "rehearsal/loader/files.h"

const char kPathSeparator = '/';

bool readRegularFile(const std::string& path, size_t maxBytes, std::string& contents,
                     uint64_t& size, std::string& error) {
    contents.clear();
    size = 0;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        error = errno == ENOENT ? "no such file" : strerror(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = "a folder, not a file";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = "not a regular file (a device or a pipe?)";
        return false;
    }
    // O_NONBLOCK: should the name be swapped for a pipe after the check, opening does not wait.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = strerror(errno);
        return false;
    }
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        error = "not a regular file (a device or a pipe?)";
        return false;
    }
    // The size a file reports is only a hint (the files of /proc report 0 and hold text): it is
    // read to its end, up to one byte past maxBytes so that a larger file is still told apart.
    size = static_cast<uint64_t>(info.st_size);
    const size_t wanted = maxBytes + 1;
    size_t got = 0;
    bool failed = false;
    while (got < wanted) {
        contents.resize(got + (wanted - got < 65536 ? wanted - got : 65536));
        const ssize_t n = read(fd, &contents[got], contents.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        failed = n < 0;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    if (got > size)
        size = got;
    if (got > maxBytes)
        got = maxBytes;
    close(fd);
    contents.resize(got);
    if (failed) {
        error = "cannot read it";
        return false;
    }
    return true;
}

std::string absolutePath(const std::string& path) {
    if (path.empty() || path[0] == '/')
        return path;
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return path;
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data()) + "/" + path;
}

std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}
