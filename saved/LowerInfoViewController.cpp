#include "saved/LowerInfoViewController.h"

#include "BuildSettings.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/links/OutgoingLinks.h"

QV_REGISTER_CLASS(LowerInfoViewController);

namespace {
std::string supportSite() {
    return isJapaneseLanguage() ? BuildSettings::supportSiteJa : BuildSettings::supportSiteEn;
}
}  // namespace

LowerInfoViewController::~LowerInfoViewController() { tearDown(); }

void LowerInfoViewController::actionRecent1Exe(NSObject*) { openWebLink("http://" + supportSite()); }

void LowerInfoViewController::actionRecent2Exe(NSObject*) {
    openMailLink(BuildSettings::supportAddress, "About Quorvane convert 1.1.2", "");
}

void LowerInfoViewController::actionRecent3Exe(NSObject*) {
    openWebLink(std::string("http://") + BuildSettings::appsSearch);
}

void LowerInfoViewController::actionRecent4Exe(NSObject*) {
    openWebLink(std::string("http://") + BuildSettings::storePage);
}

void LowerInfoViewController::sendLink() {
    openMailLink("", "Quorvane convert", std::string("http://") + BuildSettings::storePage + "<br><br>");
}

void LowerInfoViewController::sendInfo() {
    const std::string body = "Support : <br>http://" + supportSite() + "<br><br>Contact : <br>" +
                             BuildSettings::supportAddress + "<br><br>This App Link : <br>http://" +
                             BuildSettings::storePage + "<br><br>Tovrika Apps Link : <br>http://" +
                             BuildSettings::appsSearch + "<br><br>";
    openMailLink("", "Info - Quorvane convert", body);
}

void LowerInfoViewController::actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) {
    if (buttonIndex == sheet->cancelButtonIndex() || sheet->tag() != sendSheetTag) return;
    if (buttonIndex == 0) sendInfo();
    if (buttonIndex == 1) sendLink();
}

void LowerInfoViewController::actionSend(NSObject*) {
    sendActionSheet_ = std::make_shared<UIActionSheet>("Select action", this, "Cancel", std::nullopt,
                                                       localizedTitles({"Send Info", "Send This App Link"}));
    showInOwnView(sendActionSheet_, sendSheetTag);
}

void LowerInfoViewController::viewDidLoad() {
    installAdBanner(*view());
    installThirdBanner(*view());
    installSecondBanner(*view(), this, interfaceOrientation());
    LowerViewController::viewDidLoad();
    setTitleAndActionButton("Info");
}

void LowerInfoViewController::viewDidUnload() {
    tearDown();
    LowerViewController::viewDidUnload();
}

const ActionTable& LowerInfoViewController::actions() const {
    using T = LowerInfoViewController;
    static const ActionTable table(&LowerViewController::actions(), {
        ActionTable::action("actionRecent1Exe:", &T::actionRecent1Exe),
        ActionTable::action("actionRecent2Exe:", &T::actionRecent2Exe),
        ActionTable::action("actionRecent3Exe:", &T::actionRecent3Exe),
        ActionTable::action("actionRecent4Exe:", &T::actionRecent4Exe),
    });
    return table;
}
