#include "converter/RootViewController.h"

#include <vector>

#include "BuildSettings.h"
#include "converter/PreDyViewController.h"
#include "converter/PreHrViewController.h"
#include "converter/PreMiViewController.h"
#include "converter/PreViewController.h"
#include "converter/PreYrViewController.h"
#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"
#include "model/ValueForms.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/links/OutgoingLinks.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"

QV_REGISTER_CLASS(RootViewController);

namespace {
// Milli and per hour: what both controls show until a stored form says otherwise.
constexpr int initialSegment = 2;
constexpr int plainUnitSegment = 3;
constexpr int timeUnitCount = 5;

std::string localized(const std::string& title) {
    return NSBundle::mainBundle()->localizedStringForKey(title, "", "");
}

std::string webLink(const std::string& host, const std::string& path) {
    return "http://" + host + path;
}
}  // namespace

RootViewController::~RootViewController() {
    releaseOutlets();
    // The banners are released here, after the outlets.
}

void RootViewController::viewDidLoad() {
    // The iAd banner is installed here.
    mailTypeField->setSegmentedControlStyle(UISegmentedControlStyleBezeled);
    preTypeField->setSegmentedControlStyle(UISegmentedControlStyleBezeled);
    // The second network's banner is installed here.
    UIViewController::viewDidLoad();

    for (UITextField* field : {mapQueryField.get(), mailAddressField.get(), telNumberField.get(),
                               searchQueryField.get(), resultField.get(), mresultField.get(), uresultField.get(),
                               nresultField.get(), resultpField.get(), mresultpField.get(), uresultpField.get(),
                               nresultpField.get()})
        field->setDelegate(this);
    for (UITextField* field : {mapQueryField.get(), mailAddressField.get(), telNumberField.get(),
                               searchQueryField.get()})
        field->setKeyboardAppearance(UIKeyboardAppearanceAlert);

    mailTypeField->setMomentary(false);
    preTypeField->setMomentary(false);
    mailTypeField->setSelectedSegmentIndex(initialSegment);
    preTypeField->setSelectedSegmentIndex(initialSegment);

    if (isJapaneseLanguage()) {
        intJpLabel->setHidden(false);
        intEnLabel->setHidden(true);
    } else {
        intEnLabel->setHidden(false);
        intJpLabel->setHidden(true);
    }

    navigationItem()->setTitle("Quorvane");
    auto back = std::make_shared<UIBarButtonItem>();
    back->setTitle("Top");
    navigationItem()->setBackBarButtonItem(std::move(back));
    navigationItem()->setRightBarButtonItem(
        std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemAction, this, "actionSend:"));
}

void RootViewController::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    std::shared_ptr<FormInformation> record = FormInformationManager::instance().newLoadedFormInformation();
    showFormRecord(record.get());
}

void RootViewController::viewDidUnload() {
    releaseOutlets();
    // The banners are torn down here, after the outlets.
    UIViewController::viewDidUnload();
}

void RootViewController::showFormRecord(const FormInformation* record) {
    if (!record) {
        for (UITextField* field : {mapQueryField.get(), mailAddressField.get(), telNumberField.get(),
                                   searchQueryField.get()})
            field->setText("");
        mailTypeField->setSelectedSegmentIndex(initialSegment);
        preTypeField->setSelectedSegmentIndex(initialSegment);
        setResults({});
        setUnitLabels("");
        return;
    }

    const std::string telNumber = record->telNumber().value_or("");
    mapQueryField->setText(record->mapQuery().value_or(""));
    mailAddressField->setText(record->mailAddress().value_or(""));
    telNumberField->setText(telNumber);
    searchQueryField->setText(record->searchQuery().value_or(""));
    const double value = readValue(telNumber);

    // A time unit outside the five leaves the labels and the control as they are.
    std::optional<int> timeUnit = readIndex(record->preType());
    if (!timeUnit) {
        setUnitLabels(unitLabel(initialSegment));
        preTypeField->setSelectedSegmentIndex(initialSegment);
    } else if (*timeUnit >= 0 && *timeUnit < timeUnitCount) {
        setUnitLabels(unitLabel(*timeUnit));
        preTypeField->setSelectedSegmentIndex(*timeUnit);
    }

    std::optional<int> prefix = readIndex(record->mailType());
    if (!prefix) {
        setResults({});
        mailTypeField->setSelectedSegmentIndex(initialSegment);
        return;
    }
    setResults(formTexts(telNumberField->text(), prefixForms(value, *prefix)));
    // Any index but nano, micro and milli is the plain unit, also -1 (none selected when saved).
    mailTypeField->setSelectedSegmentIndex(*prefix >= 0 && *prefix < plainUnitSegment ? *prefix : plainUnitSegment);
}

