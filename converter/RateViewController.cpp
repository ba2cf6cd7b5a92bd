/*
 * Shows the saved value in its four prefix forms and, below, the same value converted to this
 * screen's time unit, and mails both blocks. showFormRecord() loads the saved form, converts it
 * through the screen's row of factors and fills fields and title. The bar button it installs leads
 * to actionSend(), whose sheet reports back to the dismissal handler, and that starts the mail.
 * The mail takes its numbers from the fields as they show, so the form must have been shown first.
 */
#include "converter/RateViewController.h"

#include "app/ScreenUnload.h"
#include "app/SheetTags.h"
#include "converter/ValueMailLines.h"
#include "model/FormInformationManager.h"
#include "model/ValueForms.h"
#include "platform/foundation/NSBundle.h"
#include "platform/links/OutgoingLinks.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"

RateViewController::~RateViewController() {
    releaseOutlets();
    tearDown();
}

// Hands over the same releasing method the destructor uses, so both ways down let go of the same
// twelve fields.
void RateViewController::viewDidUnload() { unloadScreen<UIViewController>(*this, &RateViewController::releaseOutlets); }

// Needs all twelve fields connected, so it belongs after the layout has loaded, as in
// viewDidLoad().
void RateViewController::showFormRecord() {
    for (UITextField* field : textFields()) field->setDelegate(this);

    std::shared_ptr<FormInformation> record = FormInformationManager::instance().newLoadedFormInformation();
    if (!record) {
        for (UITextField* field : textFields()) field->setText("");
        navigationItem()->setTitle(members_.nilRecordTitle);
    } else {
        // A record without a value text is treated like one with an empty text.
        const std::string telNumber = record->telNumber().value_or("");
        const double v = readValue(telNumber);

        // An index outside the time units leaves the layout's labels and converts to 0.
        std::string suffix;
        // Stays 0 unless a known time unit was saved, as without one there is nothing to convert
        // from; the default unit is then only a label.
        double r = 0;
        std::optional<int> timeUnit = readIndex(record->preType());
        if (!timeUnit) {
            setUnitLabels(unitLabel(defaultTimeUnitIndex));
            suffix = unitSuffix(defaultTimeUnitIndex);
        } else if (*timeUnit >= 0 && *timeUnit < timeUnitCount) {
            setUnitLabels(unitLabel(*timeUnit));
            suffix = unitSuffix(*timeUnit);
            // For example, 2 saved per minute on the per-hour screen: 3600 / 60 gives the factor
            // 60, so r is 120.
            r = members_.factorRow[static_cast<std::size_t>(*timeUnit)].applied(v);
        }

        std::string valueText;
        std::string letter;
        std::optional<int> prefix = readIndex(record->mailType());
        // Without a chosen prefix both number blocks are emptied and the title carries neither
        // value nor letter, though the unit labels set above remain.
        if (!prefix) {
            setResults({});
            setConvertedFields({});
        } else {
            letter = prefixLetter(prefix);
            // The zero rules look at the saved value only: a converted 0 of a non-zero value
            // shows "0".
            setResults(formTexts(telNumber, prefixForms(v, *prefix)));
            // The converted rate is shown under the saved prefix, so both blocks can be compared
            // line by line.
            setConvertedFields(formTexts(telNumber, prefixForms(r, *prefix)));
            // A text that reads as zero appears in the title only when it is exactly "0".
            if (telNumber == "0" || v != 0) valueText = telNumber;
        }
        navigationItem()->setTitle(valueText + letter + suffix + members_.arrowText);
    }

    // Set whether or not a record loaded; the selector text must match the row in actions().
    navigationItem()->setRightBarButtonItem(
        std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemAction, this, "actionSend:"));
}

// The mail button is the only one besides Cancel, which gives it the index 0 that the dismissal
// handler tests for.
void RateViewController::makeSendSheet(std::optional<std::string> title) {
    std::string sendEmail = NSBundle::mainBundle()->localizedStringForKey("Send Email", "", "");
    sendActionSheet_ = std::make_shared<UIActionSheet>(std::move(title), this, "Cancel", std::nullopt,
                                                       std::vector<std::string>{sendEmail});
}

void RateViewController::actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) {
    if (buttonIndex == sheet->cancelButtonIndex()) return;
    if (sheet->tag() == SheetTags::send && buttonIndex == 0) sendInfo();
}

// Loads the record again for the subject, while the body's numbers come from the fields. With no
// record the subject is just the arrow text.
void RateViewController::sendInfo() {
    std::string valueText;
    std::string suffix;
    std::string letter;
    if (std::shared_ptr<FormInformation> record = FormInformationManager::instance().newLoadedFormInformation()) {
        valueText = record->telNumber().value_or("");
        // Unlike the title, the mail has no suffix when no time unit was chosen.
        if (std::optional<int> timeUnit = readIndex(record->preType())) suffix = unitSuffix(*timeUnit);
        letter = prefixLetter(readIndex(record->mailType()));
    }
    const std::string subject = valueText + letter + suffix + members_.arrowText;
    // The saved block, an empty line, the converted block.
    const std::string body =
        valueMailLines(resultTexts(), suffix) + "<br>" +
        valueMailLines({PresultField->text(), PmresultField->text(), PuresultField->text(), PnresultField->text()},
                       members_.unitText);
    openMailLink("", subject, body);
}

void RateViewController::releaseOutlets() {
    releasePrefixFormFields();
    for (auto* field : {&PresultField, &PmresultField, &PuresultField, &PnresultField}) field->reset();
}

// The saved block's eight fields come first, then the four converted ones; showFormRecord() uses
// the list to set delegates and to blank everything.
std::vector<UITextField*> RateViewController::textFields() const {
    const std::array<UITextField*, 8> upper = prefixFormFields();
    std::vector<UITextField*> fields(upper.begin(), upper.end());
    for (UITextField* field : {PresultField.get(), PmresultField.get(), PuresultField.get(), PnresultField.get()})
        fields.push_back(field);
    return fields;
}

void RateViewController::setConvertedFields(const std::array<std::string, 4>& texts) {
    PresultField->setText(texts[0]);
    PmresultField->setText(texts[1]);
    PuresultField->setText(texts[2]);
    PnresultField->setText(texts[3]);
}

const OutletTable& RateViewController::outlets() const {
    using T = RateViewController;
    // Built once, on the first call, and shared by the screens of this class. The inherited fields
    // need the class named explicitly, since their member pointers belong to PrefixFormFields.
    static const OutletTable table(nullptr, [] {
        std::vector<OutletTable::Entry> entries = prefixFormOutlets<T>();
        entries.push_back(OutletTable::outlet("PresultField", &T::PresultField));
        entries.push_back(OutletTable::outlet("PmresultField", &T::PmresultField));
        entries.push_back(OutletTable::outlet("PuresultField", &T::PuresultField));
        entries.push_back(OutletTable::outlet("PnresultField", &T::PnresultField));
        return entries;
    }());
    return table;
}

const ActionTable& RateViewController::actions() const {
    // actionSend is virtual, so this one row reaches the override of the phone's or the tablet's
    // screen.
    static const ActionTable table(nullptr, {ActionTable::action("actionSend:", &RateViewController::actionSend)});
    return table;
}
