#pragma once
#include <string>

// Hands a URL to whatever handles its scheme: the desktop's handler in the application, a
// recording stand-in in tests.
class URLOpener {
public:
    virtual ~URLOpener() = default;
    virtual bool openURL(const std::string& absoluteURL) = 0;
};