void RootViewController::actionEqualPush(NSObject*) {
    dismissKeyboard();
    FormInformation form = formFromControls();
    FormInformationManager::instance().saveFormInformation(&form);

    std::shared_ptr<FR4Information> recents = FR4InformationManager::instance().newLoadedFR4Information();
    if (!recents) {
        recents = std::make_shared<FR4Information>();
        setUnitLabels("");
    } else {
        setUnitLabels(unitLabel(preTypeField->selectedSegmentIndex()));
    }
    showConversion(*recents);
    FR4InformationManager::instance().saveFR4Information(recents.get());
}

FormInformation RootViewController::formFromControls() const {
    FormInformation form;
    form.setMapQuery(mapQueryField->text());
    form.setMailAddress(mailAddressField->text());
    form.setTelNumber(telNumberField->text());
    form.setSearchQuery(searchQueryField->text());
    form.setMailType(indexText(mailTypeField->selectedSegmentIndex()));
    form.setPreType(indexText(preTypeField->selectedSegmentIndex()));
    return form;
}

void RootViewController::showConversion(FR4Information& recents) {
    const std::string& telNumber = telNumberField->text();
    const double value = readValue(telNumber);
    // The zero rules: "0" shows "0" everywhere, any other zero or no number shows nothing.
    setResults(formTexts(telNumber, prefixForms(value, mailTypeField->selectedSegmentIndex())));
    if (!telNumber.empty() && value != 0) addRecent(recents);
}

void RootViewController::addRecent(FR4Information& recents) const {
    const std::string& telNumber = telNumberField->text();
    const std::string& note = mapQueryField->text();
    // Only the newest entry is compared, so the same pair may stand further down too.
    if (telNumber == recents.recent1().value_or("") && note == recents.recent1m().value_or("")) return;
    recents.setRecent5(recents.recent4());
    recents.setRecent4(recents.recent3());
    recents.setRecent3(recents.recent2());
    recents.setRecent2(recents.recent1());
    recents.setRecent1(telNumber);
    recents.setRecent5m(recents.recent4m());
    recents.setRecent4m(recents.recent3m());
    recents.setRecent3m(recents.recent2m());
    recents.setRecent2m(recents.recent1m());
    recents.setRecent1m(note);
}

bool RootViewController::textFieldShouldReturn(UITextField* field) {
    field->resignFirstResponder();
    return true;
}

void RootViewController::actionNavigatePre(NSObject*) {
    dismissKeyboard();
    auto screen = std::make_shared<PreViewController>();
    pushScreen(screen, screen->members().layoutResource);
}

void RootViewController::actionNavigatePreMi(NSObject*) {
    dismissKeyboard();
    auto screen = std::make_shared<PreMiViewController>();
    pushScreen(screen, screen->members().layoutResource);
}

void RootViewController::actionNavigatePreHr(NSObject*) {
    dismissKeyboard();
    auto screen = std::make_shared<PreHrViewController>();
    pushScreen(screen, screen->members().layoutResource);
}

void RootViewController::actionNavigatePreDy(NSObject*) {
    dismissKeyboard();
    auto screen = std::make_shared<PreDyViewController>();
    pushScreen(screen, screen->members().layoutResource);
}

void RootViewController::actionNavigatePreYr(NSObject*) {
    dismissKeyboard();
    auto screen = std::make_shared<PreYrViewController>();
    pushScreen(screen, screen->members().layoutResource);
}

void RootViewController::actionNavigate4(NSObject*) {
    dismissKeyboard();
}

void RootViewController::actionNavigate(NSObject*) {
    dismissKeyboard();
}

