/*
 * Asks the source for the typed text only when it is needed; a text set by the program drops
 * typing not yet read.
 */
#include "platform/uikit/EditableText.h"

const std::string& EditableText::text() const {
    if (edited_) {
        text_ = source_();
        edited_ = false;
    }
    return text_;
}

void EditableText::setText(std::string text) {
    text_ = std::move(text);
    edited_ = false;
    ++revision_;
}
