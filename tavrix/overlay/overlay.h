// Overlay: whether the Steam overlay is open, and what a game may ask of it.
//
// Construction registers the client callback of Steam's overlay answer (331), which stays
// registered for the life of the process. The answer says opened or closed, whoever opened it
// (the game or the player's key); only its first byte is read, as its size grows with the SDK.
// A "closed" with no "opened" before it leaves the overlay closed. The state is Steam's newest
// answer: 0 until Steam posts one, and 0 again after a shutdown, which drops the answers due.
//
// The requests hand their texts to Steam as given: a web page is opened by Steam's overlay,
// never by the plugin. Each is true when it reached Steam, false without Steam's interface or
// for a value Steam does not know (a store flag outside 0 to 2, a corner outside 0 to 3).
#pragma once

#include "tavrix/steam/steam_callback.h"

class Overlay {
  public:
    Overlay();

    bool active() const { return overlayActive; }
    bool enabled() const;
    bool activate(const char* dialog);
    bool activateToWebPage(const char* url);
    bool activateToStore(AppId_t app, int32_t flag);
    bool activateToUser(const char* dialog, CSteamID user);
    bool setNotificationPosition(int32_t corner);
    bool setNotificationInset(int32_t horizontal, int32_t vertical);

    void handleActivated(GameOverlayActivated_t* payload);
    // Steam was shut down: its closing answer, if one was due, is dropped with the others.
    void steamStopped() { overlayActive = false; }
    const CCallbackBase* binding() const { return activatedCallback.base(); }

  private:
    bool overlayActive;
    CCallback<Overlay, GameOverlayActivated_t, false> activatedCallback;
};
