#pragma once

// Each registers its benchmarks with Google Benchmark; the harness's main calls them in this order,
// which is the order of the closing table.
void registerStartBenchmarks();
void registerTypingBenchmarks();
void registerConversionBenchmarks();
