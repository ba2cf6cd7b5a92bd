/*
 * Readies the sheet in the caller's slot, shows it and empties the slot, which must hold a sheet
 * when either function is called.
 */
#include "app/ActionSheets.h"

#include "platform/uikit/UIBarButtonItem.h"

void showInViewTranslucent(std::shared_ptr<UIActionSheet>& slot, UIView* view, std::optional<int> tag) {
    slot->setActionSheetStyle(UIActionSheetStyleBlackTranslucent);
    if (tag) slot->setTag(*tag);
    slot->showInView(view);
    slot.reset();
}

void showFromBarButton(std::shared_ptr<UIActionSheet>& slot, NSObject* sender, int tag) {
    slot->showFromBarButtonItem(dynamic_cast<UIBarButtonItem*>(sender), true);
    slot->setTag(tag);
    slot.reset();
}
