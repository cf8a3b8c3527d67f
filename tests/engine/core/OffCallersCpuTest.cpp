// A thread started beside its parent leaves its parent's processor before it works, and may then
// run anywhere it was allowed to.
#include "engine/core/OffCallersCpu.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

namespace {

std::vector<int> allowedCpus() {
    cpu_set_t set;
    std::vector<int> out;
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return out;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &set)) out.push_back(c);
    return out;
}

bool pinTo(const std::vector<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c : cpus) CPU_SET(c, &set);
    return ::sched_setaffinity(0, sizeof set, &set) == 0;
}

}  // namespace

// The new thread begins where its parent runs, as the kernel often has it, and may run there and
// on one other processor: it goes to the other one and keeps the mask it had.
TEST(OffCallersCpu, AThreadOnItsParentsProcessorMovesToAnotherAndKeepsItsMask) {
    const std::vector<int> cpus = allowedCpus();
    if (cpus.size() < 2) GTEST_SKIP() << "one processor: nowhere else to go";
    const std::vector<int> pair{cpus[0], cpus[1]};
    std::thread([&] {
        for (int round = 0; round < 10; ++round) {
            ASSERT_TRUE(pinTo({pair[0]}));
            const eng::OffCallersCpu off;
            ASSERT_EQ(off.callersCpu(), pair[0]);
            int began = -1, ranOn = -1;
            std::vector<int> maskAfter;
            std::thread child([&] {
                began = ::sched_getcpu();
                // Allowed elsewhere now, but still where it began: widening a mask moves nothing.
                if (!pinTo(pair)) return;
                off.stepAside();
                ranOn = ::sched_getcpu();
                maskAfter = allowedCpus();
            });
            child.join();
            EXPECT_EQ(began, pair[0]) << "round " << round;
            EXPECT_EQ(ranOn, pair[1]) << "round " << round;
            EXPECT_EQ(maskAfter, pair) << "round " << round;
        }
    }).join();
}

// Where the thread may run nowhere else, it stays and its mask is left alone.
TEST(OffCallersCpu, AThreadThatMayRunOnlyWhereItsParentRunsStaysThere) {
    const std::vector<int> cpus = allowedCpus();
    std::thread([&] {
        ASSERT_TRUE(pinTo({cpus[0]}));
        const eng::OffCallersCpu off;
        int ranOn = -1;
        std::vector<int> maskAfter;
        std::thread child([&] {
            off.stepAside();
            ranOn = ::sched_getcpu();
            maskAfter = allowedCpus();
        });
        child.join();
        EXPECT_EQ(ranOn, cpus[0]);
        EXPECT_EQ(maskAfter, std::vector<int>{cpus[0]});
    }).join();
}
