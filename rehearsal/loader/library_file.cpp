#include "rehearsal/loader/library_file.h"

#include <string.h>

namespace {

uint64_t little(const std::string& bytes, uint64_t at, int width) {
    uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[static_cast<size_t>(at) + i]);
    return value;
}

bool within(uint64_t offset, uint64_t length, uint64_t limit) {
    return offset <= limit && length <= limit - offset;
}

std::string cutShort(uint64_t size, uint64_t needed) {
    return "the file is cut short: it has " + std::to_string(size) + " bytes, its headers need " +
           std::to_string(needed) + " (a partly copied file?)";
}

} // namespace

std::string elfLibraryProblem(const std::string& head, uint64_t size, int bits) {
    if (head.size() < 16 || memcmp(head.data(),
                                   "\x7f"
                                   "ELF",
                                   4) != 0)
        return "not a shared library (no ELF header)";
    const int fileBits = head[4] == 1 ? 32 : head[4] == 2 ? 64 : 0;
    if (head[5] != 1)
        return "not a little-endian ELF library";
    if (fileBits != bits)
        return "a " + std::to_string(fileBits) + "-bit library; this program loads " +
               std::to_string(bits) + "-bit ones";
    const bool wide = bits == 64;
    const uint64_t headerSize = wide ? 64 : 52;
    if (head.size() < headerSize)
        return cutShort(size, headerSize);
    if (little(head, 16, 2) != 3) // ET_DYN
        return "an ELF file, but not a shared library";
    const uint64_t phoff = little(head, wide ? 32 : 28, wide ? 8 : 4);
    const uint64_t shoff = little(head, wide ? 40 : 32, wide ? 8 : 4);
    const uint64_t phentsize = little(head, wide ? 54 : 42, 2);
    const uint64_t phnum = little(head, wide ? 56 : 44, 2);
    const uint64_t shentsize = little(head, wide ? 58 : 46, 2);
    const uint64_t shnum = little(head, wide ? 60 : 48, 2);
    if (!within(phoff, phentsize * phnum, size))
        return cutShort(size, phoff + phentsize * phnum);
    if (shnum > 0 && !within(shoff, shentsize * shnum, size))
        return cutShort(size, shoff + shentsize * shnum);
    if (!within(phoff, phentsize * phnum, head.size()) || phentsize < (wide ? 56u : 32u))
        return "";
    for (uint64_t i = 0; i < phnum; ++i) {
        const uint64_t at = phoff + i * phentsize;
        if (little(head, at, 4) != 1) // PT_LOAD
            continue;
        const uint64_t offset = little(head, at + (wide ? 8 : 4), wide ? 8 : 4);
        const uint64_t fileSize = little(head, at + (wide ? 32 : 16), wide ? 8 : 4);
        if (!within(offset, fileSize, size))
            return cutShort(size, offset + fileSize);
    }
    return "";
}

std::string peLibraryProblem(const std::string& head, uint64_t size, int bits) {
    if (head.size() < 64 || head[0] != 'M' || head[1] != 'Z')
        return "not a Windows DLL (no MZ header)";
    const uint64_t pe = little(head, 60, 4);
    if (!within(pe, 24, head.size()) || memcmp(&head[static_cast<size_t>(pe)], "PE\0\0", 4) != 0)
        return within(pe, 24, size) ? "not a Windows DLL (no PE header)" : cutShort(size, pe + 24);
    const uint64_t machine = little(head, pe + 4, 2);
    if (bits == 32 && (machine == 0x8664 || machine == 0xAA64))
        return "a 64-bit DLL; the engine and this runner load 32-bit ones";
    if (bits == 64 && machine == 0x14C)
        return "a 32-bit DLL; this 64-bit test runner loads 64-bit ones";
    if (machine != (bits == 64 ? 0x8664u : 0x14Cu))
        return "not an x86 DLL of this build (machine type " + std::to_string(machine) + ")";
    if ((little(head, pe + 22, 2) & 0x2000) == 0)
        return "a Windows program, not a DLL";
    const uint64_t sections = little(head, pe + 6, 2);
    const uint64_t table = pe + 24 + little(head, pe + 20, 2);
    if (!within(table, sections * 40, size))
        return cutShort(size, table + sections * 40);
    if (!within(table, sections * 40, head.size()))
        return "";
    for (uint64_t i = 0; i < sections; ++i) {
        const uint64_t at = table + i * 40;
        const uint64_t rawSize = little(head, at + 16, 4);
        const uint64_t rawOffset = little(head, at + 20, 4);
        if (rawSize > 0 && !within(rawOffset, rawSize, size))
            return cutShort(size, rawOffset + rawSize);
    }
    return "";
}
