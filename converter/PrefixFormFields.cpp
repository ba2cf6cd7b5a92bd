/*
 * Reads, fills and releases the eight fields of a value's four prefix forms. Texts pass in and out
 * in one order, plain, milli, micro, nano, and the fields must be connected before they are used.
 */
#include "converter/PrefixFormFields.h"

std::array<UITextField*, 8> PrefixFormFields::prefixFormFields() const {
    return {resultField.get(),  mresultField.get(),  uresultField.get(),  nresultField.get(),
            resultpField.get(), mresultpField.get(), uresultpField.get(), nresultpField.get()};
}

void PrefixFormFields::setResults(const std::array<std::string, 4>& texts) {
    resultField->setText(texts[0]);
    mresultField->setText(texts[1]);
    uresultField->setText(texts[2]);
    nresultField->setText(texts[3]);
}

std::array<std::string, 4> PrefixFormFields::resultTexts() const {
    return {resultField->text(), mresultField->text(), uresultField->text(), nresultField->text()};
}

void PrefixFormFields::setUnitLabels(const std::string& label) {
    for (UITextField* field : {resultpField.get(), mresultpField.get(), uresultpField.get(), nresultpField.get()})
        field->setText(label);
}

// Loops over the addresses of the shared pointers, so that reset() empties the members themselves;
// copies would leave the fields held.
void PrefixFormFields::releasePrefixFormFields() {
    for (auto* field : {&resultField, &mresultField, &uresultField, &nresultField, &resultpField, &mresultpField,
                        &uresultpField, &nresultpField})
        field->reset();
}
