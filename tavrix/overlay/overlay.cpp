#include "tavrix/overlay/overlay.h"

#include "tavrix/steam/steam_context.h"

Overlay::Overlay() : overlayActive(false), activatedCallback(this, &Overlay::handleActivated) {}

void Overlay::handleActivated(GameOverlayActivated_t* payload) {
    overlayActive = payload->active != 0;
}

bool Overlay::enabled() const {
    ISteamUtils* utils = steamContext().utils;
    return utils != nullptr && utils->IsOverlayEnabled();
}

bool Overlay::activate(const char* dialog) {
    ISteamFriends* friends = steamContext().friends;
    if (friends == nullptr)
        return false;
    friends->ActivateGameOverlay(dialog);
    return true;
}

bool Overlay::activateToWebPage(const char* url) {
    ISteamFriends* friends = steamContext().friends;
    if (friends == nullptr)
        return false;
    friends->ActivateGameOverlayToWebPage(url);
    return true;
}

bool Overlay::activateToStore(AppId_t app, int32_t flag) {
    ISteamFriends* friends = steamContext().friends;
    if (friends == nullptr || flag < k_EOverlayToStoreFlag_None ||
        flag > k_EOverlayToStoreFlag_AddToCartAndShow)
        return false;
    friends->ActivateGameOverlayToStore(app, static_cast<EOverlayToStoreFlag>(flag));
    return true;
}

bool Overlay::activateToUser(const char* dialog, CSteamID user) {
    ISteamFriends* friends = steamContext().friends;
    if (friends == nullptr)
        return false;
    friends->ActivateGameOverlayToUser(dialog, user);
    return true;
}

bool Overlay::setNotificationPosition(int32_t corner) {
    ISteamUtils* utils = steamContext().utils;
    if (utils == nullptr || corner < 0 || corner > 3)
        return false;
    utils->SetOverlayNotificationPosition(corner);
    return true;
}

bool Overlay::setNotificationInset(int32_t horizontal, int32_t vertical) {
    ISteamUtils* utils = steamContext().utils;
    if (utils == nullptr)
        return false;
    utils->SetOverlayNotificationInset(horizontal, vertical);
    return true;
}
