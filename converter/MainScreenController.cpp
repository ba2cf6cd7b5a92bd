/*
 * Runs the converter's main screen: fills its controls from the stored form, converts on "=", and
 * leads on to other screens, web pages and a mail. FormInformationManager's store is the link
 * between visits: "=" and clearing write what formFromControls() gathers, and each appearance
 * reads it back through showFormRecord(). The recent conversions go through a store of their own.
 * The control methods use the outlets unchecked, so they may run only between the loading of the
 * view and releaseOutlets(). The template serves a note in a text field and one in a text view.
 */
#include "converter/MainScreenController.h"

#include "BuildSettings.h"
#include "app/ScreenUnload.h"
#include "app/SheetTags.h"
#include "converter/ValueMailLines.h"
#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"
#include "model/TimeUnits.h"
#include "model/ValueForms.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/links/OutgoingLinks.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"

namespace {
// Milli: what the prefix control shows until a stored form says otherwise.
constexpr int initialPrefixSegment = 2;
// Doubles as the upper bound of the real prefixes, whose segments are 0 to 2.
constexpr int plainUnitSegment = 3;
}  // namespace

// Outlets that viewDidUnload() has already released do no harm here, as resetting an empty pointer
// changes nothing.
template <class NoteView>
MainScreenController<NoteView>::~MainScreenController() {
    releaseOutlets();
    tearDown();
}

// Makes the settings that last as long as the view. The segments chosen here are only starting
// values, which showSavedForm() replaces when the screen appears.
template <class NoteView>
void MainScreenController<NoteView>::viewDidLoad() {
    installAdBanner(*view());
    styleSegmentedControls();
    installSecondBanner(*view(), this, interfaceOrientation());
    UIViewController::viewDidLoad();

    // The note is set apart from the loops over fields because its type is NoteView, which need
    // not be a UITextField.
    mapQueryField->setDelegate(this);
    for (UITextField* field : {mailAddressField.get(), telNumberField.get(), searchQueryField.get()})
        field->setDelegate(this);
    for (UITextField* field : prefixFormFields()) field->setDelegate(this);
    mapQueryField->setKeyboardAppearance(UIKeyboardAppearanceAlert);
    for (UITextField* field : {mailAddressField.get(), telNumberField.get(), searchQueryField.get()})
        field->setKeyboardAppearance(UIKeyboardAppearanceAlert);

    // A momentary control keeps no selection, and formFromControls() depends on reading one later.
    mailTypeField->setMomentary(false);
    preTypeField->setMomentary(false);
    mailTypeField->setSelectedSegmentIndex(initialPrefixSegment);
    preTypeField->setSelectedSegmentIndex(defaultTimeUnitIndex);

    // Both branches set both labels, so exactly one shows whatever state the layout gave them.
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
    // The action's name must stay equal to the one under which actions() lists actionSend.
    navigationItem()->setRightBarButtonItem(
        std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemAction, this, "actionSend:"));
}

// The form is loaded anew on each appearance, so on return from a pushed screen the controls show
// what is stored, not what they held before.
template <class NoteView>
void MainScreenController<NoteView>::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    showSavedForm();
}

template <class NoteView>
void MainScreenController<NoteView>::showSavedForm() {
    std::shared_ptr<FormInformation> record = FormInformationManager::instance().newLoadedFormInformation();
    showFormRecord(record.get());
}

template <class NoteView>
void MainScreenController<NoteView>::viewDidUnload() {
    unloadScreen<UIViewController>(*this, &MainScreenController::releaseOutlets);
}

