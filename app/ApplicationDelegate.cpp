#include "app/ApplicationDelegate.h"

ApplicationDelegate::~ApplicationDelegate() {
    navigationController_.reset();
    window_.reset();
}

bool ApplicationDelegate::applicationDidFinishLaunchingWithOptions(UIApplication*, const PlistValue::Dictionary&) {
    window()->addSubview(navigationController()->view());
    window()->makeKeyAndVisible();
    return true;
}

const OutletTable& ApplicationDelegate::outlets() const {
    static const OutletTable table(nullptr, {
        OutletTable::outlet("window", &ApplicationDelegate::window_),
        OutletTable::outlet("navigationController", &ApplicationDelegate::navigationController_),
    });
    return table;
}
