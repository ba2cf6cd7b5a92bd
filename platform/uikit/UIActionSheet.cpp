/*
 * Shows button sheets and reports the user's choice to a delegate. Two process-wide lists carry
 * the state: shownSheets() owns the sheets on screen, while liveSheets() holds plain pointers to
 * all existing ones. Both show methods end in present(), and each way of closing goes through
 * takeOffScreen(); dismissWithClickedButtonIndex() alone adds the delegate calls around it.
 */
#include "platform/uikit/UIActionSheet.h"

#include <algorithm>

#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIWindow.h"

namespace {
std::vector<std::shared_ptr<UIActionSheet>>& shownSheets() {
    static std::vector<std::shared_ptr<UIActionSheet>> sheets;
    return sheets;
}

// Every sheet that exists, shown or not, so that a delegate that goes can be let go of.
std::vector<UIActionSheet*>& liveSheets() {
    static std::vector<UIActionSheet*> sheets;
    return sheets;
}
}  // namespace

UIActionSheet::UIActionSheet(std::optional<std::string> title, UIActionSheetDelegate* delegate,
                             std::optional<std::string> cancelButtonTitle,
                             std::optional<std::string> destructiveButtonTitle,
                             std::vector<std::string> otherButtonTitles)
    : title_(std::move(title)), delegate_(delegate) {
    if (destructiveButtonTitle) {
        destructiveIndex_ = 0;
        buttons_.push_back(*destructiveButtonTitle);
    }
    for (auto& other : otherButtonTitles) buttons_.push_back(std::move(other));
    if (cancelButtonTitle) {
        // The count before the push is the cancel button's index: with "Delete", "Mail", "Print"
        // and "Cancel", three buttons are in place, so cancel is 3. Without a cancel title the
        // index stays -1.
        cancelIndex_ = numberOfButtons();
        buttons_.push_back(*cancelButtonTitle);
    }
    liveSheets().push_back(this);
}

UIActionSheet::~UIActionSheet() {
    // The list holds plain pointers, so a sheet left in it would dangle when delegateWillGo()
    // walks it.
    auto& sheets = liveSheets();
    sheets.erase(std::remove(sheets.begin(), sheets.end(), this), sheets.end());
}

std::string UIActionSheet::buttonTitleAtIndex(int index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[index] : std::string();
}

void UIActionSheet::setActionSheetStyle(UIActionSheetStyle style) {
    style_ = style;
    setNeedsDisplay();
}

void UIActionSheet::showInView(UIView* view) {
    anchor_ = nullptr;
    // Without a window the sheet still counts as visible and is kept alive, but it has no
    // superview.
    present(view ? view->window() : nullptr);
}

void UIActionSheet::showFromBarButtonItem(UIBarButtonItem* item, bool) {
    anchor_ = item;
    present(UIApplication::sharedApplication().keyWindow());
}

void UIActionSheet::present(UIView* container) {
    if (visible_) return;
    // The sheet must be owned by a shared_ptr before it is shown; on a stack object this call
    // would throw.
    auto self = std::static_pointer_cast<UIActionSheet>(shared_from_this());
    shownSheets().push_back(self);
    visible_ = true;
    if (container) {
        setFrame(CGRectMake(0, 0, container->frame().width, container->frame().height));
        container->addSubview(self);
    }
}

void UIActionSheet::dismissWithClickedButtonIndex(int index, bool) {
    if (!visible_) return;
    // takeOffScreen() drops the toolkit's reference, which may be the last one; self keeps the
    // sheet alive for the second callback.
    auto self = std::static_pointer_cast<UIActionSheet>(shared_from_this());
    if (delegate_) delegate_->actionSheetClickedButtonAtIndex(this, index);
    takeOffScreen();
    // delegate_ is tested again because the click callback may have destroyed the delegate, in
    // which case delegateWillGo() has set it to null.
    if (delegate_) delegate_->actionSheetDidDismissWithButtonIndex(this, index);
}

void UIActionSheet::takeOffScreen() {
    if (!visible_) return;
    auto self = std::static_pointer_cast<UIActionSheet>(shared_from_this());
    visible_ = false;
    removeFromSuperview();
    auto& sheets = shownSheets();
    sheets.erase(std::remove(sheets.begin(), sheets.end(), self), sheets.end());
}

std::vector<std::shared_ptr<UIActionSheet>> UIActionSheet::visibleSheets() { return shownSheets(); }

void UIActionSheet::discardVisibleSheets() {
    // visibleSheets() returns a copy, so takeOffScreen() can erase from the real list during the
    // loop.
    for (auto& sheet : visibleSheets()) sheet->takeOffScreen();
}

void UIActionSheet::discardSheetsOf(const UIActionSheetDelegate* delegate) {
    for (auto& sheet : visibleSheets())
        if (sheet->delegate_ == delegate) sheet->takeOffScreen();
}

void UIActionSheet::delegateWillGo(const UIActionSheetDelegate* delegate) {
    // This has to come before the loop: taking a sheet off the screen may destroy it, and its
    // destructor erases from the very list the loop walks.
    discardSheetsOf(delegate);
    for (UIActionSheet* sheet : liveSheets())
        if (sheet->delegate_ == delegate) sheet->delegate_ = nullptr;
}
