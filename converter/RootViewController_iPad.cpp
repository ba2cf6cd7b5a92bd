#include "converter/RootViewController_iPad.h"

#include "BuildSettings.h"
#include "converter/PreDyViewPadController.h"
#include "converter/PreHrViewPadController.h"
#include "converter/PreMiViewPadController.h"
#include "converter/PreViewPadController.h"
#include "converter/PreYrViewPadController.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/links/OutgoingLinks.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "saved/Lower4ViewPadController.h"
#include "saved/LowerInfoViewPadController.h"

QV_REGISTER_CLASS(RootViewController_iPad);

RootViewController_iPad::~RootViewController_iPad() { releaseButtons(); }

void RootViewController_iPad::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    layoutRateButtons(interfaceOrientation());
    setAdSizeForOrientation(interfaceOrientation());
    showSavedForm();
}

void RootViewController_iPad::viewDidUnload() {
    releaseButtons();
    MainScreenController::viewDidUnload();
}

bool RootViewController_iPad::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation) { return true; }

void RootViewController_iPad::willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double) {
    setAdSizeForOrientation(orientation);
}

void RootViewController_iPad::willAnimateRotationToInterfaceOrientation(UIInterfaceOrientation orientation, double) {
    layoutRateButtons(orientation);
    setAdSizeForOrientation(orientation);
}

void RootViewController_iPad::layoutRateButtons(UIInterfaceOrientation orientation) {
    if (BannerSlot::isLandscape(orientation)) {
        psButton->setFrame(CGRectMake(830, 336, 150, 50));
        pmButton->setFrame(CGRectMake(830, 397, 150, 50));
        phButton->setFrame(CGRectMake(830, 458, 150, 50));
        pdButton->setFrame(CGRectMake(830, 519, 150, 50));
        pyButton->setFrame(CGRectMake(830, 580, 150, 50));
    } else {
        psButton->setFrame(CGRectMake(20, 725, 200, 80));
        pmButton->setFrame(CGRectMake(282, 725, 200, 80));
        phButton->setFrame(CGRectMake(548, 725, 200, 80));
        pdButton->setFrame(CGRectMake(136, 843, 200, 80));
        pyButton->setFrame(CGRectMake(426, 843, 200, 80));
    }
}

void RootViewController_iPad::actionSend(NSObject* sender) {
    dismissKeyboard();
    bool japanese = isJapaneseLanguage();
    sendActionSheet_ = std::make_shared<UIActionSheet>("Select action", this, "Cancel", std::nullopt,
                                                       sendSheetTitles(japanese));
    sendActionSheet_->showFromBarButtonItem(dynamic_cast<UIBarButtonItem*>(sender), true);
    // The tag is set once the sheet shows; the dismissal reads it only later.
    sendActionSheet_->setTag(sendSheetTag);
    sendActionSheet_.reset();
}

void RootViewController_iPad::actionClear(NSObject*) {
    dismissKeyboard();
    clearActionSheet_ = std::make_shared<UIActionSheet>("Select action", this, "Cancel", "Clear",
                                                        std::vector<std::string>{localized("Cancel")});
    clearActionSheet_->setTag(clearSheetTag);
    clearActionSheet_->showInView(view().get());
    clearActionSheet_.reset();
}

void RootViewController_iPad::showDoneSheet() {
    tmpActionSheet_ = std::make_shared<UIActionSheet>("Done", nullptr, std::nullopt, std::nullopt,
                                                      std::vector<std::string>{localized("OK")});
    tmpActionSheet_->setActionSheetStyle(UIActionSheetStyleBlackTranslucent);
    tmpActionSheet_->showInView(view().get());
    tmpActionSheet_.reset();
}

std::shared_ptr<UIViewController> RootViewController_iPad::makeScreen(Destination destination) {
    // The tablet's rate screens are made from the phone twin's layout name with "Pad" appended.
    auto rateScreen = [](std::shared_ptr<RateViewController> made) {
        return fromLayout(made, std::string(made->members().layoutResource) + "Pad");
    };
    switch (destination) {
        case Destination::perSecond: return rateScreen(std::make_shared<PreViewPadController>());
        case Destination::perMinute: return rateScreen(std::make_shared<PreMiViewPadController>());
        case Destination::perHour: return rateScreen(std::make_shared<PreHrViewPadController>());
        case Destination::perDay: return rateScreen(std::make_shared<PreDyViewPadController>());
        case Destination::perYear: return rateScreen(std::make_shared<PreYrViewPadController>());
        case Destination::favorites: return fromLayout(std::make_shared<Lower4ViewPadController>(), "Lower4ViewPad");
        case Destination::info: return fromLayout(std::make_shared<LowerInfoViewPadController>(), "LowerInfoViewPad");
    }
    return nullptr;
}

std::string RootViewController_iPad::referenceLink(ReferencePage page, bool japanese) const {
    const std::string en = std::string("http://") + BuildSettings::hostEnEncyclopedia;
    const std::string ja = std::string("http://") + BuildSettings::hostJaEncyclopedia;
    switch (page) {
        case ReferencePage::eNotation:
            return japanese ? std::string("http://") + BuildSettings::hostJaDictionary +
                                  "/content/%E6%B5%AE%E5%8B%95%E5%B0%8F%E6%95%B0%E7%82%B9%E8%A1%A8%E8%A8%98"
                            : en + "/wiki/Scientific_notation#E_notation";
        case ReferencePage::sievert:
            return japanese ? ja + "/wiki/%E3%82%B7%E3%83%BC%E3%83%99%E3%83%AB%E3%83%88"
                                   "#.E6.AF.8E.E6.99.82.E3.82.B7.E3.83.BC.E3.83.99.E3.83.AB.E3.83.88"
                            : en + "/wiki/Sievert#SI_multiples_and_conversions";
        case ReferencePage::siPrefix:
            return japanese ? ja + "/wiki/SI%E6%8E%A5%E9%A0%AD%E8%BE%9E#.E4.B8.80.E8.A6.A7"
                            : en + "/wiki/SI_prefix#List_of_SI_prefixes";
    }
    return {};
}

void RootViewController_iPad::releaseButtons() {
    psButton.reset();
    pmButton.reset();
    phButton.reset();
    pdButton.reset();
    pyButton.reset();
}

const OutletTable& RootViewController_iPad::outlets() const {
    using T = RootViewController_iPad;
    static const OutletTable table(&MainScreenController::outlets(), {
        OutletTable::outlet("psButton", &T::psButton),
        OutletTable::outlet("pmButton", &T::pmButton),
        OutletTable::outlet("phButton", &T::phButton),
        OutletTable::outlet("pdButton", &T::pdButton),
        OutletTable::outlet("pyButton", &T::pyButton),
    });
    return table;
}
