#pragma once
#include <memory>

#include "model/FR4Information.h"
#include "platform/foundation/NSObject.h"

// The store of the favorites and recents: one keyed archive under the user-defaults key "FR4_INFORMATION".
class FR4InformationManager : public NSObject {
public:
    // The shared store, created on first use (which registers an empty record as the default)
    // and never destroyed.
    static FR4InformationManager& instance();

    // Archives the record and writes it through to disk; a null record is ignored.
    void saveFR4Information(const FR4Information* record);
    // A new record owned by the caller; null when nothing is stored or it does not decode.
    std::shared_ptr<FR4Information> newLoadedFR4Information() const;

private:
    FR4InformationManager();
};
