/*
 * Puts the shared favorites-and-recents screen on the phone: banners, title and stored texts on
 * loading, and fields let go on unloading.
 */
#include "saved/Lower4ViewController.h"

#include "app/ScreenUnload.h"
#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(Lower4ViewController);

Lower4ViewController::~Lower4ViewController() {
    releaseOutlets();
    tearDown();
}

void Lower4ViewController::viewDidLoad() {
    installAdBanner(*view());
    installSecondBanner(*view(), this, interfaceOrientation());
    LowerViewController::viewDidLoad();
    setTitleAndActionButton("Favorites & Recents");
    // The screen is itself the notes' delegate, as they are text fields too.
    showStoredRecord(this);
}

void Lower4ViewController::viewDidUnload() {
    unloadScreen<LowerViewController>(*this, &Lower4ViewController::releaseOutlets);
}
