#pragma once
#include "platform/uikit/URLOpener.h"

// Opens URLs with the desktop's handler for their scheme. A text that does not read as a URL
// opens nothing; any other is handed on exactly as given, never rewritten and never through a
// shell.
class DesktopURLOpener : public URLOpener {
public:
    bool openURL(const std::string& absoluteURL) final;

protected:
    // Starts xdg-open with the text as its one argument; true when it could be started.
    virtual bool handOn(const std::string& absoluteURL);
};
