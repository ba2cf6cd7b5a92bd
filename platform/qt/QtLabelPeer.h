/*
 * Keeps the label it reads from beside the QLabel that shows it, refreshed by the base's sync.
 */
#pragma once
#include "platform/qt/QtViewPeer.h"

class QLabel;
class UILabel;

class QtLabelPeer : public QtViewPeer {
public:
    explicit QtLabelPeer(UILabel& label);

protected:
    void syncContent() override;

private:
    UILabel& label_;
    QLabel* widget_;
};
