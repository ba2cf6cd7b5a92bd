#pragma once
#include "platform/qt/QtElidedLabel.h"
#include "platform/qt/QtViewPeer.h"

class QToolButton;
class UINavigationBar;

// The bar: back button on the left, title in the middle, the right bar button. A title too long
// for the room between the buttons is cut with "…".
class QtNavigationBarPeer : public QtViewPeer {
public:
    explicit QtNavigationBarPeer(UINavigationBar& bar);

    QToolButton* backButton() const { return back_; }
    QToolButton* rightButton() const { return right_; }
    QLabel* titleLabel() const { return title_; }

protected:
    void syncContent() override;

private:
    UINavigationBar& bar_;
    QToolButton* back_;
    QtElidedLabel* title_;
    QToolButton* right_;
};