void RootViewController::pushScreen(std::shared_ptr<UIViewController> screen, std::string_view layoutResource) {
    // The navigation stack owns the pushed screen; it reads the stores itself.
    if (screen->initWithNibName(std::string(layoutResource), NSBundle::mainBundle()) && navigationController())
        navigationController()->pushViewController(std::move(screen), true);
}

void RootViewController::actionSend(NSObject*) {
    dismissKeyboard();
    std::optional<std::string> title;
    std::vector<std::string> buttons;
    if (isJapaneseLanguage()) {
        buttons = {localized("値をメールで送信"), localized("都内の環境放射線量(Link)"),
                   localized("シーベルト - Wikipedia"), localized("SI接頭辞(一覧) - Wikipedia"),
                   localized("浮動小数点表記 - Weblio")};
    } else {
        title = "Select action";
        buttons = {localized("Send Email"), localized("radiation levels in Tokyo"),
                   localized("Sievert - Wikipedia (link)"), localized("SI prefix - Wikipedia (link)"),
                   localized("E notation - Wikipedia (link)")};
    }
    sendActionSheet_ =
        std::make_shared<UIActionSheet>(std::move(title), this, "Cancel", std::nullopt, std::move(buttons));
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

void RootViewController::actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) {
    if (buttonIndex == sheet->cancelButtonIndex()) return;
    if (sheet->tag() == sendSheetTag) {
        switch (buttonIndex) {
            case 0: sendForm(); break;
            case 1: linkTk(); break;
            case 2: linkSv(); break;
            case 3: linkSi(); break;
            case 4: linkEn(); break;
            default: break;
        }
    } else if (sheet->tag() == clearSheetTag && buttonIndex == sheet->destructiveButtonIndex()) {
        clearForm();
        showDoneSheet();
    }
}

void RootViewController::clearForm() {
    for (UITextField* field : {mapQueryField.get(), mailAddressField.get(), telNumberField.get(),
                               searchQueryField.get()})
        field->setText("");
    setResults({});
    setUnitLabels("");
    // The segments stay as they are and are saved with the emptied texts; the recents are untouched.
    FormInformation form = formFromControls();
    FormInformationManager::instance().saveFormInformation(&form);
}

void RootViewController::showDoneSheet() {
    tmpActionSheet_ = std::make_shared<UIActionSheet>("Done", nullptr, std::nullopt, "OK", std::vector<std::string>{});
    tmpActionSheet_->setActionSheetStyle(UIActionSheetStyleBlackTranslucent);
    tmpActionSheet_->showInView(view().get());
    tmpActionSheet_.reset();
}

void RootViewController::linkEn() {
    dismissKeyboard();
    if (isJapaneseLanguage())
        openWebLink(webLink(BuildSettings::hostJaDictionary,
                            "/content/%E6%B5%AE%E5%8B%95%E5%B0%8F%E6%95%B0%E7%82%B9%E8%A1%A8%E8%A8%98"));
    else
        openWebLink(webLink(BuildSettings::hostEnEncyclopediaMobile, "/wiki/Scientific_notation#section_2"));
}

void RootViewController::linkSv() {
    dismissKeyboard();
    if (isJapaneseLanguage())
        openWebLink(webLink(BuildSettings::hostJaEncyclopediaMobile,
                            "/wiki/%E3%82%B7%E3%83%BC%E3%83%99%E3%83%AB%E3%83%88#section_1"));
    else
        openWebLink(webLink(BuildSettings::hostEnEncyclopediaMobile, "/wiki/Sievert#section_3"));
}

void RootViewController::linkSi() {
    dismissKeyboard();
    if (isJapaneseLanguage())
        openWebLink(webLink(BuildSettings::hostJaEncyclopediaMobile, "/wiki/SI%E6%8E%A5%E9%A0%AD%E8%BE%9E#section_4"));
    else
        openWebLink(webLink(BuildSettings::hostEnEncyclopediaMobile, "/wiki/SI_prefix#section_1"));
}

void RootViewController::linkTk() {
    dismissKeyboard();
    openWebLink(webLink(BuildSettings::hostMonitoringMirror, std::string("/pub/emergency/") +
                                                                 BuildSettings::hostMonitoring +
                                                                 "/monitoring/past_data.html"));
}

