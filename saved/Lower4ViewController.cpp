#include "saved/Lower4ViewController.h"

#include "platform/foundation/ClassRegistry.h"

QV_REGISTER_CLASS(Lower4ViewController);

Lower4ViewController::~Lower4ViewController() {
    releaseOutlets();
    // The banners are released here, after the fields.
}

void Lower4ViewController::viewDidLoad() {
    // The banners are installed here, before the base's set-up.
    LowerViewController::viewDidLoad();
    setTitleAndActionButton("Favorites & Recents");
    showStoredRecord(this);
}

void Lower4ViewController::viewDidUnload() {
    releaseOutlets();
    // The banners are released here, after the fields.
    LowerViewController::viewDidUnload();
}
