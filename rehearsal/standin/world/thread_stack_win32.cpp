#include <windows.h>

#include "rehearsal/standin/world/thread_stack.h"

namespace {

// The thread information block's own address, read from its self field (what NtCurrentTeb()
// does, without the intrinsic that trips the compiler's bounds check).
const NT_TIB* currentTib() {
    NT_TIB* tib;
#if defined(__i386__)
    __asm__("movl %%fs:0x18, %0" : "=r"(tib));
#else
    __asm__("movq %%gs:0x30, %0" : "=r"(tib));
#endif
    return tib;
}

} // namespace

// The thread's stack as its information block records it: from the lowest committed page
// (StackLimit) up to, not including, StackBase.
bool simOnThreadStack(const void* address, size_t bytes) {
    const NT_TIB* tib = currentTib();
    const char* p = static_cast<const char*>(address);
    const char* low = static_cast<const char*>(tib->StackLimit);
    const char* high = static_cast<const char*>(tib->StackBase);
    return p >= low && p < high && bytes <= static_cast<size_t>(high - p);
}
