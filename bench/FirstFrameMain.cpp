#include <QApplication>
#include <memory>

#include "bench/FirstFrameExit.h"
#include "platform/foundation/NSAutoreleasePool.h"
#include "platform/uikit/UIApplicationMain.h"

// The program as app/main.cpp starts it, with its QApplication made here first so that the
// first-frame exit watches every widget from the start; the backend takes this instance.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FirstFrameExit::install(application);
    auto pool = std::make_shared<NSAutoreleasePool>();
    return UIApplicationMain(argc, argv, nullptr, nullptr);
}