void RootViewController::sendForm() {
    dismissKeyboard();
    std::string valueText;
    std::string note;
    std::string suffix;
    std::string letter;
    if (std::shared_ptr<FormInformation> record = FormInformationManager::instance().newLoadedFormInformation()) {
        valueText = record->telNumber().value_or("");
        note = record->mapQuery().value_or("");
        if (std::optional<int> timeUnit = readIndex(record->preType())) suffix = unitSuffix(*timeUnit);
        letter = prefixLetter(readIndex(record->mailType()));
    }
    const std::string subject = valueText + letter + suffix + " : " + note;
    const std::string body = "\u2248 " + nresultField->text() + "n" + suffix + "<br>\u2248 " + uresultField->text() +
                             "\u03bc" + suffix + "<br>\u2248 " + mresultField->text() + "m" + suffix +
                             "<br>\u2248 " + resultField->text() + suffix + "<br>";
    openMailLink("", subject, body);
}

void RootViewController::dismissKeyboard() {
    mapQueryField->resignFirstResponder();
    mailAddressField->resignFirstResponder();
    telNumberField->resignFirstResponder();
    searchQueryField->resignFirstResponder();
}

void RootViewController::setResults(const std::array<std::string, 4>& texts) {
    resultField->setText(texts[0]);
    mresultField->setText(texts[1]);
    uresultField->setText(texts[2]);
    nresultField->setText(texts[3]);
}

void RootViewController::setUnitLabels(const std::string& label) {
    for (UITextField* field : {resultpField.get(), mresultpField.get(), uresultpField.get(), nresultpField.get()})
        field->setText(label);
}

void RootViewController::releaseOutlets() {
    mapQueryField.reset();
    mailAddressField.reset();
    telNumberField.reset();
    searchQueryField.reset();
    mailTypeField.reset();
    preTypeField.reset();
    resultField.reset();
    mresultField.reset();
    uresultField.reset();
    nresultField.reset();
    resultpField.reset();
    mresultpField.reset();
    uresultpField.reset();
    nresultpField.reset();
    intEnLabel.reset();
    intJpLabel.reset();
}

const OutletTable& RootViewController::outlets() const {
    using T = RootViewController;
    static const OutletTable table(nullptr, {
        OutletTable::outlet("mapQueryField", &T::mapQueryField),
        OutletTable::outlet("mailAddressField", &T::mailAddressField),
        OutletTable::outlet("telNumberField", &T::telNumberField),
        OutletTable::outlet("searchQueryField", &T::searchQueryField),
        OutletTable::outlet("resultField", &T::resultField),
        OutletTable::outlet("mresultField", &T::mresultField),
        OutletTable::outlet("uresultField", &T::uresultField),
        OutletTable::outlet("nresultField", &T::nresultField),
        OutletTable::outlet("resultpField", &T::resultpField),
        OutletTable::outlet("mresultpField", &T::mresultpField),
        OutletTable::outlet("uresultpField", &T::uresultpField),
        OutletTable::outlet("nresultpField", &T::nresultpField),
        OutletTable::outlet("mailTypeField", &T::mailTypeField),
        OutletTable::outlet("preTypeField", &T::preTypeField),
        OutletTable::outlet("intEnLabel", &T::intEnLabel),
        OutletTable::outlet("intJpLabel", &T::intJpLabel),
    });
    return table;
}

const ActionTable& RootViewController::actions() const {
    using T = RootViewController;
    static const ActionTable table(nullptr, {
        ActionTable::action("actionEqualPush:", &T::actionEqualPush),
        ActionTable::action("actionSend:", &T::actionSend),
        ActionTable::action("actionClear:", &T::actionClear),
        ActionTable::action("actionNavigatePre:", &T::actionNavigatePre),
        ActionTable::action("actionNavigatePreMi:", &T::actionNavigatePreMi),
        ActionTable::action("actionNavigatePreHr:", &T::actionNavigatePreHr),
        ActionTable::action("actionNavigatePreDy:", &T::actionNavigatePreDy),
        ActionTable::action("actionNavigatePreYr:", &T::actionNavigatePreYr),
        ActionTable::action("actionNavigate4:", &T::actionNavigate4),
        ActionTable::action("actionNavigate:", &T::actionNavigate),
    });
    return table;
}
