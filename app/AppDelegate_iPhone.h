#pragma once
#include "app/ApplicationDelegate.h"

// The phone's delegate. Besides launching it answers the background callbacks, which do nothing:
// state is saved when the user acts, never when the application leaves the foreground.
class AppDelegate_iPhone : public ApplicationDelegate {
public:
    void applicationWillResignActive(UIApplication*) override {}
    void applicationDidEnterBackground(UIApplication*) override {}
    void applicationWillEnterForeground(UIApplication*) override {}
    void applicationDidBecomeActive(UIApplication*) override {}
    void applicationWillTerminate(UIApplication*) override {}
    void applicationDidReceiveMemoryWarning(UIApplication*) override {}
};
