#pragma once

#include <sys/resource.h>

namespace bench_support {

// Many client sockets, or the server's sockets for them, in one process.
inline void raiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace bench_support
