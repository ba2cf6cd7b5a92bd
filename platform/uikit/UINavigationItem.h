#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/uikit/UIBarButtonItem.h"

// What the navigation bar shows for one screen. The item owns its bar button items.
class UINavigationItem : public NSObject {
public:
    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    UIBarButtonItem* backBarButtonItem() const { return back_.get(); }
    void setBackBarButtonItem(std::shared_ptr<UIBarButtonItem> item);
    UIBarButtonItem* rightBarButtonItem() const { return right_.get(); }
    void setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item);

    // Called after every change, so that a bar showing the item can redraw.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void notify();

    std::string title_;
    std::shared_ptr<UIBarButtonItem> back_;
    std::shared_ptr<UIBarButtonItem> right_;
    std::function<void()> changed_;
};
