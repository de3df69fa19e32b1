// A6_DLLAPI: each host function looked up once, results kept, 630 returned.
#include <gtest/gtest.h>
#include <string.h>

#include <map>
#include <string>

#include "tavrix/exports/exports.h"

namespace {
std::map<std::string, int> g_asked;
EngineFunction TAVRIX_CALL lookup(const char* name) {
    ++g_asked[name];
    return static_cast<EngineFunction>(1000 + strlen(name));
}
} // namespace

TEST(HostBinding, LooksUpEveryNameOnceAndReturns630) {
    static EngineBlock block; // as large as the host's: the lookup sits at byte 2608
    memset(&block, 0xAB, sizeof(block));
    block.lookup = &lookup;
    g_asked.clear();

    EXPECT_EQ(A6_DLLAPI(&block), 630);

    ASSERT_EQ(g_asked.size(), static_cast<size_t>(kEngineFunctionCount));
    for (int i = 0; i < kEngineFunctionCount; ++i) {
        EXPECT_EQ(g_asked[kEngineFunctionNames[i]], 1) << kEngineFunctionNames[i];
        EXPECT_EQ(g_engineFunctions.entries[i],
                  static_cast<EngineFunction>(1000 + strlen(kEngineFunctionNames[i])));
    }
}
