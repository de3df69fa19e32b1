#include "rehearsal/standin/slots/slot_table.h"

#include <stdio.h>

#include "rehearsal/standin/world/log.h"

// Also said on stderr at once: a caller that reached an unserved slot may have passed other
// arguments than the slot pops, and then does not live to read the log.
void simUnservedSlot(const SimSlotTable& table, int slot) {
    const char* name = slot >= 0 && slot < table.count ? table.names[slot] : "?";
    fprintf(stderr, "steam stand-in: %s slot %d (%s) called, which it does not serve\n",
            table.version, slot, name);
    simViolation("%s slot %d (%s) called, which the stand-in does not serve", table.version, slot,
                 name);
}
