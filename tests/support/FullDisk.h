#pragma once

#include <csignal>
#include <sys/resource.h>

/// Lets no file grow while it exists, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handlerBefore);
    }

private:
    void (*handlerBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
};
