#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>
#include <span>
#include <string>

#include "bench/DeviceFamily.h"

// Registers the benchmark once for each device family and note size, named
// "<name>/<family>/<size>", with the time of the program's path as each iteration's time.
void registerPerFamilyAndNote(const std::string& name, std::span<const std::size_t> noteSizes,
                              void (*run)(benchmark::State&, const DeviceFamily&, std::size_t));
