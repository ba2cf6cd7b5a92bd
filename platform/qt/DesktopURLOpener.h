#pragma once
#include "platform/uikit/URLOpener.h"

// Opens URLs with the desktop's handler for their scheme (xdg-open), never through a shell.
class DesktopURLOpener : public URLOpener {
public:
    bool openURL(const std::string& absoluteURL) override;
};
