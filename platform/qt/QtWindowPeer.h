#pragma once
#include "platform/qt/QtViewPeer.h"

class UIWindow;

// The device's screen as a fixed-size desktop window. Shortcuts as in a device simulator:
// Ctrl+Shift+M sends a memory warning, Ctrl+Left and Ctrl+Right turn the device.
class QtWindowPeer : public QtViewPeer {
public:
    explicit QtWindowPeer(UIWindow& window);

protected:
    void syncContent() override;
    bool isTopLevel() const override;

private:
    UIWindow& window_;
};
