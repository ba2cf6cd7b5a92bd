#include "converter/TabletRateViewController.h"

#include "platform/uikit/UIBarButtonItem.h"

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
    makeSendSheet(std::nullopt);
    sendActionSheet_->showFromBarButtonItem(dynamic_cast<UIBarButtonItem*>(sender), true);
    // The tag is set once the sheet shows; the dismissal reads it only later.
    sendActionSheet_->setTag(sendSheetTag);
    sendActionSheet_.reset();
}
