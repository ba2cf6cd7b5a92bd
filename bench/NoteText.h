#pragma once
#include <cstddef>
#include <string>

// A note of that many bytes: words, numbers and spaces, on one line or, with a line length, on
// lines of about that many bytes. ASCII, so that the store keeps it in as many bytes (a binary
// property list holds other texts as UTF-16).
std::string noteText(std::size_t bytes, std::size_t lineBytes = 0);
// "no note", "1 KB", "100 KB", "1 MB", "10 MB" for the sizes the benchmarks use.
std::string sizeName(std::size_t bytes);
