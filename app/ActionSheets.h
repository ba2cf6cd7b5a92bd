#pragma once
#include <memory>
#include <optional>

#include "platform/uikit/UIActionSheet.h"

// How the screens show the sheet they hold in a slot. Either way the slot lets the sheet go at
// once: the toolkit keeps a shown sheet alive.

// The phone's way, and the tablet's for confirmations: the black translucent style, the tag if
// one is given, then the sheet shows in the view.
void showInViewTranslucent(std::shared_ptr<UIActionSheet>& slot, UIView* view, std::optional<int> tag);

// The tablet's way: the sheet hangs from the bar button that sent the action. The tag is set once
// the sheet shows; the sheet's callbacks read it only later.
void showFromBarButton(std::shared_ptr<UIActionSheet>& slot, NSObject* sender, int tag);
