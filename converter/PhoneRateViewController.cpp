/*
 * Puts the three banners in place before the toolkit's own set-up, then fills the fields from the
 * saved form; the send sheet is titled.
 */
#include "converter/PhoneRateViewController.h"

#include "app/ActionSheets.h"
#include "app/SheetTags.h"

void PhoneRateViewController::viewDidLoad() {
    installAdBanner(*view());
    installThirdBanner(*view());
    installSecondBanner(*view(), this, interfaceOrientation());
    UIViewController::viewDidLoad();
    showFormRecord();
}

void PhoneRateViewController::actionSend(NSObject*) {
    makeSendSheet("Select action");
    showInViewTranslucent(sendActionSheet_, view().get(), SheetTags::send);
}
