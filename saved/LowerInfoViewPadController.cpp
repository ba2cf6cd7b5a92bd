/*
 * Shows the screen's links in four text fields and uses those texts for the site links and for
 * both mails of the send sheet. The layout connects the fields by the names in outlets(),
 * viewDidLoad then fills them, and from there on openSite, mailInfo and mailAppLink get what the
 * fields hold. The bar button reaches actionSend by its selector string, and the sheet's tag and
 * button index bring the choice back to this screen. Between unloading and the next load the
 * fields are empty pointers, so the link actions and the mails need a loaded view.
 */
#include "saved/LowerInfoViewPadController.h"

#include "BuildSettings.h"
#include "app/ActionSheets.h"
#include "app/ScreenUnload.h"
#include "app/SheetTags.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/links/OutgoingLinks.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"
#include "saved/InfoScreenLinks.h"

QV_REGISTER_CLASS(LowerInfoViewPadController);

LowerInfoViewPadController::~LowerInfoViewPadController() {
    releaseOutlets();
    tearDown();
}

void LowerInfoViewPadController::actionRecent4Exe(NSObject*) { openSite(recent4Field->text()); }
void LowerInfoViewPadController::actionRecent3Exe(NSObject*) { openSite(recent3Field->text()); }
void LowerInfoViewPadController::actionRecent2Exe(NSObject*) { mailNoteToMaker(); }
void LowerInfoViewPadController::actionRecent1Exe(NSObject*) { openSite(recent1Field->text()); }

void LowerInfoViewPadController::sendAppLink() { mailAppLink(recent4Field->text()); }

void LowerInfoViewPadController::sendInfo() {
    // The fourth field goes in before the third, since mailInfo takes the store page ahead of the
    // apps search. All four arguments are texts, so the compiler would accept a wrong order.
    mailInfo(recent1Field->text(), recent2Field->text(), recent4Field->text(), recent3Field->text());
}

void LowerInfoViewPadController::actionSheetClickedButtonAtIndex(UIActionSheet* sheet, int buttonIndex) {
    // Cancel and sheets with another tag end here, so 0 and 1 below can be read as buttons of the
    // send sheet.
    if (buttonIndex == sheet->cancelButtonIndex() || sheet->tag() != SheetTags::send) return;
    if (buttonIndex == 0) sendInfo();
    if (buttonIndex == 1) sendAppLink();
}

void LowerInfoViewPadController::actionSend(NSObject* sender) {
    sendActionSheet_ = makeInfoSendSheet(this);
    // The click callback tests for this same tag; with a different one the sheet's buttons would
    // do nothing.
    showFromBarButton(sendActionSheet_, sender, SheetTags::send);
}

void LowerInfoViewPadController::viewDidUnload() {
    unloadScreen<UIViewController>(*this, &LowerInfoViewPadController::releaseOutlets);
}

// The second network's banner has one place for both orientations.
void LowerInfoViewPadController::willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double) {
    setAdSizeForOrientation(orientation);
}

bool LowerInfoViewPadController::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation) { return true; }

void LowerInfoViewPadController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // The rotation callback runs on a turn; this sets the banner for the orientation the screen
    // has as it appears.
    setAdSizeForOrientation(interfaceOrientation());
}

void LowerInfoViewPadController::viewDidLoad() {
    installAdBanner(*view());
    installSecondBanner(*view(), this, interfaceOrientation());
    UIViewController::viewDidLoad();
    navigationItem()->setTitle("Info");
    navigationItem()->setRightBarButtonItem(
        std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemAction, this, "actionSend:"));
    // The fields are dereferenced without a test, so the layout must have connected all four by
    // now.
    for (UITextField* field : {recent1Field.get(), recent2Field.get(), recent3Field.get(), recent4Field.get()})
        field->setDelegate(this);
    // The language is tested once: the support site stays as chosen until the view loads again.
    recent1Field->setText(supportSite(isJapaneseLanguage()));
    recent2Field->setText(BuildSettings::supportAddress);
    recent3Field->setText(BuildSettings::appsSearch);
    recent4Field->setText(BuildSettings::storePage);
}

void LowerInfoViewPadController::releaseOutlets() {
    recent1Field.reset();
    recent2Field.reset();
    recent3Field.reset();
    recent4Field.reset();
}

const OutletTable& LowerInfoViewPadController::outlets() const {
    using T = LowerInfoViewPadController;
    // The entries are member pointers, not fields of one screen, so a single table built on the
    // first call serves every instance.
    static const OutletTable table(nullptr, {
        OutletTable::outlet("recent1Field", &T::recent1Field),
        OutletTable::outlet("recent2Field", &T::recent2Field),
        OutletTable::outlet("recent3Field", &T::recent3Field),
        OutletTable::outlet("recent4Field", &T::recent4Field),
    });
    return table;
}

const ActionTable& LowerInfoViewPadController::actions() const {
    using T = LowerInfoViewPadController;
    // "actionSend:" must stay spelled as in viewDidLoad, which gives the bar button that string.
    static const ActionTable table(nullptr, {
        ActionTable::action("actionRecent4Exe:", &T::actionRecent4Exe),
        ActionTable::action("actionRecent3Exe:", &T::actionRecent3Exe),
        ActionTable::action("actionRecent2Exe:", &T::actionRecent2Exe),
        ActionTable::action("actionRecent1Exe:", &T::actionRecent1Exe),
        ActionTable::action("actionSend:", &T::actionSend),
    });
    return table;
}
