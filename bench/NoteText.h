#pragma once
#include <cstddef>
#include <string>

// A note of that many bytes on one line: words, numbers and spaces. ASCII, so that the store
// keeps it in as many bytes (a binary property list holds other texts as UTF-16).
std::string noteText(std::size_t bytes);
// "1 KB", "100 KB", "1 MB", "10 MB" for the sizes the benchmarks use.
std::string sizeName(std::size_t bytes);
