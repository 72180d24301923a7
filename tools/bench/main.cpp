#include "crowd_benchmarks.h"
#include "data_benchmarks.h"
#include "engine/core/log.h"
#include "game_benchmarks.h"
#include "process_benchmarks.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

/// Takes Google Benchmark's options, such as --benchmark_filter=Frame; `--show` opens the crowd scene in a window
/// instead.
int main(int argc, char** argv) try {
    const std::string_view option = argc == 2 ? argv[1] : "";
    if (option == "--show") {
        Bench::ShowCrowd();
        return EXIT_SUCCESS;
    }
    if (Bench::ActAsChild(option))
        return EXIT_SUCCESS;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    // These come first: a child's peak memory starts from that of its parent.
    Bench::AddProcessBenchmarks();
    Bench::AddGameBenchmarks();
    Bench::AddCrowdBenchmarks();
    Bench::AddDataBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Engine::LogError(error.what());
    return EXIT_FAILURE;
}
