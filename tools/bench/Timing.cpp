#include "Timing.h"

#include "engine/render/PageCache.h"

#include <set>

double MillisecondsToReadPages(const engine::DrawList& frame) {
    std::set<const engine::Texture*> pages;
    for (const engine::DrawList::Batch& batch : frame.Batches())
        if (batch.texture) pages.insert(batch.texture);
    const std::vector<const engine::Texture*> files(pages.begin(), pages.end());
    return MillisecondsOf([&] { engine::ReadImages(files, [](std::size_t, engine::ImageRead) {}); });
}

double NinetyNinthPercentile(std::vector<double>& times) {
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}
