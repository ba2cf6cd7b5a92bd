#pragma once
#include <string>
#include <vector>

#include "platform/uikit/URLOpener.h"

// Keeps every URL handed to it instead of opening it.
class RecordingURLOpener : public URLOpener {
public:
    bool openURL(const std::string& absoluteURL) override {
        opened.push_back(absoluteURL);
        return true;
    }
    std::vector<std::string> opened;
};
