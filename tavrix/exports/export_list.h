// The script exports, one row each: the only list of them. The declarations
// (tavrix/exports/exports.h), the table hosts and tests call them through
// (tavrix/exports/export_table.h), the DLL's module definition file (cmake/module_definition.cmake)
// and the tests' walks over every export are made from it; the README's export reference is
// checked against it, and each export's definition must have the type its row gives.
//
// X(name, result, service, noService, refused, arguments...)
//   result     what the number means: Int, Number (a value with a fraction), Truth (1 or 0),
//              Status (0 under way, 1 done, -1 failed) or None (nothing a script may rely
//              on); all are EngineNumbers
//   service    the service the export reaches: Lifecycle (none, Steam itself), Stats,
//              Leaderboard, Apps, Overlay or Cloud
//   noService  the result, in script units, while the service does not exist yet; kNothing
//              when it then does nothing, kNa for lifecycle exports
//   refused    the result for a missing string record, or one without a buffer; kNothing when
//              it then does nothing, kNa without a string argument
//   arguments  in order: NumberIn (an EngineNumber), TextIn (a string record the export reads),
//              TextOut (a string record the export writes)
#pragma once

#include <stdint.h>

#include "tavrix/engine/engine_number.h"
#include "tavrix/engine/engine_string.h"
#include "tavrix/platform/abi.h"

