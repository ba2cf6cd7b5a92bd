#pragma once
#include "app/ApplicationDelegate.h"

// The tablet's delegate. It has no background callbacks.
class AppDelegate_iPad : public ApplicationDelegate {
public:
    void applicationWillResignActive(UIApplication*) override {}
    void applicationDidBecomeActive(UIApplication*) override {}
    void applicationWillTerminate(UIApplication*) override {}
    void applicationDidReceiveMemoryWarning(UIApplication*) override {}
};
