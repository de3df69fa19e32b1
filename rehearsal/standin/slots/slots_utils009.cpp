// "SteamUtils009": every slot in the order the Steam client serves it, with the bytes its callee
// pops. The served slots are implemented in user.cpp, apps.cpp, overlay.cpp and utils.cpp.
#include "rehearsal/standin/slots/interfaces.h"

#define SIM_UTILS009_SLOTS(X)                                                                      \
    X(0, GetSecondsSinceAppActive, 0, SERVED)                                                      \
    X(1, GetSecondsSinceComputerActive, 0, UNSERVED)                                               \
    X(2, GetConnectedUniverse, 0, UNSERVED)                                                        \
    X(3, GetServerRealTime, 0, SERVED)                                                             \
    X(4, GetIPCountry, 0, SERVED)                                                                  \
    X(5, GetImageSize, 12, UNSERVED)                                                               \
    X(6, GetImageRGBA, 12, UNSERVED)                                                               \
    X(7, GetCSERIPPort, 8, UNSERVED)                                                               \
    X(8, GetCurrentBatteryPower, 0, SERVED)                                                        \
    X(9, GetAppID, 0, SERVED)                                                                      \
    X(10, SetOverlayNotificationPosition, 4, SERVED)                                               \
    X(11, IsAPICallCompleted, 12, UNSERVED)                                                        \
    X(12, GetAPICallFailureReason, 8, UNSERVED)                                                    \
    X(13, GetAPICallResult, 24, UNSERVED)                                                          \
    X(14, RunFrame, 0, UNSERVED)                                                                   \
    X(15, GetIPCCallCount, 0, UNSERVED)                                                            \
    X(16, SetWarningMessageHook, 4, UNSERVED)                                                      \
    X(17, IsOverlayEnabled, 0, SERVED)                                                             \
    X(18, BOverlayNeedsPresent, 0, UNSERVED)                                                       \
    X(19, CheckFileSignature, 4, UNSERVED)                                                         \
    X(20, ShowGamepadTextInput, 20, UNSERVED)                                                      \
    X(21, GetEnteredGamepadTextLength, 0, UNSERVED)                                                \
    X(22, GetEnteredGamepadTextInput, 8, UNSERVED)                                                 \
    X(23, GetSteamUILanguage, 0, SERVED)                                                           \
    X(24, IsSteamRunningInVR, 0, SERVED)                                                           \
    X(25, SetOverlayNotificationInset, 8, SERVED)                                                  \
    X(26, IsSteamInBigPictureMode, 0, SERVED)                                                      \
    X(27, StartVRDashboard, 0, UNSERVED)                                                           \
    X(28, IsVRHeadsetStreamingEnabled, 0, UNSERVED)                                                \
    X(29, SetVRHeadsetStreamingEnabled, 4, UNSERVED)                                               \
    X(30, IsSteamChinaLauncher, 0, UNSERVED)                                                       \
    X(31, InitFilterText, 0, UNSERVED)                                                             \
    X(32, FilterText, 16, UNSERVED)                                                                \
    X(33, GetIPv6ConnectivityState, 4, UNSERVED)

using namespace sim_utils009;
SIM_SLOT_TABLE(kSimUtils009, g_simUtils009, "SteamUtils009", 34, SIM_UTILS009_SLOTS)