// clang-format off
#define TAVRIX_SCRIPT_EXPORTS(X)                                                                   \
    X(initSteam,                    Truth,  Lifecycle,   kNa,      kNa)                            \
    X(shutdownSteam,                None,   Lifecycle,   kNa,      kNa)                            \
    X(runSteamCallbacks,            None,   Lifecycle,   kNa,      kNa)                            \
    X(getPlayerName,                Truth,  Lifecycle,   kNa,      0,        TextOut)              \
    X(getSteamInitError,            Truth,  Lifecycle,   kNa,      0,        TextOut)              \
    X(requestStats,                 None,   Stats,       kNothing, kNa)                            \
    X(statsReceived,                Truth,  Stats,       0,        kNa)                            \
    X(unlockAchievement,            Truth,  Stats,       0,        0,        TextIn)               \
    X(findLeaderboard,              None,   Leaderboard, kNothing, kNothing, TextIn)               \
    X(uploadScore,                  None,   Leaderboard, kNothing, kNa,      NumberIn)             \
    X(downloadScoresAroundUser,     Truth,  Leaderboard, 0,        kNa,      NumberIn, NumberIn)   \
    X(downloadScoresGlobal,         Truth,  Leaderboard, 0,        kNa,      NumberIn, NumberIn)   \
    X(downloadScoresFriends,        Truth,  Leaderboard, 0,        kNa)                            \
    X(getLeaderboardItem_AccountID, Int,    Leaderboard, -1,       kNa,      NumberIn)             \
    X(getLeaderboardItem_Score,     Int,    Leaderboard, -1,       kNa,      NumberIn)             \
    X(getLeaderboardItem_Rank,      Int,    Leaderboard, -1,       kNa,      NumberIn)             \
    X(getLeaderboardItem_Name,      Int,    Leaderboard, -1,       -1,       NumberIn, TextOut)    \
    X(isLeaderboardReady,           Truth,  Leaderboard, 0,        kNa)                            \
    X(isScoresReady,                Truth,  Leaderboard, 0,        kNa)                            \
    X(getLeaderboardStatus,         Status, Leaderboard, 0,        kNa)                            \
    X(getScoresStatus,              Status, Leaderboard, 0,        kNa)                            \
    X(getUploadStatus,              Status, Leaderboard, 0,        kNa)                            \
    X(getStatsStatus,               Status, Stats,       0,        kNa)                            \
    X(getLeaderboardEntryCount,     Int,    Leaderboard, 0,        kNa)                            \
    X(getUploadRank,                Int,    Leaderboard, 0,        kNa)                            \
    X(getUploadChanged,             Truth,  Leaderboard, 0,        kNa)                            \
    X(getPlayerSteamID,             Truth,  Lifecycle,   kNa,      0,        TextOut)              \
    X(getLeaderboardItem_SteamID,   Int,    Leaderboard, -1,       -1,       NumberIn, TextOut)    \
    X(isNamesReady,                 Truth,  Leaderboard, 0,        kNa)                            \
    X(uploadScoreForce,             None,   Leaderboard, kNothing, kNa,      NumberIn)             \
    X(setUploadDetail,              Int,    Leaderboard, -1,       kNa,      NumberIn, NumberIn)   \
    X(clearUploadDetails,           None,   Leaderboard, kNothing, kNa)                            \
    X(getLeaderboardItem_DetailCount, Int,  Leaderboard, -1,       kNa,      NumberIn)             \
    X(getLeaderboardItem_Detail,    Int,    Leaderboard, -1,       kNa,      NumberIn, NumberIn)   \
    X(findOrCreateLeaderboard,      None,   Leaderboard, kNothing, kNothing, TextIn, NumberIn,     \
                                                                             NumberIn)             \
    X(getLeaderboardTotalEntries,   Int,    Leaderboard, -1,       kNa)                            \
    X(getLeaderboardName,           Int,    Leaderboard, -1,       -1,       TextOut)              \
    X(getStatInt,                          Int,    Stats, 0,  0,   TextIn)                         \
    X(getStatFloat,                        Number, Stats, 0,  0,   TextIn)                         \
    X(setStatInt,                          Truth,  Stats, 0,  0,   TextIn, NumberIn)               \
    X(setStatFloat,                        Truth,  Stats, 0,  0,   TextIn, NumberIn)               \
    X(storeStats,                          Truth,  Stats, 0,  kNa)                                 \
    X(getStoreStatus,                      Status, Stats, 0,  kNa)                                 \
    X(getAchievement,                      Int,    Stats, -1, -1,  TextIn)                         \
    X(clearAchievement,                    Truth,  Stats, 0,  0,   TextIn)                         \
    X(indicateAchievementProgress,         Truth,  Stats, 0,  0,   TextIn, NumberIn, NumberIn)     \
    X(getAchievementCount,                 Int,    Stats, 0,  kNa)                                 \
    X(getAchievementID,                    Int,    Stats, -1, -1,  NumberIn, TextOut)              \
    X(getAchievementDisplayName,           Truth,  Stats, 0,  0,   TextIn, TextOut)                \
    X(getAchievementDescription,           Truth,  Stats, 0,  0,   TextIn, TextOut)                \
    X(isAchievementHidden,                 Int,    Stats, -1, -1,  TextIn)                         \
    X(requestGlobalAchievementPercentages, Truth,  Stats, 0,  kNa)                                 \
    X(getGlobalAchievementsStatus,         Status, Stats, 0,  kNa)                                 \
    X(getAchievementPercent,               Number, Stats, -1, -1,  TextIn)                         \
    X(requestNumberOfPlayers,              Truth,  Stats, 0,  kNa)                                 \
    X(getNumberOfPlayersStatus,            Status, Stats, 0,  kNa)                                 \
    X(getNumberOfPlayers,                  Int,    Stats, 0,  kNa)                                 \
    X(getAppID,                     Truth, Apps, 0,  0,   TextOut)                                 \
    X(isSubscribed,                 Truth, Apps, 0,  kNa)                                          \
    X(isLowViolence,                Truth, Apps, 0,  kNa)                                          \
    X(isCybercafe,                  Truth, Apps, 0,  kNa)                                          \
    X(isVACBanned,                  Truth, Apps, 0,  kNa)                                          \
    X(isSubscribedFromFreeWeekend,  Truth, Apps, 0,  kNa)                                          \
    X(isSubscribedApp,              Int,   Apps, -1, -1,  TextIn)                                  \
    X(getAppOwner,                  Truth, Apps, 0,  0,   TextOut)                                 \
    X(getAppBuildId,                Truth, Apps, 0,  0,   TextOut)                                 \
    X(getCurrentBetaName,           Truth, Apps, 0,  0,   TextOut)                                 \
    X(getEarliestPurchaseUnixTime,  Truth, Apps, 0,  0,   TextIn, TextOut)                         \
    X(getAppInstallDir,             Truth, Apps, 0,  0,   TextIn, TextOut)                         \
    X(getLaunchQueryParam,          Truth, Apps, 0,  0,   TextIn, TextOut)                         \
    X(isDlcInstalled,               Int,   Apps, -1, -1,  TextIn)                                  \
    X(getDLCCount,                  Int,   Apps, 0,  kNa)                                          \
    X(getDLCData,                   Int,   Apps, -1, -1,  NumberIn, TextOut, TextOut)              \
    X(installDLC,                   Truth, Apps, 0,  0,   TextIn)                                  \
    X(uninstallDLC,                 Truth, Apps, 0,  0,   TextIn)                                  \
    X(takeInstalledDLC,             Truth, Apps, 0,  0,   TextOut)                                 \
    X(getCurrentGameLanguage,       Truth, Apps, 0,  0,   TextOut)                                 \
    X(getAvailableGameLanguages,    Truth, Apps, 0,  0,   TextOut)                                 \
    X(getSteamUILanguage,           Truth, Apps, 0,  0,   TextOut)                                 \
    X(isOverlayEnabled,               Truth, Overlay, 0,        kNa)                               \
    X(isOverlayActive,                Truth, Overlay, 0,        kNa)                               \
    X(activateGameOverlay,            None,  Overlay, kNothing, kNothing, TextIn)                  \
    X(activateGameOverlayToWebPage,   None,  Overlay, kNothing, kNothing, TextIn)                  \
    X(activateGameOverlayToStore,     Truth, Overlay, 0,        0,        TextIn, NumberIn)        \
    X(activateGameOverlayToUser,      Truth, Overlay, 0,        0,        TextIn, TextIn)          \
    X(setOverlayNotificationPosition, Truth, Overlay, 0,        kNa,      NumberIn)                \
    X(setOverlayNotificationInset,    None,  Overlay, kNothing, kNa,      NumberIn, NumberIn)      \
    X(setRichPresence,                Truth, Overlay, 0,        0,        TextIn, TextIn)          \
    X(clearRichPresence,              None,  Overlay, kNothing, kNa)                               \
    X(setPlayedWith,                  Truth, Overlay, 0,        0,        TextIn)                  \
    X(getFriendCount,                 Int,   Overlay, 0,        kNa)                               \
    X(getFriendSteamID,               Int,   Overlay, -1,       -1,       NumberIn, TextOut)       \
    X(getFriendPersonaName,           Int,   Overlay, -1,       -1,       NumberIn, TextOut)       \
    X(getSecondsSinceAppActive,       Int,   Overlay, 0,        kNa)                               \
    X(getServerRealTime,              Truth, Overlay, 0,        0,        TextOut)                 \
    X(getIPCountry,                   Truth, Overlay, 0,        0,        TextOut)                 \
    X(getCurrentBatteryPower,         Int,   Overlay, -1,       kNa)                               \
    X(isSteamRunningInVR,             Truth, Overlay, 0,        kNa)                               \
    X(isSteamInBigPictureMode,        Truth, Overlay, 0,        kNa)                               \
    X(isSteamRunningOnSteamDeck,      Truth, Overlay, 0,        kNa)                               \
    X(isCloudEnabledForAccount,            Truth,  Cloud, 0,  kNa)                                 \
    X(isCloudEnabledForApp,                Truth,  Cloud, 0,  kNa)                                 \
    X(setCloudEnabledForApp,               None,   Cloud, kNothing, kNa, NumberIn)                 \
    X(fileWrite,                           Truth,  Cloud, 0,  0,   TextIn, TextIn)                 \
    X(fileRead,                            Int,    Cloud, 0,  0,   TextIn, TextOut)                \
    X(fileExists,                          Truth,  Cloud, 0,  0,   TextIn)                         \
    X(filePersisted,                       Truth,  Cloud, 0,  0,   TextIn)                         \
    X(fileDelete,                          Truth,  Cloud, 0,  0,   TextIn)                         \
    X(fileForget,                          Truth,  Cloud, 0,  0,   TextIn)                         \
    X(getFileSize,                         Truth,  Cloud, 0,  0,   TextIn, TextOut)                \
    X(getFileTimestamp,                    Truth,  Cloud, 0,  0,   TextIn, TextOut)                \
    X(getFileCount,                        Int,    Cloud, 0,  kNa)                                 \
    X(getFileName,                         Int,    Cloud, -1, -1,  NumberIn, TextOut)              \
    X(getCloudQuota,                       Truth,  Cloud, 0,  0,   TextOut, TextOut)               \
    X(fileWriteAsync,                      Truth,  Cloud, 0,  0,   TextIn, TextIn)                 \
    X(fileReadAsync,                       Truth,  Cloud, 0,  0,   TextIn)                         \
    X(getFileWriteStatus,                  Status, Cloud, 0,  kNa)                                 \
    X(getFileReadStatus,                   Status, Cloud, 0,  kNa)                                 \
    X(takeFileRead,                        Int,    Cloud, 0,  0,   TextOut)
