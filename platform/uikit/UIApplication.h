#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/URLOpener.h"

class NSURL;

// The single application object: its delegate, and the URL opener behind openURL.
class UIApplication : public NSObject {
public:
    static UIApplication& sharedApplication();

    // Hands the URL to the opener; a null URL opens nothing. True when the opener took it.
    bool openURL(const NSURL* url);
    void setURLOpener(std::shared_ptr<URLOpener> opener);
    URLOpener* urlOpener() const { return opener_.get(); }

private:
    std::shared_ptr<URLOpener> opener_;
};
