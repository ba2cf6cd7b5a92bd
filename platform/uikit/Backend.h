#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/uikit/LayoutNode.h"

class UIView;
class ViewPeer;
class URLOpener;

// The drawing and event side of the toolkit, installed once per process.
class Backend {
public:
    virtual ~Backend() = default;

    static Backend* current();
    static void install(std::unique_ptr<Backend> backend);

    virtual std::unique_ptr<ViewPeer> makePeer(UIView& view) = 0;
    // Reads a resource file into nodes; a missing or malformed file throws LayoutError.
    virtual LayoutNode readResourceFile(const std::string& path) = 0;
    // Runs the event loop until the application quits; returns the exit status.
    virtual int run() = 0;
    virtual void quit() = 0;
    // Runs the work once on the event loop after the delay.
    virtual void performAfterDelay(double seconds, std::function<void()> work) = 0;
    virtual std::shared_ptr<URLOpener> desktopURLOpener() = 0;
};
