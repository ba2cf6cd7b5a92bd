#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/qt/QtBackend.h"

// Every test program draws with the Qt backend, headless unless told otherwise; it goes before main returns, while Qt's own
// globals still exist.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    Backend::install(std::make_unique<QtBackend>(argc, argv));
    int status = RUN_ALL_TESTS();
    Backend::install(nullptr);
    return status;
}
