/*
 * Runs the application inside an autorelease pool that goes only after UIApplicationMain has
 * returned.
 */
#include <memory>

#include "platform/foundation/NSAutoreleasePool.h"
#include "platform/uikit/UIApplicationMain.h"

int main(int argc, char* argv[]) {
    auto pool = std::make_shared<NSAutoreleasePool>();
    int retVal = UIApplicationMain(argc, argv, nullptr, nullptr);
    pool.reset();
    return retVal;
}
