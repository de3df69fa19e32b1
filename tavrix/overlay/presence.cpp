#include "tavrix/overlay/presence.h"

#include "tavrix/steam/steam_context.h"

namespace presence {

bool setRichPresence(const char* key, const char* value) {
    ISteamFriends* friends = steamContext().friends;
    return friends != nullptr && friends->SetRichPresence(key, value);
}

bool clearRichPresence() {
    ISteamFriends* friends = steamContext().friends;
    if (friends == nullptr)
        return false;
    friends->ClearRichPresence();
    return true;
}

bool setPlayedWith(CSteamID user) {
    ISteamFriends* friends = steamContext().friends;
    if (friends == nullptr)
        return false;
    friends->SetPlayedWith(user);
    return true;
}

int32_t friendCount() {
    ISteamFriends* friends = steamContext().friends;
    return friends != nullptr ? friends->GetFriendCount(k_EFriendFlagImmediate) : 0;
}

namespace {

// An index is checked against the count first: Steam is never asked for one outside it.
CSteamID friendOf(ISteamFriends& friends, int32_t index) {
    if (index < 0 || index >= friends.GetFriendCount(k_EFriendFlagImmediate))
        return 0;
    return steamFriendByIndex(friends, index);
}

} // namespace

CSteamID friendAt(int32_t index) {
    ISteamFriends* friends = steamContext().friends;
    return friends != nullptr ? friendOf(*friends, index) : 0;
}

const char* friendName(int32_t index) {
    ISteamFriends* friends = steamContext().friends;
    const CSteamID user = friends != nullptr ? friendOf(*friends, index) : 0;
    if (user == 0)
        return nullptr;
    const char* name = friends->GetFriendPersonaName(user);
    return name != nullptr ? name : "";
}

} // namespace presence
