/*
 * Draws an action sheet as a panel inside a dimming widget. syncContent throws the old panel away
 * and builds a new one from the sheet's present title, style and buttons, then sizes and places
 * it. A click goes back to the sheet as the button's index, and the sheet decides what follows.
 */
#include "platform/qt/QtActionSheetPeer.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/QtElidedLabel.h"
#include "platform/qt/QtUserText.h"
#include "platform/uikit/UIActionSheet.h"

namespace {
constexpr int buttonHeight = 40;
constexpr int anchoredWidth = 320;
// A title longer than this many lines is cut, so the buttons always fit in the window.
constexpr int titleLines = 4;
}  // namespace

QtActionSheetPeer::QtActionSheetPeer(UIActionSheet& sheet) : QtViewPeer(sheet, new QWidget), sheet_(sheet) {
    widget()->setAttribute(Qt::WA_StyledBackground);
    widget()->setStyleSheet("background: rgba(0, 0, 0, 90);");
}

// Null for an index outside the present buttons. The pointer goes stale after the next
// syncContent, which replaces them all.
QPushButton* QtActionSheetPeer::button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[index] : nullptr;
}

void QtActionSheetPeer::syncContent() {
    // Not deleted at once: this may run inside the click of one of its buttons.
    if (panel_) panel_->deleteLater();
    // These pointers belong to the old panel's children, which die with it.
    buttons_.clear();
    // Stays null unless a title is built below, as titleLabel promises.
    title_ = nullptr;
    bool dark = sheet_.actionSheetStyle() == UIActionSheetStyleBlackTranslucent ||
                sheet_.actionSheetStyle() == UIActionSheetStyleBlackOpaque;
    panel_ = new QWidget(widget());
    panel_->setAttribute(Qt::WA_StyledBackground);
    panel_->setStyleSheet(dark ? "QWidget { background: rgba(20, 20, 20, 215); color: white; }"
                               : "QWidget { background: rgba(200, 205, 215, 240); color: #333; }");
    auto* layout = new QVBoxLayout(panel_);
    layout->setContentsMargins(16, 10, 16, 12);
    layout->setSpacing(8);
    if (sheet_.title()) {
        auto* title = new QtElidedLabel(titleLines);
        title->setAlignment(Qt::AlignCenter);
        title->setFullText(QString::fromStdString(*sheet_.title()));
        layout->addWidget(title);
        title_ = title;
    }
    for (int index = 0; index < sheet_.numberOfButtons(); ++index) {
        auto* button = new QPushButton;
        QtUserText::showOnButton(*button, QString::fromStdString(sheet_.buttonTitleAtIndex(index)));
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumHeight(buttonHeight);
        // Destructive is tested first, so a button that is both destructive and cancel turns red.
        QString color = index == sheet_.destructiveButtonIndex() ? "#d0302a"
                        : index == sheet_.cancelButtonIndex()    ? (dark ? "#303030" : "#8a8f99")
                                                                  : (dark ? "#505050" : "#ffffff");
        QString text = index == sheet_.destructiveButtonIndex() || dark ? "white" : "#222";
        button->setStyleSheet("QPushButton { background: " + color + "; color: " + text +
                              "; border-radius: 8px; font-weight: bold; }");
        // Sets the cancel button a little apart from whatever stands above it.
        if (index == sheet_.cancelButtonIndex()) layout->addSpacing(6);
        layout->addWidget(button);
        // The index is captured by value, so each button reports its own place in the sheet.
        QObject::connect(button, &QPushButton::clicked,
                         [this, index] { sheet_.dismissWithClickedButtonIndex(index, true); });
        buttons_.push_back(button);
    }
    QSize size = widget()->size();
    int width = sheet_.anchorItem() ? anchoredWidth : size.width();
    // A wrapping title makes the height depend on the width, so the width has to be settled first.
    int height = panel_->hasHeightForWidth() ? panel_->heightForWidth(width) : panel_->sizeHint().height();
    if (sheet_.anchorItem()) {
        // Keeps 8 pixels free at the right: in a widget 1024 wide the panel starts at 1024 - 320 -
        // 8 = 696.
        panel_->setGeometry(size.width() - anchoredWidth - 8, 64, width, height);
    } else {
        panel_->setGeometry(0, size.height() - height, width, height);
    }
    // A child added to a widget that is already visible stays hidden until shown.
    panel_->show();
}
