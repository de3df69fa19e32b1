// "SteamUtils010": every slot in the order the Steam client serves it, with the bytes its callee
// pops. Valve's steam_api asks for it at init and at its first frame (GetAppID, RunFrame); the
// plugin asks for it only for the Steam Deck query. GetAppID and the Steam Deck query are
// implemented in world/utils.cpp, RunFrame by each face.
#include "rehearsal/standin/slots/interfaces.h"

#define SIM_UTILS010_SLOTS(X)                                                                      \
    X(0, GetSecondsSinceAppActive, 0, UNSERVED)                                                    \
    X(1, GetSecondsSinceComputerActive, 0, UNSERVED)                                               \
    X(2, GetConnectedUniverse, 0, UNSERVED)                                                        \
    X(3, GetServerRealTime, 0, UNSERVED)                                                           \
    X(4, GetIPCountry, 0, UNSERVED)                                                                \
    X(5, GetImageSize, 12, UNSERVED)                                                               \
    X(6, GetImageRGBA, 12, UNSERVED)                                                               \
    X(7, GetCSERIPPort, 8, UNSERVED)                                                               \
    X(8, GetCurrentBatteryPower, 0, UNSERVED)                                                      \
    X(9, GetAppID, 0, SERVED)                                                                      \
    X(10, SetOverlayNotificationPosition, 4, UNSERVED)                                             \
    X(11, IsAPICallCompleted, 12, UNSERVED)                                                        \
    X(12, GetAPICallFailureReason, 8, UNSERVED)                                                    \
    X(13, GetAPICallResult, 24, UNSERVED)                                                          \
    X(14, RunFrame, 0, SERVED)                                                                     \
    X(15, GetIPCCallCount, 0, UNSERVED)                                                            \
    X(16, SetWarningMessageHook, 4, UNSERVED)                                                      \
    X(17, IsOverlayEnabled, 0, UNSERVED)                                                           \
    X(18, BOverlayNeedsPresent, 0, UNSERVED)                                                       \
    X(19, CheckFileSignature, 4, UNSERVED)                                                         \
    X(20, ShowGamepadTextInput, 20, UNSERVED)                                                      \
    X(21, GetEnteredGamepadTextLength, 0, UNSERVED)                                                \
    X(22, GetEnteredGamepadTextInput, 8, UNSERVED)                                                 \
    X(23, GetSteamUILanguage, 0, UNSERVED)                                                         \
    X(24, IsSteamRunningInVR, 0, UNSERVED)                                                         \
    X(25, SetOverlayNotificationInset, 8, UNSERVED)                                                \
    X(26, IsSteamInBigPictureMode, 0, UNSERVED)                                                    \
    X(27, StartVRDashboard, 0, UNSERVED)                                                           \
    X(28, IsVRHeadsetStreamingEnabled, 0, UNSERVED)                                                \
    X(29, SetVRHeadsetStreamingEnabled, 4, UNSERVED)                                               \
    X(30, IsSteamChinaLauncher, 0, UNSERVED)                                                       \
    X(31, InitFilterText, 4, UNSERVED)                                                             \
    X(32, FilterText, 24, UNSERVED)                                                                \
    X(33, GetIPv6ConnectivityState, 4, UNSERVED)                                                   \
    X(34, IsSteamRunningOnSteamDeck, 0, SERVED)                                                    \
    X(35, ShowFloatingGamepadTextInput, 20, UNSERVED)                                              \
    X(36, SetGameLauncherMode, 4, UNSERVED)                                                        \
    X(37, DismissFloatingGamepadTextInput, 0, UNSERVED)                                            \
    X(38, DismissGamepadTextInput, 0, UNSERVED)

using namespace sim_utils010;
SIM_SLOT_TABLE(kSimUtils010, g_simUtils010, "SteamUtils010", 39, SIM_UTILS010_SLOTS)
