// "SteamFriends015": every slot in the order the Steam client serves it, with the bytes its callee
// pops. The served slots are implemented in
// user.cpp and overlay.cpp.
#include "rehearsal/standin/slots/interfaces.h"

#define SIM_FRIENDS015_SLOTS(X)                                                                    \
    X(0, GetPersonaName, 0, SERVED)                                                                \
    X(1, SetPersonaName, 4, UNSERVED)                                                              \
    X(2, GetPersonaState, 0, UNSERVED)                                                             \
    X(3, GetFriendCount, 4, SERVED)                                                                \
    X(4, GetFriendByIndex, 12, SERVED)                                                             \
    X(5, GetFriendRelationship, 8, UNSERVED)                                                       \
    X(6, GetFriendPersonaState, 8, UNSERVED)                                                       \
    X(7, GetFriendPersonaName, 8, SERVED)                                                          \
    X(8, GetFriendGamePlayed, 12, UNSERVED)                                                        \
    X(9, GetFriendPersonaNameHistory, 12, UNSERVED)                                                \
    X(10, GetFriendSteamLevel, 8, UNSERVED)                                                        \
    X(11, GetPlayerNickname, 8, SERVED)                                                            \
    X(12, GetFriendsGroupCount, 0, UNSERVED)                                                       \
    X(13, GetFriendsGroupIDByIndex, 4, UNSERVED)                                                   \
    X(14, GetFriendsGroupName, 4, UNSERVED)                                                        \
    X(15, GetFriendsGroupMembersCount, 4, UNSERVED)                                                \
    X(16, GetFriendsGroupMembersList, 12, UNSERVED)                                                \
    X(17, HasFriend, 12, UNSERVED)                                                                 \
    X(18, GetClanCount, 0, UNSERVED)                                                               \
    X(19, GetClanByIndex, 8, UNSERVED)                                                             \
    X(20, GetClanName, 8, UNSERVED)                                                                \
    X(21, GetClanTag, 8, UNSERVED)                                                                 \
    X(22, GetClanActivityCounts, 20, UNSERVED)                                                     \
    X(23, DownloadClanActivityCounts, 8, UNSERVED)                                                 \
    X(24, GetFriendCountFromSource, 8, UNSERVED)                                                   \
    X(25, GetFriendFromSourceByIndex, 16, UNSERVED)                                                \
    X(26, IsUserInSource, 16, UNSERVED)                                                            \
    X(27, SetInGameVoiceSpeaking, 12, UNSERVED)                                                    \
    X(28, ActivateGameOverlay, 4, SERVED)                                                          \
    X(29, ActivateGameOverlayToUser, 12, SERVED)                                                   \
    X(30, ActivateGameOverlayToWebPage, 4, SERVED)                                                 \
    X(31, ActivateGameOverlayToStore, 8, SERVED)                                                   \
    X(32, SetPlayedWith, 8, SERVED)                                                                \
    X(33, ActivateGameOverlayInviteDialog, 8, UNSERVED)                                            \
    X(34, GetSmallFriendAvatar, 8, UNSERVED)                                                       \
    X(35, GetMediumFriendAvatar, 8, UNSERVED)                                                      \
    X(36, GetLargeFriendAvatar, 8, UNSERVED)                                                       \
    X(37, RequestUserInformation, 12, SERVED)                                                      \
    X(38, RequestClanOfficerList, 8, UNSERVED)                                                     \
    X(39, GetClanOwner, 12, UNSERVED)                                                              \
    X(40, GetClanOfficerCount, 8, UNSERVED)                                                        \
    X(41, GetClanOfficerByIndex, 16, UNSERVED)                                                     \
    X(42, GetUserRestrictions, 0, UNSERVED)                                                        \
    X(43, SetRichPresence, 8, SERVED)                                                              \
    X(44, ClearRichPresence, 0, SERVED)                                                            \
    X(45, GetFriendRichPresence, 12, UNSERVED)                                                     \
    X(46, GetFriendRichPresenceKeyCount, 8, UNSERVED)                                              \
    X(47, GetFriendRichPresenceKeyByIndex, 12, UNSERVED)                                           \
    X(48, RequestFriendRichPresence, 8, UNSERVED)                                                  \
    X(49, InviteUserToGame, 12, UNSERVED)                                                          \
    X(50, GetCoplayFriendCount, 0, UNSERVED)                                                       \
    X(51, GetCoplayFriend, 8, UNSERVED)                                                            \
    X(52, GetFriendCoplayTime, 8, UNSERVED)                                                        \
    X(53, GetFriendCoplayGame, 8, UNSERVED)                                                        \
    X(54, JoinClanChatRoom, 8, UNSERVED)                                                           \
    X(55, LeaveClanChatRoom, 8, UNSERVED)                                                          \
    X(56, GetClanChatMemberCount, 8, UNSERVED)                                                     \
    X(57, GetChatMemberByIndex, 16, UNSERVED)                                                      \
    X(58, SendClanChatMessage, 12, UNSERVED)                                                       \
    X(59, GetClanChatMessage, 28, UNSERVED)                                                        \
    X(60, IsClanChatAdmin, 16, UNSERVED)                                                           \
    X(61, IsClanChatWindowOpenInSteam, 8, UNSERVED)                                                \
    X(62, OpenClanChatWindowInSteam, 8, UNSERVED)                                                  \
    X(63, CloseClanChatWindowInSteam, 8, UNSERVED)                                                 \
    X(64, SetListenForFriendsMessages, 4, UNSERVED)                                                \
    X(65, ReplyToFriendMessage, 12, UNSERVED)                                                      \
    X(66, GetFriendMessage, 24, UNSERVED)                                                          \
    X(67, GetFollowerCount, 8, UNSERVED)                                                           \
    X(68, IsFollowing, 8, UNSERVED)                                                                \
    X(69, EnumerateFollowingList, 4, UNSERVED)                                                     \
    X(70, IsClanPublic, 8, UNSERVED)                                                               \
    X(71, IsClanOfficialGameGroup, 8, UNSERVED)

using namespace sim_friends015;
SIM_SLOT_TABLE(kSimFriends015, g_simFriends015, "SteamFriends015", 72, SIM_FRIENDS015_SLOTS)
