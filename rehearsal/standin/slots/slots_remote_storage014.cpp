// "STEAMREMOTESTORAGE_INTERFACE_VERSION014": every slot in the order the Steam client serves it,
// with the bytes its callee pops. 014 is 013's table but for slot 20, GetQuota, whose two counts
// are 64-bit (the same 8 bytes of pointers). The served slots are implemented in
// remote_storage.cpp.
#include "rehearsal/standin/slots/interfaces.h"

#define SIM_REMOTE_STORAGE014_SLOTS(X)                                                             \
    X(0, FileWrite, 12, SERVED)                                                                    \
    X(1, FileRead, 12, SERVED)                                                                     \
    X(2, FileWriteAsync, 12, SERVED)                                                               \
    X(3, FileReadAsync, 12, SERVED)                                                                \
    X(4, FileReadAsyncComplete, 16, SERVED)                                                        \
    X(5, FileForget, 4, SERVED)                                                                    \
    X(6, FileDelete, 4, SERVED)                                                                    \
    X(7, FileShare, 4, UNSERVED)                                                                   \
    X(8, SetSyncPlatforms, 8, UNSERVED)                                                            \
    X(9, FileWriteStreamOpen, 4, UNSERVED)                                                         \
    X(10, FileWriteStreamWriteChunk, 16, UNSERVED)                                                 \
    X(11, FileWriteStreamClose, 8, UNSERVED)                                                       \
    X(12, FileWriteStreamCancel, 8, UNSERVED)                                                      \
    X(13, FileExists, 4, SERVED)                                                                   \
    X(14, FilePersisted, 4, SERVED)                                                                \
    X(15, GetFileSize, 4, SERVED)                                                                  \
    X(16, GetFileTimestamp, 4, SERVED)                                                             \
    X(17, GetSyncPlatforms, 4, UNSERVED)                                                           \
    X(18, GetFileCount, 0, SERVED)                                                                 \
    X(19, GetFileNameAndSize, 8, SERVED)                                                           \
    X(20, GetQuota, 8, SERVED)                                                                     \
    X(21, IsCloudEnabledForAccount, 0, SERVED)                                                     \
    X(22, IsCloudEnabledForApp, 0, SERVED)                                                         \
    X(23, SetCloudEnabledForApp, 4, SERVED)                                                        \
    X(24, UGCDownload, 12, UNSERVED)                                                               \
    X(25, GetUGCDownloadProgress, 16, UNSERVED)                                                    \
    X(26, GetUGCDetails, 24, UNSERVED)                                                             \
    X(27, UGCRead, 24, UNSERVED)                                                                   \
    X(28, GetCachedUGCCount, 0, UNSERVED)                                                          \
    X(29, GetCachedUGCHandle, 4, UNSERVED)                                                         \
    X(30, PublishWorkshopFile, 32, UNSERVED)                                                       \
    X(31, CreatePublishedFileUpdateRequest, 8, UNSERVED)                                           \
    X(32, UpdatePublishedFileFile, 12, UNSERVED)                                                   \
    X(33, UpdatePublishedFilePreviewFile, 12, UNSERVED)                                            \
    X(34, UpdatePublishedFileTitle, 12, UNSERVED)                                                  \
    X(35, UpdatePublishedFileDescription, 12, UNSERVED)                                            \
    X(36, UpdatePublishedFileVisibility, 12, UNSERVED)                                             \
    X(37, UpdatePublishedFileTags, 12, UNSERVED)                                                   \
    X(38, CommitPublishedFileUpdate, 8, UNSERVED)                                                  \
    X(39, GetPublishedFileDetails, 12, UNSERVED)                                                   \
    X(40, DeletePublishedFile, 8, UNSERVED)                                                        \
    X(41, EnumerateUserPublishedFiles, 4, UNSERVED)                                                \
    X(42, SubscribePublishedFile, 8, UNSERVED)                                                     \
    X(43, EnumerateUserSubscribedFiles, 4, UNSERVED)                                               \
    X(44, UnsubscribePublishedFile, 8, UNSERVED)                                                   \
    X(45, UpdatePublishedFileSetChangeDescription, 12, UNSERVED)                                   \
    X(46, GetPublishedItemVoteDetails, 8, UNSERVED)                                                \
    X(47, UpdateUserPublishedItemVote, 12, UNSERVED)                                               \
    X(48, GetUserPublishedItemVoteDetails, 8, UNSERVED)                                            \
    X(49, EnumerateUserSharedWorkshopFiles, 20, UNSERVED)                                          \
    X(50, PublishVideo, 36, UNSERVED)                                                              \
    X(51, SetUserPublishedFileAction, 12, UNSERVED)                                                \
    X(52, EnumeratePublishedFilesByUserAction, 8, UNSERVED)                                        \
    X(53, EnumeratePublishedWorkshopFiles, 24, UNSERVED)                                           \
    X(54, UGCDownloadToLocation, 16, UNSERVED)

using namespace sim_remote_storage014;
SIM_SLOT_TABLE(kSimRemoteStorage014, g_simRemoteStorage014,
               "STEAMREMOTESTORAGE_INTERFACE_VERSION014", 55, SIM_REMOTE_STORAGE014_SLOTS)