// Null means that no form is stored and resets the controls. In a record, a missing text shows as
// empty. The time unit is settled before the prefix, because a missing prefix returns early and
// would otherwise leave the unit unset.
template <class NoteView>
void MainScreenController<NoteView>::showFormRecord(const FormInformation* record) {
    if (!record) {
        mapQueryField->setText("");
        for (UITextField* field : {mailAddressField.get(), telNumberField.get(), searchQueryField.get()})
            field->setText("");
        mailTypeField->setSelectedSegmentIndex(initialPrefixSegment);
        preTypeField->setSelectedSegmentIndex(defaultTimeUnitIndex);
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

    // A time unit outside the table leaves the labels and the control as they are.
    std::optional<int> timeUnit = readIndex(record->preType());
    if (!timeUnit) {
        setUnitLabels(unitLabel(defaultTimeUnitIndex));
        preTypeField->setSelectedSegmentIndex(defaultTimeUnitIndex);
    } else if (*timeUnit >= 0 && *timeUnit < timeUnitCount) {
        setUnitLabels(unitLabel(*timeUnit));
        preTypeField->setSelectedSegmentIndex(*timeUnit);
    }

    // Without a prefix there is nothing to convert from, so the results are emptied while the
    // number itself stays on show.
    std::optional<int> prefix = readIndex(record->mailType());
    if (!prefix) {
        setResults({});
        mailTypeField->setSelectedSegmentIndex(initialPrefixSegment);
        return;
    }
    // The conversion gets the stored index as it is, but the control gets one it has a segment
    // for: 1 selects segment 1, while 3, 7 and -1 all select segment 3.
    setResults(formTexts(telNumberField->text(), prefixForms(value, *prefix)));
    // Any index but nano, micro and milli is the plain unit, also -1 (none selected when saved).
    mailTypeField->setSelectedSegmentIndex(*prefix >= 0 && *prefix < plainUnitSegment ? *prefix : plainUnitSegment);
}

// Saves the form, then converts and saves the recents. The form is stored whatever the number
// field holds, even when it gives no result; only addRecent() depends on the value.
template <class NoteView>
void MainScreenController<NoteView>::actionEqualPush(NSObject*) {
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
    // Saved also when showConversion() added no entry.
    FR4InformationManager::instance().saveFR4Information(recents.get());
}

// Takes the controls as they stand and does not check the number; readValue() deals with that
// wherever the text is used. showFormRecord() is the way back, so a control added to one belongs
// in the other too.
template <class NoteView>
FormInformation MainScreenController<NoteView>::formFromControls() const {
    FormInformation form;
    form.setMapQuery(mapQueryField->text());
    form.setMailAddress(mailAddressField->text());
    form.setTelNumber(telNumberField->text());
    form.setSearchQuery(searchQueryField->text());
    form.setMailType(indexText(mailTypeField->selectedSegmentIndex()));
    form.setPreType(indexText(preTypeField->selectedSegmentIndex()));
    return form;
}

// Converts what is on screen, not the saved form. The text goes to formTexts() along with the
// computed forms, because "0" and "0.0" have the same value but show differently.
template <class NoteView>
void MainScreenController<NoteView>::showConversion(FR4Information& recents) {
    const std::string& telNumber = telNumberField->text();
    const double value = readValue(telNumber);
    // The zero rules: "0" shows "0" everywhere, any other zero or no number shows nothing.
    setResults(formTexts(telNumber, prefixForms(value, mailTypeField->selectedSegmentIndex())));
    // A zero is not remembered, not even the plain "0" that does show results.
    if (!telNumber.empty() && value != 0) addRecent(recents);
}

// Puts the number and note at the head of the five recents and drops the fifth. The pair counts as
// a whole: 5 with note a, then 5 with note b, gives two entries. On an empty list the comparison
// sees "" as the newest number, and since the caller lets no empty number through, the first entry
// goes in.
template <class NoteView>
void MainScreenController<NoteView>::addRecent(FR4Information& recents) const {
    const std::string& telNumber = telNumberField->text();
    const std::string& note = mapQueryField->text();
    // Only the newest entry is compared, so the same pair may stand further down too.
    if (telNumber == recents.recent1().value_or("") && note == recents.recent1m().value_or("")) return;
    // Copying has to start at the oldest: A B C D E with a new F becomes F A B C D, while starting
    // at the newest would spread A over the whole list. The notes in the second group must move in
    // the same way, or they would end up beside other numbers.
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

// Return only puts the keyboard away; the conversion waits for "=".
template <class NoteView>
bool MainScreenController<NoteView>::textFieldShouldReturn(UITextField* field) {
    field->resignFirstResponder();
    return true;
}

template <class NoteView>
void MainScreenController<NoteView>::actionNavigate4(NSObject*) {
    push(destinations_.favorites);
}

template <class NoteView>
void MainScreenController<NoteView>::actionNavigate(NSObject*) {
    push(destinations_.info);
}

// Finds the screen by name: a layout X needs a class registered as XController. The keyboard goes
// away in either case, but an unknown class or a layout that does not load leaves the user on this
// screen.
template <class NoteView>
void MainScreenController<NoteView>::push(const std::string& layout) {
    dismissKeyboard();
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(layout + "Controller"));
    if (!screen || !screen->initWithNibName(layout, NSBundle::mainBundle())) return;
    // The navigation stack owns the pushed screen; it reads the stores itself.
    if (navigationController()) navigationController()->pushViewController(std::move(screen), true);
}

// The order is tied to actionSheetDidDismissWithButtonIndex(), which goes by position: mail,
// radiation levels, sievert, SI prefixes, E notation. Both languages must keep it, and a title put
// in between needs the cases there renumbered.
template <class NoteView>
std::vector<std::string> MainScreenController<NoteView>::sendSheetTitles(bool japanese) {
    if (japanese)
        return {localized("値をメールで送信"), localized("都内の環境放射線量(Link)"), localized("シーベルト - Wikipedia"),
                localized("SI接頭辞(一覧) - Wikipedia"), localized("浮動小数点表記 - Weblio")};
    return {localized("Send Email"), localized("radiation levels in Tokyo"), localized("Sievert - Wikipedia (link)"),
            localized("SI prefix - Wikipedia (link)"), localized("E notation - Wikipedia (link)")};
}

// The title is its own key in the bundle's strings.
template <class NoteView>
std::string MainScreenController<NoteView>::localized(const std::string& title) {
    return NSBundle::mainBundle()->localizedStringForKey(title, "", "");
}

// Answers for two sheets, told apart by their tags. Cancel leaves before the tags are looked at,
// so its index cannot be taken for an action.
template <class NoteView>
void MainScreenController<NoteView>::actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) {
    if (buttonIndex == sheet->cancelButtonIndex()) return;
    if (sheet->tag() == SheetTags::send) {
        switch (buttonIndex) {
            case 0: sendForm(); break;
            case 1: linkTk(); break;
            case 2: linkSv(); break;
            case 3: linkSi(); break;
            case 4: linkEn(); break;
            default: break;
        }
    } else if (sheet->tag() == SheetTags::clear && buttonIndex == 0) {
        clearForm();
        showDoneSheet();
    }
}

