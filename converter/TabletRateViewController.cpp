/*
 * Runs a tablet rate screen: loading installs the banners around filling in the form's values, and
 * appearing or turning adjusts the banners alone.
 */
#include "converter/TabletRateViewController.h"

#include "app/ActionSheets.h"
#include "app/SheetTags.h"

void TabletRateViewController::viewDidLoad() {
    installAdBanner(*view());
    UIViewController::viewDidLoad();
    showFormRecord();
    installSecondBanner(*view(), this, interfaceOrientation());
}

void TabletRateViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    setAdSizeForOrientation(interfaceOrientation());
}

bool TabletRateViewController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation) { return true; }

void TabletRateViewController::willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double) {
    rotateTo(orientation);
}

void TabletRateViewController::actionSend(NSObject* sender) {
    // This must come first, as it puts the new sheet in sendActionSheet_, which the next line
    // shows.
    makeSendSheet(std::nullopt);
    showFromBarButton(sendActionSheet_, sender, SheetTags::send);
}
