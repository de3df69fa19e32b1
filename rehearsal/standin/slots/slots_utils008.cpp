// "SteamUtils008", which Valve's 2016 steam_api asks for at init and uses every frame: the slots
// it calls (the same numbers as in 009 and 010) and the slots around them as in 009, in the order
// the Steam client serves them. The served slots are those of 010: GetAppID in world/utils.cpp,
// RunFrame in client_face.cpp.
#include "rehearsal/standin/slots/client_interfaces.h"
#include "rehearsal/standin/slots/interfaces.h"

#define SIM_UTILS008_SLOTS(X)                                                                      \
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
    X(24, IsSteamRunningInVR, 0, UNSERVED)

using namespace sim_utils010;
SIM_SLOT_TABLE(kSimUtils008, g_simUtils008, "SteamUtils008", 25, SIM_UTILS008_SLOTS)
