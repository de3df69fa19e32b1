// The fuzzer's seed corpus: writes it, and replays a corpus directory through the model.
//
//   tavrix_model_corpus write DIR    the seed sequences and 12 random ones, one file each
//   tavrix_model_corpus replay DIR   every file as a fuzz input; exits 1 on any divergence
//   tavrix_model_corpus check DIR    exits 1 when a seed file differs from what write would
//                                    write: the step encoding changed, regenerate the corpus
//
// Replaying the checked-in corpus in the test runs keeps every seed (and every finding saved
// there) passing in all builds.
#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/model/seed_sequences.h"
#include "tests/model/sequence_check.h"
#include "tests/model/step.h"

namespace {

const size_t kMaxSteps = 60; // as the fuzz target decodes

// Writes the bytes of a sequence after checking that they decode back to it.
bool writeFile(const std::filesystem::path& path, const model::Sequence& steps) {
    const std::vector<uint8_t> bytes = model::encodeSequence(steps);
    model::FixedBytes back(bytes.data(), bytes.size());
    if (!(model::decodeSequence(back, kMaxSteps) == steps)) {
        fprintf(stderr, "%s: the bytes do not decode to the sequence\n", path.string().c_str());
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The seed files of the corpus: file name and sequence.
std::vector<std::pair<std::string, model::Sequence>> seedFiles() {
    std::vector<std::pair<std::string, model::Sequence>> files;
    for (const model::NamedSequence& seed : model::seedSequences())
        files.emplace_back("seed-" + seed.name, seed.steps);
    for (uint64_t k = 1; k <= 12; ++k)
        files.emplace_back("random-" + std::to_string(k), model::randomSequence(1000 + k, 40));
    return files;
}

int write(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    const auto files = seedFiles();
    int n = 0;
    for (const auto& file : files)
        n += writeFile(dir / file.first, file.second);
    printf("wrote %d seed files to %s\n", n, dir.string().c_str());
    return n == static_cast<int>(files.size()) ? 0 : 1;
}

int check(const std::filesystem::path& dir) {
    int stale = 0;
    for (const auto& file : seedFiles()) {
        std::ifstream in(dir / file.first, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        if (bytes != model::encodeSequence(file.second)) {
            printf("%s: differs from its seed sequence\n", file.first.c_str());
            ++stale;
        }
    }
    if (stale > 0)
        printf("the step encoding changed: regenerate the corpus with "
               "tavrix_model_corpus write fuzz/corpus\n");
    return stale == 0 ? 0 : 1;
}

int replay(const std::filesystem::path& dir) {
    int files = 0, divergences = 0;
    size_t steps = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        model::FixedBytes source(bytes.data(), bytes.size());
        const model::Sequence sequence = model::decodeSequence(source, kMaxSteps);
        const model::Divergence d = model::checkSequence(sequence);
        ++files;
        steps += sequence.size();
        if (d.found) {
            ++divergences;
            printf("%s\n",
                   model::failureReport(entry.path().filename().string(), sequence, d).c_str());
        }
    }
    printf("corpus replay: %d files, %u steps, %d divergences\n", files,
           static_cast<unsigned>(steps), divergences);
    return files > 0 && divergences == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && strcmp(argv[1], "write") == 0)
        return write(argv[2]);
    if (argc == 3 && strcmp(argv[1], "replay") == 0)
        return replay(argv[2]);
    if (argc == 3 && strcmp(argv[1], "check") == 0)
        return check(argv[2]);
    fprintf(stderr, "usage: %s write|replay|check DIR\n", argv[0]);
    return 2;
}
