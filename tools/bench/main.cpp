// Times the game's hot paths. Each area has a source of its own in this folder.

#include "Timing.h"
#include "desktop/Launch.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    // A benchmark that sets no rounds of its own runs for as long as this; on a short pass, for about one round.
    std::string briefly = "--benchmark_min_time=0.001";
    std::vector<char*> arguments(argv, argv + argc);
    if (IsShortPass()) arguments.insert(arguments.begin() + 1, briefly.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;
    Launch::Open({});
    benchmark::RunSpecifiedBenchmarks();
    Launch::Close();
}
