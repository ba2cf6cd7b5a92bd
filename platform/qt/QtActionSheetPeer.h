#pragma once
#include <vector>

#include "platform/qt/QtViewPeer.h"

class QLabel;
class QPushButton;
class UIActionSheet;

// Dims the screen and stacks the sheet's buttons over its bottom edge, or under the bar button
// the sheet hangs from. The destructive button is red; style 2 is dark and translucent. A long
// title wraps and is cut after a few lines, so the buttons stay in the window.
class QtActionSheetPeer : public QtViewPeer {
public:
    explicit QtActionSheetPeer(UIActionSheet& sheet);

    QPushButton* button(int index) const;
    // Null when the sheet has no title.
    QLabel* titleLabel() const { return title_; }

protected:
    void syncContent() override;

private:
    UIActionSheet& sheet_;
    QWidget* panel_ = nullptr;
    QLabel* title_ = nullptr;
    std::vector<QPushButton*> buttons_;
};
