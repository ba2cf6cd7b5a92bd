#pragma once
#include <array>
#include <string>

#include "platform/uikit/UIApplication.h"

// What the benchmarks need to know of a device family: how the program is told to be it, its
// screen, and where its main screen shows the note (in window coordinates, as the main interface
// file places it) and in which kind of input.
struct DeviceFamily {
    const char* name;
    UIUserInterfaceIdiom idiom;
    const char* argument;
    int width;
    int height;
    std::array<int, 4> notePlace;
    // "line" for a single-line field, "text" for a multi-line view, as bare_window takes them.
    const char* noteKind;
};

inline const std::array<DeviceFamily, 2> deviceFamilies{{
    {"phone", UIUserInterfaceIdiom::Phone, "", 320, 480, {10, 172, 236, 30}, "line"},
    {"tablet", UIUserInterfaceIdiom::Pad, "--tablet", 768, 1024, {20, 224, 480, 80}, "text"},
}};
