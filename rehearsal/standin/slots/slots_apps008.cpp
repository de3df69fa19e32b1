// "STEAMAPPS_INTERFACE_VERSION008": every slot in the order the Steam client serves it, with the
// bytes its callee pops. The served slots are implemented in world/apps.cpp.
#include "rehearsal/standin/slots/interfaces.h"

#define SIM_APPS008_SLOTS(X)                                                                       \
    X(0, BIsSubscribed, 0, SERVED)                                                                 \
    X(1, BIsLowViolence, 0, SERVED)                                                                \
    X(2, BIsCybercafe, 0, SERVED)                                                                  \
    X(3, BIsVACBanned, 0, SERVED)                                                                  \
    X(4, GetCurrentGameLanguage, 0, SERVED)                                                        \
    X(5, GetAvailableGameLanguages, 0, SERVED)                                                     \
    X(6, BIsSubscribedApp, 4, SERVED)                                                              \
    X(7, BIsDlcInstalled, 4, SERVED)                                                               \
    X(8, GetEarliestPurchaseUnixTime, 4, SERVED)                                                   \
    X(9, BIsSubscribedFromFreeWeekend, 0, SERVED)                                                  \
    X(10, GetDLCCount, 0, SERVED)                                                                  \
    X(11, BGetDLCDataByIndex, 20, SERVED)                                                          \
    X(12, InstallDLC, 4, SERVED)                                                                   \
    X(13, UninstallDLC, 4, SERVED)                                                                 \
    X(14, RequestAppProofOfPurchaseKey, 4, UNSERVED)                                               \
    X(15, GetCurrentBetaName, 8, SERVED)                                                           \
    X(16, MarkContentCorrupt, 4, UNSERVED)                                                         \
    X(17, GetInstalledDepots, 12, UNSERVED)                                                        \
    X(18, GetAppInstallDir, 12, SERVED)                                                            \
    X(19, BIsAppInstalled, 4, UNSERVED)                                                            \
    X(20, GetAppOwner, 4, SERVED)                                                                  \
    X(21, GetLaunchQueryParam, 4, SERVED)                                                          \
    X(22, GetDlcDownloadProgress, 12, UNSERVED)                                                    \
    X(23, GetAppBuildId, 0, SERVED)                                                                \
    X(24, RequestAllProofOfPurchaseKeys, 0, UNSERVED)                                              \
    X(25, GetFileDetails, 4, UNSERVED)                                                             \
    X(26, GetLaunchCommandLine, 8, UNSERVED)                                                       \
    X(27, BIsSubscribedFromFamilySharing, 0, UNSERVED)                                             \
    X(28, BIsTimedTrial, 8, UNSERVED)                                                              \
    X(29, SetDlcContext, 4, UNSERVED)                                                              \
    X(30, GetNumBetas, 8, UNSERVED)                                                                \
    X(31, GetBetaInfo, 28, UNSERVED)                                                               \
    X(32, SetActiveBeta, 4, UNSERVED)

using namespace sim_apps008;
SIM_SLOT_TABLE(kSimApps008, g_simApps008, "STEAMAPPS_INTERFACE_VERSION008", 33, SIM_APPS008_SLOTS)
