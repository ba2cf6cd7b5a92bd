#include "converter/RateViewController.h"

#include "converter/ValueMailLines.h"
#include "model/FormInformationManager.h"
#include "model/ValueForms.h"
#include "platform/foundation/NSBundle.h"
#include "platform/links/OutgoingLinks.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"

namespace {
// The time unit the labels and the title show when the form has none chosen.
constexpr int perHourIndex = 2;
constexpr int timeUnitCount = 5;
}  // namespace

RateViewController::~RateViewController() {
    releaseOutlets();
    tearDown();
}

void RateViewController::viewDidUnload() {
    releaseOutlets();
    tearDown();
    UIViewController::viewDidUnload();
}

void RateViewController::showFormRecord() {
    for (auto* field : textFields()) (*field)->setDelegate(this);

    std::shared_ptr<FormInformation> record = FormInformationManager::instance().newLoadedFormInformation();
    if (!record) {
        for (auto* field : textFields()) (*field)->setText("");
        navigationItem()->setTitle(std::string(members_.nilRecordTitle));
    } else {
        const std::string telNumber = record->telNumber().value_or("");
        const double v = readValue(telNumber);

        // An index outside the five time units leaves the layout's labels and converts to 0.
        std::string suffix;
        double r = 0;
        std::optional<int> timeUnit = readIndex(record->preType());
        if (!timeUnit) {
            setUnitLabels(unitLabel(perHourIndex));
            suffix = unitSuffix(perHourIndex);
        } else if (*timeUnit >= 0 && *timeUnit < timeUnitCount) {
            setUnitLabels(unitLabel(*timeUnit));
            suffix = unitSuffix(*timeUnit);
            r = members_.factorRow[static_cast<std::size_t>(*timeUnit)].applied(v);
        }

        std::string valueText;
        std::string letter;
        std::optional<int> prefix = readIndex(record->mailType());
        if (!prefix) {
            setValueFields({}, {});
        } else {
            letter = prefixLetter(prefix);
            // The zero rules look at the saved value only: a converted 0 of a non-zero value
            // shows "0".
            setValueFields(formTexts(telNumber, prefixForms(v, *prefix)),
                           formTexts(telNumber, prefixForms(r, *prefix)));
            if (telNumber == "0" || v != 0) valueText = telNumber;
        }
        navigationItem()->setTitle(valueText + letter + suffix + std::string(members_.arrowText));
    }

    navigationItem()->setRightBarButtonItem(
        std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemAction, this, "actionSend:"));
}

void RateViewController::makeSendSheet(std::optional<std::string> title) {
    std::string sendEmail = NSBundle::mainBundle()->localizedStringForKey("Send Email", "", "");
    sendActionSheet_ = std::make_shared<UIActionSheet>(std::move(title), this, "Cancel", std::nullopt,
                                                       std::vector<std::string>{sendEmail});
}

void RateViewController::actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) {
    if (buttonIndex == sheet->cancelButtonIndex()) return;
    if (sheet->tag() == sendSheetTag && buttonIndex == 0) sendInfo();
}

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
    const std::string subject = valueText + letter + suffix + std::string(members_.arrowText);
    // The saved block, an empty line, the converted block.
    const std::string body =
        valueMailLines({resultField->text(), mresultField->text(), uresultField->text(), nresultField->text()}, suffix) +
        "<br>" +
        valueMailLines({PresultField->text(), PmresultField->text(), PuresultField->text(), PnresultField->text()},
                       std::string(members_.unitText));
    openMailLink("", subject, body);
}

void RateViewController::releaseOutlets() {
    for (auto* field : textFields()) field->reset();
}

std::array<std::shared_ptr<UITextField>*, 12> RateViewController::textFields() {
    return {&resultField,  &mresultField,  &uresultField,  &nresultField,  &resultpField,  &mresultpField,
            &uresultpField, &nresultpField, &PresultField, &PmresultField, &PuresultField, &PnresultField};
}

void RateViewController::setValueFields(const std::array<std::string, 4>& upper,
                                        const std::array<std::string, 4>& converted) {
    const std::array<UITextField*, 8> fields{resultField.get(),  mresultField.get(),  uresultField.get(),
                                             nresultField.get(), PresultField.get(), PmresultField.get(),
                                             PuresultField.get(), PnresultField.get()};
    for (std::size_t i = 0; i < 4; ++i) fields[i]->setText(upper[i]);
    for (std::size_t i = 0; i < 4; ++i) fields[i + 4]->setText(converted[i]);
}

void RateViewController::setUnitLabels(const std::string& label) {
    for (auto* field : {resultpField.get(), mresultpField.get(), uresultpField.get(), nresultpField.get()})
        field->setText(label);
}

const OutletTable& RateViewController::outlets() const {
    using T = RateViewController;
    static const OutletTable table(nullptr, {
        OutletTable::outlet("resultField", &T::resultField),
        OutletTable::outlet("mresultField", &T::mresultField),
        OutletTable::outlet("uresultField", &T::uresultField),
        OutletTable::outlet("nresultField", &T::nresultField),
        OutletTable::outlet("resultpField", &T::resultpField),
        OutletTable::outlet("mresultpField", &T::mresultpField),
        OutletTable::outlet("uresultpField", &T::uresultpField),
        OutletTable::outlet("nresultpField", &T::nresultpField),
        OutletTable::outlet("PresultField", &T::PresultField),
        OutletTable::outlet("PmresultField", &T::PmresultField),
        OutletTable::outlet("PuresultField", &T::PuresultField),
        OutletTable::outlet("PnresultField", &T::PnresultField),
    });
    return table;
}

const ActionTable& RateViewController::actions() const {
    static const ActionTable table(nullptr, {ActionTable::action("actionSend:", &RateViewController::actionSend)});
    return table;
}