// Empties the controls first and gathers the form from them afterwards, so the empty texts are
// what gets stored. Without the save, the next appearance would bring the old texts back.
template <class NoteView>
void MainScreenController<NoteView>::clearForm() {
    mapQueryField->setText("");
    for (UITextField* field : {mailAddressField.get(), telNumberField.get(), searchQueryField.get()})
        field->setText("");
    setResults({});
    setUnitLabels("");
    // The segments stay as they are and are saved with the emptied texts; the recents are untouched.
    FormInformation form = formFromControls();
    FormInformationManager::instance().saveFormInformation(&form);
}

template <class NoteView>
void MainScreenController<NoteView>::linkEn() {
    openReference(destinations_.eNotation);
}

template <class NoteView>
void MainScreenController<NoteView>::linkSv() {
    openReference(destinations_.sievert);
}

template <class NoteView>
void MainScreenController<NoteView>::linkSi() {
    openReference(destinations_.siPrefix);
}

// The page has one address for Japanese and one for the other languages, chosen at the moment of
// the tap.
template <class NoteView>
void MainScreenController<NoteView>::openReference(const MainScreenDestinations::Reference& page) {
    dismissKeyboard();
    openWebLink(page.in(isJapaneseLanguage()).address());
}

// The address takes two host names from the build settings: the mirror is the server, and the
// monitoring host is a folder in its path.
template <class NoteView>
void MainScreenController<NoteView>::linkTk() {
    dismissKeyboard();
    openWebLink(std::string("http://") + BuildSettings::hostMonitoringMirror + "/pub/emergency/" +
                BuildSettings::hostMonitoring + "/monitoring/past_data.html");
}

