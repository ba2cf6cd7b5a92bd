#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/CGGeometry.h"
#include "platform/uikit/LayoutAttributeTable.h"
#include "platform/uikit/UIResponder.h"

class UIWindow;
class ViewPeer;

// A rectangle of the screen with subviews. Views added later lie above earlier ones.
class UIView : public UIResponder {
public:
    UIView();
    explicit UIView(const CGRect& frame);
    ~UIView() override;

    const CGRect& frame() const { return frame_; }
    void setFrame(const CGRect& frame);
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::string color);

    void addSubview(const std::shared_ptr<UIView>& view);
    void removeFromSuperview();
    UIView* superview() const { return superview_; }
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    UIWindow* window() const;

    // Frame changes between these two calls take effect at once and are shown animated.
    static void beginAnimations(const std::string& name, void* context);
    static void commitAnimations();

    // The properties a layout resource can set on this class of view.
    virtual const LayoutAttributeTable& layoutAttributes() const;
    // Sets a property from a layout resource; false when the view has no such property. A malformed
    // value throws LayoutError.
    bool applyLayoutAttribute(const std::string& name, const std::string& value);

    // The peer that draws this view, made when first needed; null without a backend.
    ViewPeer* peer();

protected:
    // Tells the peer that the view's state changed.
    void setNeedsDisplay();
    virtual void didMoveToWindow() {}
    // Tells this view and every view below it that their window changed.
    void notifyMovedToWindow();

private:

    CGRect frame_{};
    bool hidden_ = false;
    int tag_ = 0;
    std::string backgroundColor_;
    UIView* superview_ = nullptr;
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::unique_ptr<ViewPeer> peer_;
};
