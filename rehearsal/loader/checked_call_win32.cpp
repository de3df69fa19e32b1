#include "rehearsal/loader/checked_call.h"

#if defined(__i386__)

// cdecl: loaderCheckedCall(function, words, count, stackShift): count 32-bit words. The stack
// pointer before the arguments are pushed is kept in EDI (callee-saved), compared after the call
// and restored.
extern "C" int32_t loaderCheckedCall(void* function, const intptr_t* arguments, int count,
                                     int32_t* stackShift);
__asm__(".text\n"
        ".globl _loaderCheckedCall\n"
        "_loaderCheckedCall:\n"
        "    pushl %ebp\n"
        "    movl %esp, %ebp\n"
        "    pushl %ebx\n"
        "    pushl %esi\n"
        "    pushl %edi\n"
        "    movl 12(%ebp), %esi\n" // arguments
        "    movl 16(%ebp), %ecx\n" // count
        "    movl %esp, %edi\n"
        "1:  testl %ecx, %ecx\n"
        "    jz 2f\n"
        "    decl %ecx\n"
        "    pushl (%esi,%ecx,4)\n" // the last argument first
        "    jmp 1b\n"
        "2:  movl 16(%ebp), %ebx\n"
        "    shll $2, %ebx\n"
        "    call *8(%ebp)\n"
        "    addl %ebx, %esp\n" // the caller removes its arguments
        "    movl %esp, %ecx\n"
        "    subl %edi, %ecx\n" // 0 when the call was balanced
        "    movl %edi, %esp\n"
        "    movl 20(%ebp), %edx\n"
        "    movl %ecx, (%edx)\n"
        "    popl %edi\n"
        "    popl %esi\n"
        "    popl %ebx\n"
        "    popl %ebp\n"
        "    ret\n");

EngineNumber checkedCall(void* fn, const ScriptExport& e, const ExportArgument* args,
                         int32_t* stackShift) {
    intptr_t words[script_export::kMaxArguments];
    for (int i = 0; i < e.arguments.count; ++i)
        words[i] = e.arguments.kinds[i] == script_export::Argument::NumberIn
                       ? static_cast<intptr_t>(args[i].number)
                       : reinterpret_cast<intptr_t>(args[i].string);
    return loaderCheckedCall(fn, words, e.arguments.count, stackShift);
}

int32_t checkedBindCall(void* fn, EngineBlock* block, int32_t* stackShift) {
    const intptr_t word = reinterpret_cast<intptr_t>(block);
    return loaderCheckedCall(fn, &word, 1, stackShift);
}

#else

// 64-bit Windows has one convention, in which the caller owns the whole frame.
EngineNumber checkedCall(void* fn, const ScriptExport& e, const ExportArgument* args,
                         int32_t* stackShift) {
    *stackShift = 0;
    return e.call(fn, args);
}

int32_t checkedBindCall(void* fn, EngineBlock* block, int32_t* stackShift) {
    *stackShift = 0;
    return reinterpret_cast<int32_t(TAVRIX_CALL*)(EngineBlock*)>(fn)(block);
}

#endif
