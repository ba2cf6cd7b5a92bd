#include "converter/PhoneRateViewController.h"

PhoneRateViewController::~PhoneRateViewController() {
    releaseOutlets();
    // The banners are released here, after the fields.
}

void PhoneRateViewController::viewDidLoad() {
    // The banners are installed here, before the platform's own set-up.
    UIViewController::viewDidLoad();
    showFormRecord();
}

void PhoneRateViewController::viewDidUnload() {
    releaseOutlets();
    // The banners are released here, after the fields.
    UIViewController::viewDidUnload();
}

void PhoneRateViewController::actionSend(NSObject*) {
    makeSendSheet("Select action");
    sendActionSheet_->setActionSheetStyle(UIActionSheetStyleBlackTranslucent);
    sendActionSheet_->setTag(sendSheetTag);
    sendActionSheet_->showInView(view().get());
    // A shown sheet is kept alive by the toolkit.
    sendActionSheet_.reset();
}
