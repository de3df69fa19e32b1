// The model of the leaderboard: one board, its find, download and upload requests and their
// answers, the ten slots and the names of their users, and the extras (details sent with an
// upload, find-or-create, Steam's count and the board's name).
#include <string>
#include <vector>

#include "tests/model/outcomes.h"
#include "tests/model/plugin_model.h"
#include "tests/model/step_values.h"

namespace model {

Outcome PluginModel::applyLeaderboard(const Step& s, uint32_t capacity) {
    const bool inputMissing = s.inputShape == kInNullRecord || s.inputShape == kInNullBuffer;
    const bool outputMissing = !outputHasBuffer(s.outputShape);
    switch (s.kind) {
    case StepKind::findLeaderboard: {
        const std::string name = textAt(kBoardNames, s.text);
        return find(inputMissing ? nullptr : &name);
    }
    case StepKind::uploadScore:
        upload(numberToInt(s.numbers[0]));
        return result(0);
    case StepKind::downloadScoresGlobal:
        return result(download(0, numberToInt(s.numbers[0]), numberToInt(s.numbers[1])));
    case StepKind::downloadScoresAroundUser:
        return result(download(1, numberToInt(s.numbers[0]), numberToInt(s.numbers[1])));
    case StepKind::downloadScoresFriends:
        return result(download(2, 0, 0));
    case StepKind::getLeaderboardItem_AccountID:
        return result(accountId(s.numbers[0]));
    case StepKind::getLeaderboardItem_Score:
        return result(score(s.numbers[0]));
    case StepKind::getLeaderboardItem_Rank:
        return result(rank(s.numbers[0]));
    case StepKind::getLeaderboardItem_Name:
        return outputMissing ? untouched(kError) : name(s.numbers[0], capacity);
    case StepKind::isLeaderboardReady:
        return result(isLeaderboardReady());
    case StepKind::isScoresReady:
        return result(isScoresReady());
    case StepKind::getLeaderboardStatus:
        return result(leaderboardStatus());
    case StepKind::getScoresStatus:
        return result(scoresStatus());
    case StepKind::getUploadStatus:
        return result(uploadStatus());
    case StepKind::getLeaderboardEntryCount:
        return result(deliveredEntries());
    case StepKind::getUploadRank:
        return result(uploadRank());
    case StepKind::getUploadChanged:
        return result(uploadChanged());
    case StepKind::getLeaderboardItem_SteamID:
        return outputMissing ? untouched(kError) : slotSteamId(s.numbers[0], capacity);
    case StepKind::isNamesReady:
        return result(namesReady());
    // the leaderboard extras
    case StepKind::uploadScoreForce:
        upload(numberToInt(s.numbers[0]), 2);
        return result(0);
    case StepKind::setUploadDetail:
        return result(setUploadDetail(s.numbers[0], s.numbers[1]));
    case StepKind::clearUploadDetails:
        clearUploadDetails();
        return result(0);
    case StepKind::getLeaderboardItem_DetailCount:
        return result(detailCount(s.numbers[0]));
    case StepKind::getLeaderboardItem_Detail:
        return result(detail(s.numbers[0], s.numbers[1]));
    case StepKind::findOrCreateLeaderboard: {
        const std::string name = textAt(kBoardNames, s.text);
        return findOrCreate(inputMissing ? nullptr : &name, s.numbers[0], s.numbers[1]);
    }
    case StepKind::getLeaderboardTotalEntries:
        return result(totalEntries());
    case StepKind::getLeaderboardName:
        return outputMissing ? untouched(kError) : boardName(capacity);
    default:
        return Outcome();
    }
}

std::string PluginModel::boardText(const Step& step) const {
    if (step.kind == StepKind::getLeaderboardItem_Name) {
        const Slot* s = slotAt(step.numbers[0]);
        return s != nullptr && steam_.started() ? slotName(*s) : "";
    }
    if (step.kind == StepKind::getLeaderboardItem_SteamID) {
        const Slot* s = slotAt(step.numbers[0]);
        return s != nullptr ? decimal(s->steamId) : "";
    }
    if (step.kind == StepKind::getLeaderboardName)
        return board_ != 0 ? steam_.boardName(board_) : "";
    return "";
}

// ---- readers ----

int32_t PluginModel::isLeaderboardReady() const {
    return truth(services_ && leaderboardReady_);
}
int32_t PluginModel::isScoresReady() const {
    return truth(services_ && scoresReady_);
}

const Slot* PluginModel::slotAt(int32_t rawIndex) const {
    const int32_t i = numberToInt(rawIndex);
    return services_ && i >= 0 && i < kSlots ? &slots_[i] : nullptr;
}

int32_t PluginModel::accountId(int32_t rawIndex) const {
    const Slot* s = slotAt(rawIndex);
    return s != nullptr ? intToNumber(static_cast<int32_t>(static_cast<uint32_t>(s->steamId)))
                        : kError;
}

int32_t PluginModel::score(int32_t rawIndex) const {
    const Slot* s = slotAt(rawIndex);
    return s != nullptr ? intToNumber(s->score) : kError;
}

int32_t PluginModel::rank(int32_t rawIndex) const {
    const Slot* s = slotAt(rawIndex);
    return s != nullptr ? intToNumber(s->rank) : kError;
}

// The slot user's nickname when one is set, else the persona name; nobody for Steam ID 0.
std::string PluginModel::slotName(const Slot& slot) const {
    if (slot.steamId == 0)
        return "";
    const std::string nick = steam_.nickname(slot.steamId);
    return !nick.empty() ? nick : steam_.friendPersonaName(slot.steamId);
}

Outcome PluginModel::name(int32_t rawIndex, uint32_t capacity) const {
    const Slot* s = slotAt(rawIndex);
    if (s == nullptr || !steam_.started()) // no slot, or no friends interface
        return untouched(kError);
    return written(kTrue, slotName(*s), capacity);
}

int32_t PluginModel::leaderboardStatus() const {
    return reading(services_, findStatus_);
}
int32_t PluginModel::scoresStatus() const {
    return reading(services_, downloadStatus_);
}
int32_t PluginModel::uploadStatus() const {
    return reading(services_, uploadStatus_);
}
int32_t PluginModel::deliveredEntries() const {
    return reading(services_, entryCount_);
}
int32_t PluginModel::uploadRank() const {
    return reading(services_, uploadRank_);
}
int32_t PluginModel::uploadChanged() const {
    return truth(services_ && uploadChanged_);
}

// The slots the newest taken-in answer delivered are 0 to entryCount_ - 1 (an empty answer
// delivers none); each one with a user needs that user's name known to Steam.
int32_t PluginModel::namesReady() const {
    if (!services_ || !scoresReady_ || !steam_.started()) // no friends interface to ask
        return 0;
    if (missingNames_ != 0)
        for (int i = 0; i < kSlots; ++i)
            if ((missingNames_ & 1u << i) && steam_.nameKnown(slots_[i].steamId))
                missingNames_ = static_cast<uint16_t>(missingNames_ & ~(1u << i));
    return missingNames_ == 0 ? kTrue : 0;
}

// A slot is read from the table alone: no Steam interface is needed; "0" for an empty slot.
Outcome PluginModel::slotSteamId(int32_t rawIndex, uint32_t capacity) const {
    const Slot* s = slotAt(rawIndex);
    if (s == nullptr)
        return untouched(kError);
    return written(kTrue, decimal(s->steamId), capacity);
}

// ---- requests ----

Outcome PluginModel::find(const std::string* name) {
    if (services_ && name != nullptr)
        findLeaderboard(*name);
    return result(0);
}

void PluginModel::findLeaderboard(const std::string& name) {
    leaderboardReady_ = false;
    scoresReady_ = false;
    board_ = 0;
    findStatus_ = -1;
    if (!steam_.started())
        return;                                  // an earlier find may still be answered
    pendingFind_ = steam_.findLeaderboard(name); // drops any pending find; 0 arms nothing
    findStatus_ = pendingFind_ != 0 ? 0 : -1;
}

int32_t PluginModel::download(int request, int32_t start, int32_t end) {
    if (!services_)
        return 0;
    scoresReady_ = false;
    downloadStatus_ = -1;
    if (board_ == 0 || !steam_.started())
        return 0;
    pendingDownload_ = steam_.downloadEntries(board_, request, start, end);
    downloadStatus_ = pendingDownload_ != 0 ? 0 : -1;
    return kTrue; // sent, even when Steam gave no call
}

void PluginModel::upload(int32_t score, int method) {
    if (!services_)
        return;
    uploadStatus_ = -1;
    if (board_ == 0 || !steam_.started())
        return;
    pendingUpload_ = steam_.uploadScore(
        board_, score, method,
        std::vector<int32_t>(uploadDetails_.begin(), uploadDetails_.begin() + uploadDetailCount_));
    uploadStatus_ = pendingUpload_ != 0 ? 0 : -1;
}

// ---- answers ----

void PluginModel::deliverBoard(const Answer& a) {
    switch (a.kind) {
    case kFindAnswer:
        if (a.call != pendingFind_)
            return;
        pendingFind_ = 0;
        if (a.board == 0 || a.ioFailure) {
            line("Leaderboard could not be found\n");
            leaderboardReady_ = false;
            findStatus_ = -1;
        } else {
            board_ = a.board;
            leaderboardReady_ = true;
            findStatus_ = 1;
            boardNameKept_ = steam_.started();
        }
        return;
    case kUploadAnswer:
        if (a.call != pendingUpload_)
            return;
        pendingUpload_ = 0;
        if (!a.success || a.ioFailure) {
            line("Score could not be uploaded to Steam\n");
            uploadStatus_ = -1; // rank and changed flag stay those of the last success
            return;
        }
        uploadStatus_ = 1;
        uploadRank_ = a.globalRank;
        uploadChanged_ = a.scoreChanged;
        return;
    case kDownloadAnswer: {
        if (a.call != pendingDownload_)
            return;
        pendingDownload_ = 0;
        // Without the user-stats interface (Steam stopped) the entries cannot be read: the
        // answer fails and the table, count and flag stay.
        downloadStatus_ = -1;
        if (a.ioFailure)
            return;
        // An answer for a board other than the one found now is not this board's table.
        if (a.board != board_) {
            line("Leaderboard download was for another board\n");
            return;
        }
        if (!steam_.started())
            return;
        downloadStatus_ = 1; // also for an empty answer
        const int32_t n = static_cast<int32_t>(a.rows.size());
        entryCount_ = n <= 0 ? 0 : n < kSlots ? n : kSlots;
        if (n <= 0)
            return;
        for (int i = 0; i < kSlots; ++i)
            slots_[i] = i < entryCount_ ? Slot{a.rows[i].steamId, a.rows[i].rank, a.rows[i].score,
                                               a.rows[i].details}
                                        : Slot();
        scoresReady_ = true;
        // The plugin asks Steam for every delivered user's name; those it knows are not missing.
        missingNames_ = 0;
        for (int i = 0; i < entryCount_; ++i)
            if (slots_[i].steamId != 0 && steam_.requestUserInformation(slots_[i].steamId))
                missingNames_ = static_cast<uint16_t>(missingNames_ | 1u << i);
        return;
    }
    default:
        return;
    }
}

// ---- the leaderboard extras ----

int32_t PluginModel::detailCount(int32_t rawIndex) const {
    const Slot* s = slotAt(rawIndex);
    return s != nullptr ? intToNumber(static_cast<int32_t>(s->details.size())) : kError;
}

int32_t PluginModel::detail(int32_t rawIndex, int32_t rawDetail) const {
    const Slot* s = slotAt(rawIndex);
    const int32_t d = numberToInt(rawDetail);
    if (s == nullptr || d < 0 || d >= static_cast<int32_t>(s->details.size()))
        return kError;
    return intToNumber(s->details[static_cast<size_t>(d)]);
}

// Steam's count, asked at each call: none without a board or the user-stats interface.
int32_t PluginModel::totalEntries() const {
    if (!services_ || board_ == 0 || !steam_.started())
        return kError;
    return intToNumber(steam_.boardEntryCount(board_));
}

// The name kept when the board was found, written after a shutdown too; when the find answer
// came while Steam was shut down, Steam is asked at each read.
Outcome PluginModel::boardName(uint32_t capacity) const {
    if (!services_ || board_ == 0 || (!boardNameKept_ && !steam_.started()))
        return untouched(kError);
    return written(kTrue, steam_.boardName(board_), capacity);
}

// A find in every respect; a sort or display Steam does not know is refused before Steam is
// asked, so an earlier find stays in flight.
Outcome PluginModel::findOrCreate(const std::string* name, int32_t rawSort, int32_t rawDisplay) {
    if (!services_ || name == nullptr)
        return result(0);
    leaderboardReady_ = false;
    scoresReady_ = false;
    board_ = 0;
    findStatus_ = -1;
    const int32_t sort = numberToInt(rawSort);
    const int32_t display = numberToInt(rawDisplay);
    if (!steam_.started() || (sort != 1 && sort != 2) || display < 1 || display > 3)
        return result(0);
    pendingFind_ = steam_.findOrCreateLeaderboard(*name, sort, display);
    findStatus_ = pendingFind_ != 0 ? 0 : -1;
    return result(0);
}

int32_t PluginModel::setUploadDetail(int32_t rawIndex, int32_t rawValue) {
    const int32_t i = numberToInt(rawIndex);
    if (!services_ || i < 0 || i >= 64)
        return kError;
    uploadDetails_[static_cast<size_t>(i)] = numberToInt(rawValue);
    if (i >= uploadDetailCount_)
        uploadDetailCount_ = i + 1;
    return kTrue;
}

void PluginModel::clearUploadDetails() {
    if (!services_)
        return;
    uploadDetails_.assign(64, 0);
    uploadDetailCount_ = 0;
}

} // namespace model
