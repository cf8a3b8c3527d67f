#include "engine/core/OffCallersCpu.h"

#include <sched.h>

namespace eng {

OffCallersCpu::OffCallersCpu() : cpu_(::sched_getcpu()) {}

void OffCallersCpu::stepAside() const {
    if (cpu_ < 0 || ::sched_getcpu() != cpu_) return;
    cpu_set_t allowed;
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    if (!CPU_ISSET(cpu_, &allowed) || CPU_COUNT(&allowed) < 2) return;
    cpu_set_t others = allowed;
    CPU_CLR(cpu_, &others);
    // The first call moves this thread before it returns; the second changes nothing but where it
    // may go later.
    if (::sched_setaffinity(0, sizeof others, &others) == 0)
        (void)::sched_setaffinity(0, sizeof allowed, &allowed);
}

}  // namespace eng
