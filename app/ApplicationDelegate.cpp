/*
 * Shows the navigation controller's view in the window at launch, so both outlets must be
 * connected before then.
 */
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
    // Built on the first call and then shared by the delegates, since it holds accessors and no
    // instance's state.
    static const OutletTable table(nullptr, {
        OutletTable::property("window", &ApplicationDelegate::setWindow, &ApplicationDelegate::window),
        OutletTable::property("navigationController", &ApplicationDelegate::setNavigationController,
                              &ApplicationDelegate::navigationController),
    });
    return table;
}