// clang-format on

namespace script_export {
// Which field of an ExportArgument a call reads, and which arguments are string records. recordsOf
// counts every kind except NumberIn as a record, while takesText names TextIn and TextOut one by
// one, so a new kind has to be placed in both. NumberIn is also the value that fills the unused
// places of Arguments::kinds: getStatInt has count 1 and kinds TextIn, NumberIn, NumberIn,
// NumberIn. A loop over kinds must therefore stop at count, or it finds a number that the export
// does not take.
enum class Argument : uint8_t { NumberIn, TextIn, TextOut };
} // namespace script_export

// Argument kinds as types, so that a row's argument list gives its C signature.
struct NumberIn {
    // Type does two jobs: ScriptFunction puts it into the export's C signature, and pass<NumberIn>
    // returns it from the number field of an ExportArgument. The two must stay the same type,
    // since callAs hands the result of pass directly to the function pointer it has cast.
    typedef EngineNumber Type;
    // Ties this type to its enum value at compile time. argumentsOf stores it in the row's table
    // entry, and recordsOf leaves it out of the record count, so uploadScore, with one NumberIn,
    // has kRecords 0 and must use the withService overload that takes no record.
    static constexpr script_export::Argument kind = script_export::Argument::NumberIn;
};
// A separate type from TextOut although both stand for the same pointer, because a row's meaning
// lies in the kind and not in the C type. These three types are at global scope, where the
// unqualified names in a row are found from each namespace that expands the list. The enumerators
// of the same names do not collide with them, as Argument is a scoped enum.
struct TextIn {
    // The pointer may be null, and the record behind it may lack a buffer. Either case reaches the
    // export unchanged through pass, and it is the guards in guard.h that turn it into the row's
    // refused result before the service is called. The pointer is not const, so the C type alone
    // does not keep an export from writing to a record it is meant to read.
    typedef EngineString* Type;
    // Counts as one string record for the guards, wherever it stands in the row.
    // findOrCreateLeaderboard lists TextIn, NumberIn, NumberIn: recordsOf adds 1 + 0 + 0, so only
    // the withService overload with a single record compiles for it.
    static constexpr script_export::Argument kind = script_export::Argument::TextIn;
};
// A record the export fills for the script. It must already have a buffer when the call is made:
// the guards test it just as they test an input, and before the service is called, so no work is
// done whose text would have nowhere to go. getDLCData, with two of these after its index, has
// kRecords 2 and needs both records present.
struct TextOut {
    // The same C type as TextIn, so exchanging the two kinds in a row changes no signature.
    // fileWrite (TextIn, TextIn) and fileRead (TextIn, TextOut) are both
    // EngineNumber(EngineString*, EngineString*), and TAVRIX_CHECK_EXPORT_TYPES accepts either
    // order. Whoever edits a row has to compare the kinds with what the export's body really does.
    typedef EngineString* Type;
    // The one thing that tells an output record from an input once the row has become data:
    // ScriptExport::takes(Argument::TextOut) finds it in the table. The guards make no such
    // distinction, as recordsOf only asks whether the kind differs from NumberIn.
    static constexpr script_export::Argument kind = script_export::Argument::TextOut;
};

