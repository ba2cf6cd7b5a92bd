#include "converter/PhoneRateViewController.h"

void PhoneRateViewController::viewDidLoad() {
    installAdBanner(*view());
    installThirdBanner(*view());
    installSecondBanner(*view(), this, interfaceOrientation());
    UIViewController::viewDidLoad();
    showFormRecord();
}

void PhoneRateViewController::actionSend(NSObject*) {
    makeSendSheet("Select action");
    sendActionSheet_->setActionSheetStyle(UIActionSheetStyleBlackTranslucent);
    sendActionSheet_->setTag(sendSheetTag);
    sendActionSheet_->showInView(view().get());
    // A shown sheet is kept alive by the toolkit.
    sendActionSheet_.reset();
}
