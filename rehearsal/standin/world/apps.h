// The world's app: its license, build, branch, folder, owner, launch parameters, languages and
// DLC, as the steamsim_* functions configure them and the apps interface reads them.
//
// Fixed tables and a fixed text arena, cleared by steamsim_reset; nothing here allocates.
#pragma once

#include <stdint.h>

enum {
    kSimMaxDlc = 32,
    kSimMaxLaunchParams = 16,
    kSimAppTextBytes = 16 * 1024, // DLC names, languages, branch, folder, launch parameters
};

// The game opened a store page in the overlay: the player buys the DLC there when the world says
// so (steamsim_buy_dlc_in_store).
void simStorePageOpened(uint32_t appId);

// Back to the app steamsim.h describes; called by steamsim_reset.
void simResetApps();
