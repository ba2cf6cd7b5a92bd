#pragma once
#include <memory>

#include "model/FormInformation.h"
#include "platform/foundation/NSObject.h"

// The store of the main screen's form: one keyed archive under the user-defaults key "FORM_INFORMATION".
class FormInformationManager : public NSObject {
public:
    // The shared store, created on first use (which registers an empty record as the default)
    // and never destroyed.
    static FormInformationManager& instance();

    // Archives the record and writes it through to disk; a null record is ignored.
    void saveFormInformation(const FormInformation* record);
    // A new record owned by the caller; null when nothing is stored or it does not decode.
    std::shared_ptr<FormInformation> newLoadedFormInformation() const;

private:
    FormInformationManager();
};
