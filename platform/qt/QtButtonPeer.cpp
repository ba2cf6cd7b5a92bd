#include "platform/qt/QtButtonPeer.h"

#include <QPushButton>

#include "platform/uikit/UIButton.h"

QtButtonPeer::QtButtonPeer(UIButton& button) : QtViewPeer(button, new QPushButton), button_(button) {
    widget_ = static_cast<QPushButton*>(widget());
    // A tap on a button leaves the keyboard with the field that has it, as on the device.
    widget_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(widget_, &QPushButton::clicked, [this] { button_.userDidTap(); });
}

void QtButtonPeer::syncContent() {
    // "&" would mark a keyboard mnemonic in Qt; a title shows it as written.
    widget_->setText(QString::fromStdString(button_.title()).replace("&", "&&"));
    widget_->setEnabled(button_.isEnabled());
}
