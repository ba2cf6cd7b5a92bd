#pragma once
#include <memory>

#include "platform/uikit/Backend.h"

class QApplication;
class QWidget;

// The toolkit drawn with Qt Widgets: one peer class per kind of view, resource files read as XML.
class QtBackend : public Backend {
public:
    QtBackend(int& argc, char** argv);
    ~QtBackend() override;

    std::unique_ptr<ViewPeer> makePeer(UIView& view) override;
    LayoutNode readResourceFile(const std::string& path) override;
    int run() override;
    void quit() override;
    void performAfterDelay(double seconds, std::function<void()> work) override;
    std::shared_ptr<URLOpener> desktopURLOpener() override;

    // The widget that draws the view, for tests that act on it as a user would.
    static QWidget* widgetFor(UIView& view);

private:
    std::unique_ptr<QApplication> application_;
};
