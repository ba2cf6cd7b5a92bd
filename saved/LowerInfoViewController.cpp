/*
 * Runs the information screen: four actions open a site or start a mail, and the send sheet offers
 * two further mails. The texts come from the build settings and the helpers of InfoScreenLinks,
 * with the support site chosen by the current language.
 */
#include "saved/LowerInfoViewController.h"

#include "BuildSettings.h"
#include "app/ActionSheets.h"
#include "app/ScreenUnload.h"
#include "app/SheetTags.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/links/OutgoingLinks.h"
#include "saved/InfoScreenLinks.h"

QV_REGISTER_CLASS(LowerInfoViewController);

LowerInfoViewController::~LowerInfoViewController() { tearDown(); }

void LowerInfoViewController::actionRecent1Exe(NSObject*) { openSite(supportSite(isJapaneseLanguage())); }

void LowerInfoViewController::actionRecent2Exe(NSObject*) { mailNoteToMaker(); }

void LowerInfoViewController::actionRecent3Exe(NSObject*) { openSite(BuildSettings::appsSearch); }

void LowerInfoViewController::actionRecent4Exe(NSObject*) { openSite(BuildSettings::storePage); }

void LowerInfoViewController::sendLink() { mailAppLink(BuildSettings::storePage); }

void LowerInfoViewController::sendInfo() {
    mailInfo(supportSite(isJapaneseLanguage()), BuildSettings::supportAddress, BuildSettings::storePage,
             BuildSettings::appsSearch);
}

void LowerInfoViewController::actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) {
    // Sheets with another tag are ignored, so their button 0 or 1 cannot start a mail.
    if (buttonIndex == sheet->cancelButtonIndex() || sheet->tag() != SheetTags::send) return;
    if (buttonIndex == 0) sendInfo();
    if (buttonIndex == 1) sendLink();
}

void LowerInfoViewController::actionSend(NSObject*) {
    // Kept in a member so that the sheet has an owner after this method returns; a new one
    // replaces the last.
    sendActionSheet_ = makeInfoSendSheet(this);
    showInViewTranslucent(sendActionSheet_, view().get(), SheetTags::send);
}

void LowerInfoViewController::viewDidLoad() {
    installAdBanner(*view());
    installThirdBanner(*view());
    installSecondBanner(*view(), this, interfaceOrientation());
    LowerViewController::viewDidLoad();
    setTitleAndActionButton("Info");
}

void LowerInfoViewController::viewDidUnload() { unloadScreen<LowerViewController>(*this); }

const ActionTable& LowerInfoViewController::actions() const {
    using T = LowerInfoViewController;
    // The base class's table is passed in as the parent. The call is qualified because a plain
    // actions() would come back to this override while the table is still being built. The colon
    // in each name marks the one argument, the sender.
    static const ActionTable table(&LowerViewController::actions(), {
        ActionTable::action("actionRecent1Exe:", &T::actionRecent1Exe),
        ActionTable::action("actionRecent2Exe:", &T::actionRecent2Exe),
        ActionTable::action("actionRecent3Exe:", &T::actionRecent3Exe),
        ActionTable::action("actionRecent4Exe:", &T::actionRecent4Exe),
    });
    return table;
}
