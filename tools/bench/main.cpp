// Times the game's hot paths. Each area has a source of its own in this folder.

#include "desktop/Launch.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    Launch::Open({});
    benchmark::RunSpecifiedBenchmarks();
    Launch::Close();
}
