#pragma once
#include "platform/foundation/PlistValue.h"

class UIApplication;

// The application's callbacks. Each has a default that does nothing; a delegate overrides the
// ones it implements.
class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;

    virtual bool applicationDidFinishLaunchingWithOptions(UIApplication*, const PlistValue::Dictionary&) {
        return true;
    }
    virtual void applicationWillResignActive(UIApplication*) {}
    virtual void applicationDidBecomeActive(UIApplication*) {}
    virtual void applicationDidEnterBackground(UIApplication*) {}
    virtual void applicationWillEnterForeground(UIApplication*) {}
    virtual void applicationWillTerminate(UIApplication*) {}
    virtual void applicationDidReceiveMemoryWarning(UIApplication*) {}
};
