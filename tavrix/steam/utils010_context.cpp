/*
 * Fills a one-pointer init block, nulling the pointer first so that a missing pipe or client
 * leaves null and not a pointer from an earlier session.
 */
#include "tavrix/steam/utils010_context.h"

SteamUtils010InitData g_steamUtils010Init = {&fillSteamUtils010, 0, nullptr};

void TAVRIX_CALL fillSteamUtils010(void* pointers) {
    ISteamUtils010*& utils = *static_cast<ISteamUtils010**>(pointers);
    utils = nullptr;
    const HSteamPipe pipe = SteamAPI_GetHSteamPipe();
    if (pipe == 0)
        return;
    ISteamClient* client =
        static_cast<ISteamClient*>(SteamInternal_CreateInterface("SteamClient017"));
    if (client != nullptr)
        utils = reinterpret_cast<ISteamUtils010*>(client->GetISteamUtils(pipe, "SteamUtils010"));
}
