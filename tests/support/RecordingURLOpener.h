#pragma once
#include <string>
#include <vector>

#include "platform/qt/DesktopURLOpener.h"

// Keeps every URL the desktop opener would hand on, instead of handing it on.
class RecordingURLOpener : public DesktopURLOpener {
public:
    std::vector<std::string> opened;

protected:
    bool handOn(const std::string& absoluteURL) override {
        opened.push_back(absoluteURL);
        return true;
    }
};
