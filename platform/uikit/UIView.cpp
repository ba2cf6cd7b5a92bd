/*
 * Keeps a tree of views and a matching tree of peers that draw them. A parent owns its subviews,
 * which point back to it with a plain pointer. Changes are stored in the view first and then
 * synced to its peer, if it has one. While an animation block is open, frame changes are collected
 * there instead, and commitAnimations() sends them to the peers.
 */
#include "platform/uikit/UIView.h"

#include <algorithm>

#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/Backend.h"
#include "platform/uikit/LayoutAttributes.h"
#include "platform/uikit/UIWindow.h"
#include "platform/uikit/ViewPeer.h"

namespace {
struct AnimationBlock {
    std::string name;
    // Weak, so an open block does not keep a removed view alive.
    std::vector<std::weak_ptr<UIView>> views;
};
// Works as a stack: blocks can nest, and a frame change joins the innermost one.
std::vector<AnimationBlock> openAnimations;
}  // namespace

QV_REGISTER_CLASS(UIView);

UIView::UIView() = default;

UIView::UIView(const CGRect& frame) : frame_(frame) {}

UIView::~UIView() {
    // Children may outlive this view; their peers leave this peer before it goes.
    for (auto& child : subviews_) {
        child->superview_ = nullptr;
        if (child->peer_) child->peer_->setParent(nullptr);
    }
}

void UIView::setFrame(const CGRect& frame) {
    frame_ = frame;
    if (!openAnimations.empty()) {
        // Needs the view to be owned by a shared_ptr already; shared_from_this() cannot be used in
        // a constructor.
        auto self = std::static_pointer_cast<UIView>(shared_from_this());
        // A view moved twice is listed twice, and both entries animate to its last frame, since
        // frame_ is read at commit.
        openAnimations.back().views.push_back(self);
        return;
    }
    setNeedsDisplay();
}

void UIView::setHidden(bool hidden) {
    hidden_ = hidden;
    setNeedsDisplay();
}

void UIView::setBackgroundColor(std::string color) {
    backgroundColor_ = std::move(color);
    setNeedsDisplay();
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
    if (!view || view.get() == this) return;
    // The argument may refer to the entry in the old parent's list, which removeFromSuperview()
    // erases, so a copy keeps the view alive.
    auto keep = view;
    // Leaving first also applies when the parent stays the same: adding a subview again moves it
    // to the end of the list, above its siblings.
    keep->removeFromSuperview();
    keep->superview_ = this;
    subviews_.push_back(keep);
    // Without a peer here nothing is linked yet; peer() links all the subviews when it makes this
    // view's own.
    if (peer_) keep->peer()->setParent(peer_.get());
    keep->notifyMovedToWindow();
}

void UIView::removeFromSuperview() {
    if (!superview_) return;
    UIView* parent = superview_;
    // The parent's list may hold the last reference, and the view is still used after the erase.
    auto self = std::static_pointer_cast<UIView>(shared_from_this());
    if (peer_) peer_->setParent(nullptr);
    superview_ = nullptr;
    auto& siblings = parent->subviews_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    notifyMovedToWindow();
}

UIWindow* UIView::window() const {
    const UIView* view = this;
    while (view->superview_) view = view->superview_;
    // Null when the topmost view is not a window; a window without a superview gives itself.
    return dynamic_cast<UIWindow*>(const_cast<UIView*>(view));
}

void UIView::beginAnimations(const std::string& name, void*) { openAnimations.push_back({name, {}}); }

void UIView::commitAnimations() {
    if (openAnimations.empty()) return;
    // Taken off the stack before the peers are called, so a frame set meanwhile does not join the
    // block being walked.
    AnimationBlock block = std::move(openAnimations.back());
    openAnimations.pop_back();
    for (auto& weak : block.views)
        if (auto view = weak.lock(); view && view->peer_) view->peer_->animateToFrame(view->frame_, block.name);
}

const LayoutAttributeTable& UIView::layoutAttributes() const {
    static const LayoutAttributeTable table(nullptr, {
        LayoutAttributeTable::attribute("frame", LayoutAttributes::rect, &UIView::setFrame),
        LayoutAttributeTable::attribute("hidden", LayoutAttributes::boolean, &UIView::setHidden),
        LayoutAttributeTable::attribute("tag", LayoutAttributes::integer, &UIView::setTag),
        LayoutAttributeTable::attribute("background", &UIView::setBackgroundColor),
    });
    return table;
}

bool UIView::applyLayoutAttribute(const std::string& name, const std::string& value) {
    // The virtual call picks the table of the view's actual class, so a subclass's own properties
    // are found here too.
    const auto* apply = layoutAttributes().find(name);
    if (!apply) return false;
    (*apply)(*this, value);
    return true;
}

ViewPeer* UIView::peer() {
    if (!peer_) {
        Backend* backend = Backend::current();
        if (!backend) return nullptr;
        // Stored before the subviews are visited and sync() runs, so a nested call to peer() finds
        // this peer instead of making a second one.
        peer_ = backend->makePeer(*this);
        for (auto& child : subviews_)
            if (ViewPeer* childPeer = child->peer()) childPeer->setParent(peer_.get());
        peer_->sync();
    }
    return peer_.get();
}

void UIView::setNeedsDisplay() {
    if (peer_) peer_->sync();
}

void UIView::notifyMovedToWindow() {
    didMoveToWindow();
    // Walks a copy because a didMoveToWindow() override may add or remove subviews.
    for (auto& child : std::vector<std::shared_ptr<UIView>>(subviews_)) child->notifyMovedToWindow();
}
