// The loader's check around every export call: a balanced call is passed through with its
// arguments and result; in the 32-bit build a callee that pops words the caller owns is caught
// and the host's own stack pointer is put back.
#include <gtest/gtest.h>

#include "rehearsal/loader/checked_call.h"

namespace {

using namespace script_export;

const ScriptExport kTwoNumbers = {"twoNumbers",
                                  Result::Int,
                                  Service::Lifecycle,
                                  kNa,
                                  kNa,
                                  argumentsOf<NumberIn, NumberIn>(),
                                  &callAs<NumberIn, NumberIn>};
const ScriptExport kOneRecord = {"oneRecord", Result::Int,           Service::Lifecycle, kNa,
                                 0,           argumentsOf<TextIn>(), &callAs<TextIn>};

extern "C" EngineNumber TAVRIX_CALL subtracts(EngineNumber a, EngineNumber b) {
    return a - b;
}

extern "C" EngineNumber TAVRIX_CALL readsRecord(EngineString* s) {
    return s != nullptr ? static_cast<EngineNumber>(s->capacity) : -1;
}

} // namespace

TEST(CheckedCall, PassesABalancedCallThrough) {
    int32_t shift = -1;
    const ExportArgument numbers[] = {{50, nullptr}, {8, nullptr}};
    EXPECT_EQ(checkedCall(reinterpret_cast<void*>(&subtracts), kTwoNumbers, numbers, &shift), 42);
    EXPECT_EQ(shift, 0);
    EngineString record = {{0, 0, 0}, nullptr, 77};
    const ExportArgument text[] = {{0, &record}};
    shift = -1;
    EXPECT_EQ(checkedCall(reinterpret_cast<void*>(&readsRecord), kOneRecord, text, &shift), 77);
    EXPECT_EQ(shift, 0);
}

#if defined(_WIN32) && defined(__i386__)

namespace {
// Pops its two arguments itself, as an export declared with the wrong convention would.
extern "C" __attribute__((stdcall)) EngineNumber popsItsArguments(EngineNumber a, EngineNumber b) {
    return a + b;
}
} // namespace

TEST(CheckedCall, CatchesACalleeThatPopsTheCallersWords) {
    int32_t shift = 0;
    const ExportArgument numbers[] = {{40, nullptr}, {2, nullptr}};
    EXPECT_EQ(checkedCall(reinterpret_cast<void*>(&popsItsArguments), kTwoNumbers, numbers, &shift),
              42);
    EXPECT_EQ(shift, 8);
    // The host's frame is intact afterwards: a balanced call still checks out.
    EXPECT_EQ(checkedCall(reinterpret_cast<void*>(&subtracts), kTwoNumbers, numbers, &shift), 38);
    EXPECT_EQ(shift, 0);
}

#endif