// The C type of an export whose row lists these argument kinds.
template <typename... Kinds>
using ScriptFunction = EngineNumber TAVRIX_CALL(typename Kinds::Type...);

// Each export's C type by name, for code that holds a pointer to one export:
// script_export::Signature::getLeaderboardItem_Name is EngineNumber(EngineNumber, EngineString*).
namespace script_export::Signature {
// Only the name and the argument kinds are used here, so the other columns may hold names that
// mean nothing at this point, such as kNa, which is defined further down. A row without arguments
// leaves the variadic part empty, and ScriptFunction<> is then EngineNumber(). The aliases need a
// namespace of their own, because exports.h declares functions with these very names at global
// scope.
#define TAVRIX_SIGNATURE(name, result, service, noService, refused, ...)                           \
    using name = ScriptFunction<__VA_ARGS__>;
// Makes one alias per row. A name listed twice with different C signatures already fails here.
// Listed twice with the same signature it passes, since repeating an identical alias is allowed,
// and fails only at the row tags of guard.h, where a struct would be defined twice.
TAVRIX_SCRIPT_EXPORTS(TAVRIX_SIGNATURE)
#undef TAVRIX_SIGNATURE
} // namespace script_export::Signature

namespace script_export {

// How to read the returned number; it does not alter the C type, which is EngineNumber for each
// row. None goes together with kNothing: consistent() in export_table.h rejects a row that has one
// without the other, wherever that column applies. An export that answers -1 besides 1 and 0 is an
// Int and not a Truth, as isDlcInstalled is, whose row gives -1 both without the service and for a
// missing record.
enum class Result : uint8_t { Int, Number, Truth, Status, None };
// Selects the class whose instance() the guards ask for, through ServiceOf<Row::kService>.
// Lifecycle stands for having no service: such a row must have kNa in its noService column, and if
// it takes one string record it goes through withRecord, which refuses at compile time a row of
// any other service.
enum class Service : uint8_t { Lifecycle, Stats, Leaderboard, Apps, Overlay, Cloud };

// The values of the noService and refused columns that are not results.
constexpr int32_t kNa = INT32_MIN + 1;  // the case cannot arise
// Like kNa, far outside what a result column can hold. resultOf multiplies a real result by 1024,
// so -1 becomes -1024, and a column must lie between -2097152 and 2097151 for the product to fit
// in 32 bits. Both markers would overflow there, which is why resultOf tests for them first and
// returns kEngineFalse. The two must also differ from each other, since consistent() tells "does
// nothing" from "cannot arise" by comparing them.
constexpr int32_t kNothing = INT32_MIN; // the export does nothing; its result means nothing

} // namespace script_export
