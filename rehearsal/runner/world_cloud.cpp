// The player's cloud: its files (no more, and no larger, than the stand-in holds, each named and
// never empty), its quota, the account's and the app's switches and its clock.
#include "rehearsal/runner/world_words.h"

#include "rehearsal/standin/steamsim.h"
#include "rehearsal/standin/world/cloud_files.h" // the sizes of the stand-in's cloud tables

namespace world_line {

namespace {

// The cloud's lines, by their second word.
enum CloudPart { kCloudFile, kCloudQuota, kCloudAccount, kCloudApp, kCloudTime };
const Name kCloudParts[] = {{"file", kCloudFile},
                            {"quota", kCloudQuota},
                            {"account", kCloudAccount},
                            {"app", kCloudApp},
                            {"time", kCloudTime}};
const int64_t kDefaultCloudTime = 1735689600; // the stand-in's clock until set

std::string lowerCase(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// cloud file "name" "data" [time N] [local]: a file of the player's cloud, held only on this
// computer when local.
bool readCloudFile(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    line.flag = true;
    line.number = kDefaultCloudTime;
    if (!r.text(line.name, "the file's name in quotes") ||
        !r.text(line.data, "the file's data in quotes"))
        return false;
    while (!r.atEnd()) {
        if (r.peekWord("local")) {
            line.flag = !r.expectWord("local");
        } else if (r.peekWord("time")) {
            if (!r.expectWord("time") ||
                !r.whole(line.number, 1, INT64_MAX, "a time in seconds since 1970"))
                return false;
        } else {
            return r.fail("\"time N\" or \"local\"");
        }
    }
    if (line.name.empty() || line.name.size() >= kSimCloudNameBytes || line.data.empty()) {
        error = "a cloud file needs a name of 1 to " + std::to_string(kSimCloudNameBytes - 1) +
                " bytes and at least one byte of data (Steam holds no other)";
        return false;
    }
    context.cloudFiles[lowerCase(line.name)] = line.data.size();
    size_t bytes = 0;
    for (const auto& file : context.cloudFiles)
        bytes += file.second;
    if (context.cloudFiles.size() > kSimMaxCloudFiles || bytes > kSimCloudBytes) {
        error = "too many cloud files (the stand-in holds " + std::to_string(kSimMaxCloudFiles) +
                " files of " + std::to_string(kSimCloudBytes / (1024 * 1024)) + " MiB in all)";
        return false;
    }
    return true;
}

} // namespace

// cloud file ... | cloud quota N | cloud account on|off | cloud app on|off | cloud time N
bool readCloud(Reader& r, WorldContext& context, WorldLine& line, std::string& error) {
    if (!r.choice(kCloudParts, 5, line.cloud, "cloud line"))
        return false;
    switch (line.cloud) {
    case kCloudFile:
        return readCloudFile(r, context, line, error);
    case kCloudQuota:
        return r.whole(line.number, 0, INT64_MAX, "a number of bytes") && r.end();
    case kCloudTime:
        return r.whole(line.number, 1, INT64_MAX, "a time in seconds since 1970") && r.end();
    default:
        return onOff(r, "on", "off", line.flag);
    }
}

void applyCloud(const WorldLine& l) {
    switch (l.cloud) {
    case kCloudFile:
        steamsim_add_cloud_file(l.name.c_str(), l.data.data(), static_cast<int>(l.data.size()),
                                l.number, l.flag ? 1 : 0);
        break;
    case kCloudQuota:
        steamsim_set_cloud_quota(static_cast<uint64_t>(l.number));
        break;
    case kCloudAccount:
        steamsim_set_cloud_enabled(l.flag ? 1 : 0, steamsim_cloud_app_enabled());
        break;
    case kCloudApp:
        steamsim_set_cloud_enabled(steamsim_cloud_account_enabled(), l.flag ? 1 : 0);
        break;
    default:
        steamsim_set_cloud_time(l.number);
        break;
    }
}

} // namespace world_line
