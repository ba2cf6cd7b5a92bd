/*
 * Ties a UIButton to a QPushButton, whose content is refreshed whenever the base class syncs.
 */
#pragma once
#include "platform/qt/QtViewPeer.h"

class QPushButton;
class UIButton;

class QtButtonPeer : public QtViewPeer {
public:
    explicit QtButtonPeer(UIButton& button);

protected:
    void syncContent() override;

private:
    UIButton& button_;
    QPushButton* widget_;
};
