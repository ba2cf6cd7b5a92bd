#pragma once
#include <vector>

#include "platform/qt/QtViewPeer.h"

class QPushButton;
class UIActionSheet;

// Dims the screen and stacks the sheet's buttons over its bottom edge, or under the bar button
// the sheet hangs from. The destructive button is red; style 2 is dark and translucent.
class QtActionSheetPeer : public QtViewPeer {
public:
    explicit QtActionSheetPeer(UIActionSheet& sheet);

    QPushButton* button(int index) const;

protected:
    void syncContent() override;

private:
    UIActionSheet& sheet_;
    QWidget* panel_ = nullptr;
    std::vector<QPushButton*> buttons_;
};