// The subject is made from the stored form and not from the controls, so it gives the number,
// note, unit and prefix as last saved. The mail's lines come from resultTexts().
template <class NoteView>
void MainScreenController<NoteView>::sendForm() {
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
    // The number 12.5 with letter m, suffix /h and note lab would give "12.5m/h : lab"; with no
    // stored form only " : " is left.
    const std::string subject = valueText + letter + suffix + " : " + note;
    openMailLink("", subject, valueMailLines(resultTexts(), suffix));
}

// Asks each input in turn, since the screen does not keep track of which one has the keyboard.
template <class NoteView>
void MainScreenController<NoteView>::dismissKeyboard() {
    mapQueryField->resignFirstResponder();
    mailAddressField->resignFirstResponder();
    telNumberField->resignFirstResponder();
    searchQueryField->resignFirstResponder();
}

// Lets go of each control listed in outlets(), so a new outlet needs a line here as well. It
// serves the destructor and viewDidUnload() and can therefore run twice on one screen.
template <class NoteView>
void MainScreenController<NoteView>::releaseOutlets() {
    mapQueryField.reset();
    mailAddressField.reset();
    telNumberField.reset();
    searchQueryField.reset();
    mailTypeField.reset();
    preTypeField.reset();
    releasePrefixFormFields();
    intEnLabel.reset();
    intJpLabel.reset();
}

// The table is built on the first call and shared by the screens of one instantiation. Each note
// type gets its own, as the member pointers belong to different classes.
template <class NoteView>
const OutletTable& MainScreenController<NoteView>::outlets() const {
    using T = MainScreenController;
    static const OutletTable table(nullptr, [] {
        std::vector<OutletTable::Entry> entries{
            OutletTable::outlet("mapQueryField", &T::mapQueryField),
            OutletTable::outlet("mailAddressField", &T::mailAddressField),
            OutletTable::outlet("telNumberField", &T::telNumberField),
            OutletTable::outlet("searchQueryField", &T::searchQueryField),
        };
        for (auto& entry : prefixFormOutlets<T>()) entries.push_back(std::move(entry));
        entries.push_back(OutletTable::outlet("mailTypeField", &T::mailTypeField));
        entries.push_back(OutletTable::outlet("preTypeField", &T::preTypeField));
        entries.push_back(OutletTable::outlet("intEnLabel", &T::intEnLabel));
        entries.push_back(OutletTable::outlet("intJpLabel", &T::intJpLabel));
        return entries;
    }());
    return table;
}

// Built once like outlets(). Fixed actions are listed by hand; those that open a rate screen come
// from the timeUnits table, so a new unit there brings its action along.
template <class NoteView>
const ActionTable& MainScreenController<NoteView>::actions() const {
    using T = MainScreenController;
    static const ActionTable table(nullptr, [] {
        std::vector<ActionTable::Entry> entries{
            ActionTable::action("actionEqualPush:", &T::actionEqualPush),
            ActionTable::action("actionSend:", &T::actionSend),
            ActionTable::action("actionClear:", &T::actionClear),
        };
        for (int unit = 0; unit < timeUnitCount; ++unit) {
            // unit is captured by value because the entry outlives the loop. The cast needs self
            // to be a screen of this same instantiation, as it is when the table is used with the
            // object that gave it.
            entries.push_back({std::string(timeUnits[static_cast<std::size_t>(unit)].navigateAction),
                               [unit](NSObject& self, NSObject*) {
                                   T& screen = static_cast<T&>(self);
                                   screen.push(screen.destinations_.rateScreen(unit));
                               }});
        }
        entries.push_back(ActionTable::action("actionNavigate4:", &T::actionNavigate4));
        entries.push_back(ActionTable::action("actionNavigate:", &T::actionNavigate));
        return entries;
    }());
    return table;
}

// The member definitions are in this source file and not in a header, so other sources can link
// only the instantiations made here; another kind of note view needs its own line.
template class MainScreenController<UITextField>;
template class MainScreenController<UITextView>;
