/*
 * Hands out one shared store for the favorites and recents and passes its loads and saves to the
 * record templates under a single key.
 */
#include "model/FR4InformationManager.h"

#include "model/RecordStore.h"

namespace {
const char* const storeKey = "FR4_INFORMATION";
}

static FR4InformationManager* instance = nullptr;

FR4InformationManager& FR4InformationManager::instance() {
    // The leading :: picks the file's pointer, since plain instance means the method here.
    if (!::instance) ::instance = new FR4InformationManager();
    return *::instance;
}

FR4InformationManager::FR4InformationManager() { registerEmptyRecord<FR4Information>(storeKey); }

void FR4InformationManager::saveFR4Information(const FR4Information* record) {
    saveRecord(record, storeKey);
}

std::shared_ptr<FR4Information> FR4InformationManager::newLoadedFR4Information() const {
    return loadRecord<FR4Information>(storeKey);
}
