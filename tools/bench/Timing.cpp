#include "Timing.h"

#include "engine/render/PageCache.h"
#include "engine/render/Texture.h"

#include <cstdlib>
#include <set>
#include <string_view>

bool IsShortPass() {
    const char* pass = std::getenv("GORVENNE_BENCH_PASS");
    return pass && std::string_view(pass) == "short";
}

int Rounds(int full) {
    return IsShortPass() ? std::min(full, 2) : full;
}

double MillisecondsToReadPages(const engine::DrawList& frame) {
    std::set<const engine::Texture*> pages;
    for (const engine::DrawList::Batch& batch : frame.Batches())
        if (batch.texture && !batch.texture->Path().empty()) pages.insert(batch.texture);
    const std::vector<const engine::Texture*> files(pages.begin(), pages.end());
    return MillisecondsOf([&] { engine::ReadPages(files, 1, [](std::size_t, engine::PageRows&) {}); });
}

double NinetyNinthPercentile(std::vector<double>& times) {
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}
