/*
 * Hands out one shared store for the main screen's form, whose creation registers the empty
 * default before a load can run.
 */
#include "model/FormInformationManager.h"

#include "model/RecordStore.h"

namespace {
// Registering, saving and loading must agree on this key, or a load would miss the saved form.
const char* const storeKey = "FORM_INFORMATION";
}

static FormInformationManager* instance = nullptr;

FormInformationManager& FormInformationManager::instance() {
    if (!::instance) ::instance = new FormInformationManager();
    return *::instance;
}

FormInformationManager::FormInformationManager() { registerEmptyRecord<FormInformation>(storeKey); }

void FormInformationManager::saveFormInformation(const FormInformation* record) {
    saveRecord(record, storeKey);
}

std::shared_ptr<FormInformation> FormInformationManager::newLoadedFormInformation() const {
    return loadRecord<FormInformation>(storeKey);
}
