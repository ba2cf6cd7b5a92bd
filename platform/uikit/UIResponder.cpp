/*
 * Keeps the focus in one file-wide pointer, which changes before the hooks run, so
 * isFirstResponder() already gives the new answer inside firstResponderDidChange().
 */
#include "platform/uikit/UIResponder.h"

namespace {
UIResponder* firstResponder = nullptr;
}

UIResponder::~UIResponder() {
    // The pointer does not own its responder, so a dying one clears it rather than leave it
    // dangling.
    if (firstResponder == this) firstResponder = nullptr;
}

bool UIResponder::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) return false;
    if (firstResponder == this) return true;
    UIResponder* previous = firstResponder;
    firstResponder = this;
    if (previous) previous->firstResponderDidChange();
    firstResponderDidChange();
    return true;
}

bool UIResponder::resignFirstResponder() {
    if (firstResponder != this) return true;
    firstResponder = nullptr;
    firstResponderDidChange();
    return true;
}

bool UIResponder::isFirstResponder() const { return firstResponder == this; }

UIResponder* UIResponder::currentFirstResponder() { return firstResponder; }
