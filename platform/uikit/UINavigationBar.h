#pragma once
#include <functional>
#include <string>

#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"

// The bar above the screens: the top item's title and right button, and a back button titled
// from the item below it.
class UINavigationBar : public UIView {
public:
    using UIView::UIView;

    void setItems(UINavigationItem* topItem, UINavigationItem* backItem);
    UINavigationItem* topItem() const { return top_; }
    UINavigationItem* backItem() const { return back_; }
    // The back button's title, or empty when there is nothing to go back to.
    std::string backButtonTitle() const;
    void setBackHandler(std::function<void()> handler) { onBack_ = std::move(handler); }

    void userDidTapBack();
    void userDidTapRightButton();

private:
    UINavigationItem* top_ = nullptr;
    UINavigationItem* back_ = nullptr;
    std::function<void()> onBack_;
};
