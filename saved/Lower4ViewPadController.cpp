#include "saved/Lower4ViewPadController.h"

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIBarButtonItem.h"

QV_REGISTER_CLASS(Lower4ViewPadController);

Lower4ViewPadController::~Lower4ViewPadController() {
    releaseOutlets();
    tearDown();
}

void Lower4ViewPadController::actionSend(NSObject* sender) {
    makeSendSheet();
    sendActionSheet_->showFromBarButtonItem(dynamic_cast<UIBarButtonItem*>(sender), true);
    // The tag is set once the sheet shows; the dismissal reads it only later.
    sendActionSheet_->setTag(sendSheetTag);
    sendActionSheet_.reset();
}

void Lower4ViewPadController::actionReset(NSObject*) {
    showResetSheet({"Delete Favorites", "Delete Recents", "Cancel"});
}

void Lower4ViewPadController::showConfirmation(const std::string& title) {
    tmpActionSheet_ = std::make_shared<UIActionSheet>(title, nullptr, std::nullopt, std::nullopt, localizedTitles({"OK"}));
    showInOwnView(tmpActionSheet_, std::nullopt);
}

void Lower4ViewPadController::viewDidLoad() {
    installAdBanner(*view());
    LowerViewController::viewDidLoad();
    setTitleAndActionButton("Favorites & Recents");
    showStoredRecord(this);
    installSecondBanner(*view(), this, interfaceOrientation());
}

void Lower4ViewPadController::viewDidUnload() {
    releaseOutlets();
    tearDown();
    LowerViewController::viewDidUnload();
}

void Lower4ViewPadController::viewWillAppear(bool animated) {
    LowerViewController::viewWillAppear(animated);
    setAdSizeForOrientation(interfaceOrientation());
}

bool Lower4ViewPadController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation) { return true; }

void Lower4ViewPadController::willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double) {
    rotateTo(orientation);
}
