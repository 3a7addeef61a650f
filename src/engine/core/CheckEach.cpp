/*
 * The calling thread and its helpers draw item numbers from a shared counter and note failures by
 * item, so the problem thrown does not depend on which thread finished first.
 */
#include "engine/core/CheckEach.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {

void CheckEach(std::size_t count, const std::function<void(std::size_t)>& check,
               const std::function<std::string(std::size_t)>& name) {
    // One slot for each item, written only by the thread that drew it, so no lock is needed.
    std::vector<std::string> problems(count);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < count;) {
            try {
                check(i);
            } catch (const std::runtime_error& error) {
                problems[i] = fmt::format("{}: {}", name(i), error.what());
            }
        }
    };
    {
        // An unknown core count of 0 is taken as 1 and gives no helpers; 8 cores give 3. Leaving
        // this block joins them, before the problems are read.
        std::vector<std::jthread> helpers(std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1);
        for (std::jthread& helper : helpers) helper = std::jthread(work);
        work();
    }
    for (const std::string& problem : problems)
        if (!problem.empty()) throw std::runtime_error(problem);
}

} // namespace engine
