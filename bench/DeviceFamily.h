#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "platform/uikit/UIApplication.h"

// What the benchmarks need to know of a device family: how the program is told to be it, its
// screen, and where its main screen shows the note (in window coordinates, as the main interface
// file places it), in which kind of input, and how a typed note is laid out: a field holds one
// line, the tablet's multi-line view a text of lines.
struct DeviceFamily {
    const char* name;
    UIUserInterfaceIdiom idiom;
    const char* argument;
    int width;
    int height;
    std::array<int, 4> notePlace;
    // "line" for a single-line field, "text" for a multi-line view, as bare_window takes them.
    const char* noteKind;
    // The length of a typed note's lines in bytes; 0 for one line.
    std::size_t noteLineBytes;
};

inline const std::array<DeviceFamily, 2> deviceFamilies{{
    {"phone", UIUserInterfaceIdiom::Phone, "", 320, 480, {10, 172, 236, 30}, "line", 0},
    {"tablet", UIUserInterfaceIdiom::Pad, "--tablet", 768, 1024, {20, 224, 480, 80}, "text", 100},
}};
