#include "platform/qt/QtButtonPeer.h"

#include <QPushButton>

#include "platform/qt/QtUserText.h"
#include "platform/uikit/UIButton.h"

QtButtonPeer::QtButtonPeer(UIButton& button) : QtViewPeer(button, new QPushButton), button_(button) {
    widget_ = static_cast<QPushButton*>(widget());
    // A tap on a button leaves the keyboard with the field that has it, as on the device.
    widget_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(widget_, &QPushButton::clicked, [this] { button_.userDidTap(); });
}

void QtButtonPeer::syncContent() {
    QtUserText::showOnButton(*widget_, QString::fromStdString(button_.title()));
    widget_->setEnabled(button_.isEnabled());
}
