/*
 * Builds the bar once from two tool buttons and an elided title, then fills them from the bar's
 * items on each sync. Clicks are handed to the bar rather than handled here.
 */
#include "platform/qt/QtNavigationBarPeer.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

#include "platform/qt/QtUserText.h"
#include "platform/uikit/UINavigationBar.h"

QtNavigationBarPeer::QtNavigationBarPeer(UINavigationBar& bar)
    : QtViewPeer(bar, new QWidget), bar_(bar), back_(new QToolButton), title_(new QtElidedLabel(1)), right_(new QToolButton) {
    widget()->setStyleSheet(
        "QWidget { background: #6d84a2; color: white; }"
        "QToolButton { background: #4a6a94; border: 1px solid #2f4f7a; border-radius: 5px; padding: 3px 8px; }");
    auto* layout = new QHBoxLayout(widget());
    layout->setContentsMargins(6, 6, 6, 6);
    // Neither button can take the keyboard focus, so pressing one leaves it where it was.
    back_->setFocusPolicy(Qt::NoFocus);
    right_->setFocusPolicy(Qt::NoFocus);
    title_->setAlignment(Qt::AlignCenter);
    QFont font = title_->font();
    font.setBold(true);
    title_->setFont(font);
    layout->addWidget(back_);
    // The stretch of 1 against the buttons' 0 gives the title all the room they leave.
    layout->addWidget(title_, 1);
    layout->addWidget(right_);
    QObject::connect(back_, &QToolButton::clicked, [this] { bar_.userDidTapBack(); });
    QObject::connect(right_, &QToolButton::clicked, [this] { bar_.userDidTapRightButton(); });
}

void QtNavigationBarPeer::syncContent() {
    QtUserText::showOnButton(*back_, QString::fromStdString("‹ " + bar_.backButtonTitle()));
    back_->setVisible(bar_.backItem() != nullptr);
    // A bar without a top item shows an empty title and, below, no right button.
    title_->setFullText(bar_.topItem() ? QString::fromStdString(bar_.topItem()->title()) : QString());
    UIBarButtonItem* item = bar_.topItem() ? bar_.topItem()->rightBarButtonItem() : nullptr;
    right_->setVisible(item != nullptr);
    // The hidden button keeps its last look until an item comes.
    if (!item) return;
    if (item->systemItem() == UIBarButtonSystemItemAction) {
        // One button serves icon items and titled items in turn, so an earlier title has to go.
        right_->setText(QString());
        // The style reads its icon from image files each time: once is enough.
        if (right_->icon().isNull()) right_->setIcon(right_->style()->standardIcon(QStyle::SP_ArrowUp));
        right_->setToolTip("Action");
    } else {
        // Clearing the icon also lets the isNull test above pass when an action item comes next.
        right_->setIcon(QIcon());
        QtUserText::showOnButton(*right_, QString::fromStdString(item->title()));
    }
}
