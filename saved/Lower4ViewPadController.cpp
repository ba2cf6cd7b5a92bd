/*
 * Adapts the shared favorites screen to the tablet by overriding how sheets are shown and by
 * fitting the banners to the orientation, both on appearing and on turning.
 */
#include "saved/Lower4ViewPadController.h"

#include "app/ActionSheets.h"
#include "app/ScreenUnload.h"
#include "app/SheetTags.h"
#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(Lower4ViewPadController);

Lower4ViewPadController::~Lower4ViewPadController() {
    releaseOutlets();
    tearDown();
}

void Lower4ViewPadController::actionSend(NSObject* sender) {
    // Must come first: it makes the sheet that sendActionSheet_ then shows.
    makeSendSheet();
    showFromBarButton(sendActionSheet_, sender, SheetTags::send);
}

void Lower4ViewPadController::actionReset(NSObject*) {
    showResetSheet({"Delete Favorites", "Delete Recents", "Cancel"});
}

void Lower4ViewPadController::showConfirmation(const std::string& title) {
    // Without a delegate the press on "OK" is reported to nobody, so no operation can follow from
    // it.
    tmpActionSheet_ = std::make_shared<UIActionSheet>(title, nullptr, std::nullopt, std::nullopt, localizedTitles({"OK"}));
    showInViewTranslucent(tmpActionSheet_, view().get(), std::nullopt);
}

void Lower4ViewPadController::viewDidLoad() {
    installAdBanner(*view());
    LowerViewController::viewDidLoad();
    setTitleAndActionButton("Favorites & Recents");
    showStoredRecord(this);
    installSecondBanner(*view(), this, interfaceOrientation());
}

void Lower4ViewPadController::viewDidUnload() {
    unloadScreen<LowerViewController>(*this, &Lower4ViewPadController::releaseOutlets);
}

void Lower4ViewPadController::viewWillAppear(bool animated) {
    LowerViewController::viewWillAppear(animated);
    // The orientation may have changed while another screen was in front, so the ad size is set at
    // each appearance.
    setAdSizeForOrientation(interfaceOrientation());
}

bool Lower4ViewPadController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation) { return true; }

void Lower4ViewPadController::willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double) {
    // Uses the orientation passed in, as the turn has not happened yet at this point.
    rotateTo(orientation);
}
