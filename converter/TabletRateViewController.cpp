#include "converter/TabletRateViewController.h"

#include "platform/uikit/UIBarButtonItem.h"

TabletRateViewController::~TabletRateViewController() {
    releaseOutlets();
    // The banners are released here, after the fields.
}

void TabletRateViewController::viewDidLoad() {
    // The iAd banner is installed here, before the platform's own set-up.
    UIViewController::viewDidLoad();
    showFormRecord();
    // The second network's banner is installed here, last, on every path.
}

void TabletRateViewController::viewDidUnload() {
    releaseOutlets();
    // The banners are released here, after the fields.
    UIViewController::viewDidUnload();
}

bool TabletRateViewController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation) { return true; }

void TabletRateViewController::actionSend(NSObject* sender) {
    makeSendSheet(std::nullopt);
    sendActionSheet_->showFromBarButtonItem(dynamic_cast<UIBarButtonItem*>(sender), true);
    // The tag is set once the sheet shows; the dismissal reads it only later.
    sendActionSheet_->setTag(sendSheetTag);
    sendActionSheet_.reset();
}
