#pragma once
#include "platform/foundation/NSObject.h"

// Keyboard focus: at most one responder (a text input) is first at a time.
class UIResponder : public NSObject {
public:
    ~UIResponder() override;

    virtual bool canBecomeFirstResponder() const { return false; }
    bool becomeFirstResponder();
    // Gives up the keyboard if this responder has it; harmless otherwise.
    bool resignFirstResponder();
    bool isFirstResponder() const;
    static UIResponder* currentFirstResponder();

protected:
    virtual void firstResponderDidChange() {}
};
