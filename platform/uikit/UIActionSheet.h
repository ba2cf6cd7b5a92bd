#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UIActionSheetDelegate.h"
#include "platform/uikit/UIView.h"

class UIBarButtonItem;

enum UIActionSheetStyle {
    UIActionSheetStyleAutomatic = -1,
    UIActionSheetStyleDefault = 0,
    UIActionSheetStyleBlackTranslucent = 2,
    UIActionSheetStyleBlackOpaque = 1,
};

// A sheet of stacked buttons over the bottom of the screen. Buttons are numbered from 0: the
// destructive button first, then the other buttons in order, the cancel button last. A shown
// sheet is kept alive by the toolkit until it is dismissed, so its maker may let it go at once.
// The delegate is not owned: when it goes, its sheets leave the screen and let go of it.
class UIActionSheet : public UIView {
public:
    UIActionSheet(std::optional<std::string> title, UIActionSheetDelegate* delegate,
                  std::optional<std::string> cancelButtonTitle,
                  std::optional<std::string> destructiveButtonTitle,
                  std::vector<std::string> otherButtonTitles);
    ~UIActionSheet() override;

    const std::optional<std::string>& title() const { return title_; }
    UIActionSheetDelegate* delegate() const { return delegate_; }
    int numberOfButtons() const { return static_cast<int>(buttons_.size()); }
    std::string buttonTitleAtIndex(int index) const;
    int cancelButtonIndex() const { return cancelIndex_; }
    int destructiveButtonIndex() const { return destructiveIndex_; }
    UIActionSheetStyle actionSheetStyle() const { return style_; }
    void setActionSheetStyle(UIActionSheetStyle style);

    void showInView(UIView* view);
    void showFromBarButtonItem(UIBarButtonItem* item, bool animated);
    bool isVisible() const { return visible_; }
    // The bar button the sheet hangs from, or null for a sheet shown in a view.
    UIBarButtonItem* anchorItem() const { return anchor_; }

    // Closes the sheet as if the button had been touched: the delegate hears the click, then the
    // dismissal.
    void dismissWithClickedButtonIndex(int index, bool animated);

    // The sheets on screen, oldest first.
    static std::vector<std::shared_ptr<UIActionSheet>> visibleSheets();
    // Takes every sheet off the screen without telling delegates, as when the application ends.
    static void discardVisibleSheets();
    // Takes the delegate's shown sheets off the screen without telling it, as when the screen
    // that showed them leaves.
    static void discardSheetsOf(const UIActionSheetDelegate* delegate);
    // The delegate is being destroyed: its shown sheets leave the screen and no sheet calls it again.
    static void delegateWillGo(const UIActionSheetDelegate* delegate);

private:
    void present(UIView* container);
    void takeOffScreen();

    std::optional<std::string> title_;
    UIActionSheetDelegate* delegate_;
    std::vector<std::string> buttons_;
    int cancelIndex_ = -1;
    int destructiveIndex_ = -1;
    UIActionSheetStyle style_ = UIActionSheetStyleAutomatic;
    bool visible_ = false;
    UIBarButtonItem* anchor_ = nullptr;
};
