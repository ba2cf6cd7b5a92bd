#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/uikit/ViewPeer.h"

class UIView;

// Draws a plain view as a QWidget; the base of every other peer.
class QtViewPeer : public ViewPeer {
public:
    QtViewPeer(UIView& view, QWidget* widget);
    ~QtViewPeer() override;

    void setParent(ViewPeer* parent) override;
    void sync() override;
    void animateToFrame(const CGRect& frame, const std::string& animationName) override;

    QWidget* widget() const { return widget_; }
    UIView& view() const { return view_; }

protected:
    // Shows the view's own content; frame, visibility and background are done by sync.
    virtual void syncContent() {}
    // Top-level windows are shown by themselves; every other widget only inside a parent.
    virtual bool isTopLevel() const { return false; }

private:
    UIView& view_;
    QPointer<QWidget> widget_;
};
