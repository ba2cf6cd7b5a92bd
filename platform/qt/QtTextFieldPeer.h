#pragma once
#include <optional>

#include "platform/qt/QtViewPeer.h"

class QLineEdit;
class UITextField;

// A line edit whose focus is the field's keyboard.
class QtTextFieldPeer : public QtViewPeer {
public:
    explicit QtTextFieldPeer(UITextField& field);

protected:
    void syncContent() override;

private:
    UITextField& field_;
    QLineEdit* widget_;
    // The revision of the field's text that the line edit shows.
    std::optional<unsigned> shownRevision_;
};
