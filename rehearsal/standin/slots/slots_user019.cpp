// "SteamUser019": every slot in the order the Steam client serves it, with the bytes its callee
// pops. The served slots are implemented in user.cpp.
#include "rehearsal/standin/slots/interfaces.h"

#define SIM_USER019_SLOTS(X)                                                                       \
    X(0, GetHSteamUser, 0, UNSERVED)                                                               \
    X(1, BLoggedOn, 0, SERVED)                                                                     \
    X(2, GetSteamID, 4, SERVED)                                                                    \
    X(3, InitiateGameConnection, 28, UNSERVED)                                                     \
    X(4, TerminateGameConnection, 8, UNSERVED)                                                     \
    X(5, TrackAppUsageEvent, 16, UNSERVED)                                                         \
    X(6, GetUserDataFolder, 8, UNSERVED)                                                           \
    X(7, StartVoiceRecording, 0, UNSERVED)                                                         \
    X(8, StopVoiceRecording, 0, UNSERVED)                                                          \
    X(9, GetAvailableVoice, 12, UNSERVED)                                                          \
    X(10, GetVoice, 36, UNSERVED)                                                                  \
    X(11, DecompressVoice, 24, UNSERVED)                                                           \
    X(12, GetVoiceOptimalSampleRate, 0, UNSERVED)                                                  \
    X(13, GetAuthSessionTicket, 12, UNSERVED)                                                      \
    X(14, BeginAuthSession, 16, UNSERVED)                                                          \
    X(15, EndAuthSession, 8, UNSERVED)                                                             \
    X(16, CancelAuthTicket, 4, UNSERVED)                                                           \
    X(17, UserHasLicenseForApp, 12, UNSERVED)                                                      \
    X(18, BIsBehindNAT, 0, UNSERVED)                                                               \
    X(19, AdvertiseGame, 16, UNSERVED)                                                             \
    X(20, RequestEncryptedAppTicket, 8, UNSERVED)                                                  \
    X(21, GetEncryptedAppTicket, 12, UNSERVED)                                                     \
    X(22, GetGameBadgeLevel, 8, UNSERVED)                                                          \
    X(23, GetPlayerSteamLevel, 0, UNSERVED)                                                        \
    X(24, RequestStoreAuthURL, 4, UNSERVED)                                                        \
    X(25, BIsPhoneVerified, 0, UNSERVED)                                                           \
    X(26, BIsTwoFactorEnabled, 0, UNSERVED)                                                        \
    X(27, BIsPhoneIdentifying, 0, UNSERVED)                                                        \
    X(28, BIsPhoneRequiringVerification, 0, UNSERVED)

using namespace sim_user019;
SIM_SLOT_TABLE(kSimUser019, g_simUser019, "SteamUser019", 29, SIM_USER019_SLOTS)
