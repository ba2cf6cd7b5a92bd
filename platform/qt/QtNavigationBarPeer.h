#pragma once
#include "platform/qt/QtViewPeer.h"

class QLabel;
class QToolButton;
class UINavigationBar;

// The bar: back button on the left, title in the middle, the right bar button.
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
    QLabel* title_;
    QToolButton* right_;
};
