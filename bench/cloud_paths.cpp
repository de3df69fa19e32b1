// The cloud's readers, each beside its floor and, for those that reach Steam, its least reader:
// whether the cloud is on for the game, how many files Steam holds, whether a file named by a
// record exists, and its size written as decimal text into a 64-byte record (the floor makes
// the same Steam call on the remote-storage interface fetched once). The read status reads the
// service's own state, beside the empty floor. Each checks that it read what Steam holds.
#include <string.h>

#include "bench/bench_world.h"
#include "tavrix/engine/decimal_text.h"

namespace plugin_bench {

// Calls Steam straight through the stored interface pointer, so remoteStorage must already be set
// when this runs. Its time is the cost of the bare call, against which the plugin's and the least
// reader's times are read.
void cloudEnabledFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    bool on = false;
    // The assignment sits inside DoNotOptimize so that the last answer outlives the loop for the
    // check, while the compiler still has to make the call on each pass.
    for (auto _ : state)
        benchmark::DoNotOptimize(on = g_steam.remoteStorage->IsCloudEnabledForApp());
    check(state, on, "the floor found the cloud off");
}

void cloudEnabledPlugin(benchmark::State& state) {
    // If the plugin fails to start, the benchmark leaves before the timing loop. The tally is
    // built only after a successful start, so its lifetime covers the loop and the check but not
    // the start itself.
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isCloudEnabledForApp());
    // The check asks the plugin once more after the loop has ended, so this extra call is not
    // timed and the loop has no result to carry out.
    check(state, g_plugin.isCloudEnabledForApp() == kEngineTrue, "the plugin found the cloud off");
}

void cloudEnabledLeast(benchmark::State& state) {
    // timeLeast takes the reader to time, a test of the number it returns and the message for a
    // failed test. The lambdas capture nothing and reach the reader through globals.
    timeLeast(
        state, [] { return g_least.cloudEnabled(); },
        [](EngineNumber on) { return on == kEngineTrue; }, "the least reader found the cloud off");
}

void fileCountFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    int32_t count = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(count = g_steam.remoteStorage->GetFileCount());
    check(state, count == kCloudFiles, "the floor read the wrong file count");
}

void fileCountPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getFileCount());
    // The plugin answers in the engine's number type, so the expected count is converted with
    // engineFromInt before the two are compared.
    check(state, g_plugin.getFileCount() == engineFromInt(kCloudFiles),
          "the plugin read the wrong file count");
}

void fileCountLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.fileCount(); },
        [](EngineNumber count) { return count == engineFromInt(kCloudFiles); },
        "the least reader read the wrong file count");
}

void fileExistsFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    bool exists = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(exists = g_steam.remoteStorage->FileExists(kCloudFile));
    check(state, exists, "the floor found no file");
}

void fileExistsPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    // The file's name reaches the plugin through a record, where the floor hands Steam the plain
    // string. The record has to name the same file as kCloudFile for the two times to be
    // comparable.
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.fileExists(&g_cloudFileRecord));
    check(state, g_plugin.fileExists(&g_cloudFileRecord) == kEngineTrue,
          "the plugin found no file");
}

void fileExistsLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.fileExists(&g_cloudFileRecord); },
        [](EngineNumber exists) { return exists == kEngineTrue; },
        "the least reader found no file");
}

// Does by hand what the plugin has to do for a size: ask Steam, turn the number into decimal text,
// and copy the text with a bound into 64 bytes. The time therefore covers the formatting and the
// copy as well as the Steam call.
void fileSizeFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    char buffer[64] = "";
    for (auto _ : state) {
        const int32_t size = g_steam.remoteStorage->GetFileSize(kCloudFile);
        char digits[24];
        // The largest 64-bit value has 20 digits, so 24 bytes hold it with its terminator. The
        // text begins at the returned pointer, which need not be the start of digits. The cast
        // expects a size of zero or more: -1 would become 18446744073709551615 and fail the check.
        const char* text = decimalText(static_cast<uint64_t>(size), digits + sizeof(digits) - 1);
        // At most 63 characters are copied, which leaves room for the terminator: a 5-character
        // text gives n = 5 and a terminator at index 5, while a 70-character one would be cut to
        // 63 with the terminator at index 63.
        const size_t n = std::min(strlen(text), sizeof(buffer) - 1);
        memcpy(buffer, text, n);
        buffer[n] = '\0';
        benchmark::DoNotOptimize(buffer);
        // Together with the line above, this makes the compiler treat the buffer as read on each
        // pass, so the copy can't be dropped as a dead store.
        benchmark::ClobberMemory();
    }
    check(state, strcmp(buffer, kCloudFileSize) == 0, "the floor read the wrong size");
}

void fileSizePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_plugin.getFileSize(&g_cloudFileRecord, &g_fileSizeRecord));
        benchmark::ClobberMemory();
    }
    // The size arrives as text in g_fileSizeText, which is the text behind g_fileSizeRecord, so
    // the check compares that text and not the returned number.
    check(state, strcmp(g_fileSizeText, kCloudFileSize) == 0, "the plugin read the wrong size");
}

void fileSizeLeast(benchmark::State& state) {
    // The text buffer is shared with the other benchmarks that write through g_fileSizeRecord.
    // Emptying it first means a right answer left by an earlier run can't pass for this reader's
    // own.
    g_fileSizeText[0] = '\0';
    timeLeast(
        state, [] { return g_least.fileSize(&g_cloudFileRecord, &g_fileSizeRecord); },
        [](EngineNumber) { return strcmp(g_fileSizeText, kCloudFileSize) == 0; },
        "the least reader read the wrong size");
}

void readStatusPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getFileReadStatus());
    // The check expects a status of 0, meaning that no cloud read has been made. A benchmark that
    // reads a file through the plugin earlier in the same process could upset this.
    check(state, g_plugin.getFileReadStatus() == 0, "a cloud read was made");
}

} // namespace plugin_bench

namespace plugin_bench {

namespace {

// Writes text into a 64-byte buffer as a record's capacity allows.
void copyInto(char (&buffer)[64], const char* text) {
    // Text longer than 63 characters is cut, not refused, and the result is terminated either way.
    // An empty text gives n = 0 and leaves an empty string.
    const size_t n = std::min(strlen(text), sizeof(buffer) - 1);
    memcpy(buffer, text, n);
    buffer[n] = '\0';
}

} // namespace

// Asks about the account's setting, which Steam keeps apart from the game's own, so both must be
// on in the Steam being measured for the two sets of benchmarks to pass.
void accountEnabledFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    bool on = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(on = g_steam.remoteStorage->IsCloudEnabledForAccount());
    check(state, on, "the floor found the account's cloud off");
}

void accountEnabledPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.isCloudEnabledForAccount());
    check(state, g_plugin.isCloudEnabledForAccount() == kEngineTrue,
          "the plugin found the account's cloud off");
}

void accountEnabledLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.accountEnabled(); },
        [](EngineNumber on) { return on == kEngineTrue; },
        "the least reader found the account's cloud off");
}

void filePersistedFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    bool persisted = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(persisted = g_steam.remoteStorage->FilePersisted(kCloudFile));
    check(state, persisted, "the floor found the file not persisted");
}

void filePersistedPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.filePersisted(&g_cloudFileRecord));
    check(state, g_plugin.filePersisted(&g_cloudFileRecord) == kEngineTrue,
          "the plugin found the file not persisted");
}

void filePersistedLeast(benchmark::State& state) {
    timeLeast(
        state, [] { return g_least.filePersisted(&g_cloudFileRecord); },
        [](EngineNumber persisted) { return persisted == kEngineTrue; },
        "the least reader found the file not persisted");
}

void fileTimeFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    char buffer[64] = "";
    for (auto _ : state) {
        const int64_t t = g_steam.remoteStorage->GetFileTimestamp(kCloudFile);
        char digits[24];
        // The text is copied out while digits is still in scope, since the pointer decimalText
        // returns is used only within this statement. The timestamp must not be negative, as the
        // cast to unsigned would turn it into a huge number.
        copyInto(buffer, decimalText(static_cast<uint64_t>(t), digits + sizeof(digits) - 1));
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
    check(state, strcmp(buffer, kCloudFileTime) == 0, "the floor read the wrong time");
}

void fileTimePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        // The time is written through the same record as the file size, so g_fileSizeText holds a
        // timestamp after this call.
        benchmark::DoNotOptimize(g_plugin.getFileTimestamp(&g_cloudFileRecord, &g_fileSizeRecord));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(g_fileSizeText, kCloudFileTime) == 0, "the plugin read the wrong time");
}

void fileTimeLeast(benchmark::State& state) {
    // Clears what the size, name or quota benchmarks may have left in the shared text, so that the
    // test below sees only what this reader wrote.
    g_fileSizeText[0] = '\0';
    timeLeast(
        state, [] { return g_least.fileTime(&g_cloudFileRecord, &g_fileSizeRecord); },
        [](EngineNumber) { return strcmp(g_fileSizeText, kCloudFileTime) == 0; },
        "the least reader read the wrong time");
}

void fileNameFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    char buffer[64] = "";
    for (auto _ : state) {
        int32_t bytes = 0;
        // Steam numbers files from 0, so index 1 is the second file: at least two must be held,
        // and the second must be kCloudFile. The size comes back through bytes because the call
        // returns both, but only the name is used.
        copyInto(buffer, g_steam.remoteStorage->GetFileNameAndSize(1, &bytes));
        benchmark::DoNotOptimize(buffer);
        benchmark::ClobberMemory();
    }
    check(state, strcmp(buffer, kCloudFile) == 0, "the floor read the wrong name");
}

void fileNamePlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        // The index is 1 here too, converted to the engine's number type, so the plugin and the
        // floor ask for the same file.
        benchmark::DoNotOptimize(g_plugin.getFileName(engineFromInt(1), &g_fileSizeRecord));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(g_fileSizeText, kCloudFile) == 0, "the plugin read the wrong name");
}

void fileNameLeast(benchmark::State& state) {
    g_fileSizeText[0] = '\0';
    timeLeast(
        state, [] { return g_least.fileName(engineFromInt(1), &g_fileSizeRecord); },
        [](EngineNumber) { return strcmp(g_fileSizeText, kCloudFile) == 0; },
        "the least reader read the wrong name");
}

// The quota's two counts, each as decimal text into a 64-byte record.
void quotaFloor(benchmark::State& state) {
    ContextInitTally tally(state);
    char total[64] = "";
    char available[64] = "";
    for (auto _ : state) {
        uint64_t t = 0;
        uint64_t a = 0;
        g_steam.remoteStorage->GetQuota(&t, &a);
        char digits[24];
        // The total is copied out before the next line converts the available count, because both
        // conversions work in the same digits array.
        copyInto(total, decimalText(t, digits + sizeof(digits) - 1));
        copyInto(available, decimalText(a, digits + sizeof(digits) - 1));
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(available);
        benchmark::ClobberMemory();
    }
    check(state, strcmp(total, kCloudQuota) == 0, "the floor read the wrong quota");
}

void quotaPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state) {
        // One call fills two records: the total goes to g_fileSizeRecord, whose text the check
        // reads, and the available count goes to g_quotaRecord.
        benchmark::DoNotOptimize(g_plugin.getCloudQuota(&g_fileSizeRecord, &g_quotaRecord));
        benchmark::ClobberMemory();
    }
    check(state, strcmp(g_fileSizeText, kCloudQuota) == 0, "the plugin read the wrong quota");
}

void quotaLeast(benchmark::State& state) {
    g_fileSizeText[0] = '\0';
    timeLeast(
        state, [] { return g_least.quota(&g_fileSizeRecord, &g_quotaRecord); },
        [](EngineNumber) { return strcmp(g_fileSizeText, kCloudQuota) == 0; },
        "the least reader read the wrong quota");
}

void writeStatusPlugin(benchmark::State& state) {
    if (!startPlugin(state))
        return;
    ContextInitTally tally(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(g_plugin.getFileWriteStatus());
    // As with the read status, 0 is expected only while no cloud write has been made through the
    // plugin, so the result depends on what ran before in the process.
    check(state, g_plugin.getFileWriteStatus() == 0, "a cloud write was made");
}

} // namespace plugin_bench
