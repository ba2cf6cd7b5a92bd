#include "converter/RootViewController.h"

#include "BuildSettings.h"
#include "converter/PreDyViewController.h"
#include "converter/PreHrViewController.h"
#include "converter/PreMiViewController.h"
#include "converter/PreViewController.h"
#include "converter/PreYrViewController.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/links/OutgoingLinks.h"
#include "saved/Lower4ViewController.h"
#include "saved/LowerInfoViewController.h"

QV_REGISTER_CLASS(RootViewController);

void RootViewController::styleSegmentedControls() {
    mailTypeField->setSegmentedControlStyle(UISegmentedControlStyleBezeled);
    preTypeField->setSegmentedControlStyle(UISegmentedControlStyleBezeled);
}

void RootViewController::actionSend(NSObject*) {
    dismissKeyboard();
    bool japanese = isJapaneseLanguage();
    std::optional<std::string> title;
    if (!japanese) title = "Select action";
    sendActionSheet_ = std::make_shared<UIActionSheet>(std::move(title), this, "Cancel", std::nullopt,
                                                       sendSheetTitles(japanese));
    sendActionSheet_->setActionSheetStyle(UIActionSheetStyleBlackTranslucent);
    sendActionSheet_->setTag(sendSheetTag);
    sendActionSheet_->showInView(view().get());
    sendActionSheet_.reset();
}

void RootViewController::actionClear(NSObject*) {
    dismissKeyboard();
    clearActionSheet_ =
        std::make_shared<UIActionSheet>("Select action", this, "Cancel", "Clear", std::vector<std::string>{});
    clearActionSheet_->setActionSheetStyle(UIActionSheetStyleBlackTranslucent);
    clearActionSheet_->setTag(clearSheetTag);
    clearActionSheet_->showInView(view().get());
    clearActionSheet_.reset();
}

void RootViewController::showDoneSheet() {
    tmpActionSheet_ = std::make_shared<UIActionSheet>("Done", nullptr, std::nullopt, "OK", std::vector<std::string>{});
    tmpActionSheet_->setActionSheetStyle(UIActionSheetStyleBlackTranslucent);
    tmpActionSheet_->showInView(view().get());
    tmpActionSheet_.reset();
}

std::shared_ptr<UIViewController> RootViewController::makeScreen(Destination destination) {
    auto rateScreen = [](std::shared_ptr<RateViewController> made) {
        return fromLayout(made, std::string(made->members().layoutResource));
    };
    switch (destination) {
        case Destination::perSecond: return rateScreen(std::make_shared<PreViewController>());
        case Destination::perMinute: return rateScreen(std::make_shared<PreMiViewController>());
        case Destination::perHour: return rateScreen(std::make_shared<PreHrViewController>());
        case Destination::perDay: return rateScreen(std::make_shared<PreDyViewController>());
        case Destination::perYear: return rateScreen(std::make_shared<PreYrViewController>());
        case Destination::favorites: return fromLayout(std::make_shared<Lower4ViewController>(), "Lower4View");
        case Destination::info: return fromLayout(std::make_shared<LowerInfoViewController>(), "LowerInfoView");
    }
    return nullptr;
}

std::string RootViewController::referenceLink(ReferencePage page, bool japanese) const {
    const std::string en = std::string("http://") + BuildSettings::hostEnEncyclopediaMobile;
    const std::string ja = std::string("http://") + BuildSettings::hostJaEncyclopediaMobile;
    switch (page) {
        case ReferencePage::eNotation:
            return japanese ? std::string("http://") + BuildSettings::hostJaDictionary +
                                  "/content/%E6%B5%AE%E5%8B%95%E5%B0%8F%E6%95%B0%E7%82%B9%E8%A1%A8%E8%A8%98"
                            : en + "/wiki/Scientific_notation#section_2";
        case ReferencePage::sievert:
            return japanese ? ja + "/wiki/%E3%82%B7%E3%83%BC%E3%83%99%E3%83%AB%E3%83%88#section_1"
                            : en + "/wiki/Sievert#section_3";
        case ReferencePage::siPrefix:
            return japanese ? ja + "/wiki/SI%E6%8E%A5%E9%A0%AD%E8%BE%9E#section_4" : en + "/wiki/SI_prefix#section_1";
    }
    return {};
}
