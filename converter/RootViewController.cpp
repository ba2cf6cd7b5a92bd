/*
 * Builds the phone's send, clear and done sheets and bezels its two segmented controls. The send
 * and clear actions first put the keyboard away, then show a tagged sheet with this screen as its
 * delegate, while the done sheet has neither tag nor delegate.
 */
#include "converter/RootViewController.h"

#include "app/ActionSheets.h"
#include "app/SheetTags.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/links/OutgoingLinks.h"

QV_REGISTER_CLASS(RootViewController);

void RootViewController::styleSegmentedControls() {
    mailTypeField->setSegmentedControlStyle(UISegmentedControlStyleBezeled);
    preTypeField->setSegmentedControlStyle(UISegmentedControlStyleBezeled);
}

void RootViewController::actionSend(NSObject*) {
    dismissKeyboard();
    bool japanese = isJapaneseLanguage();
    std::optional<std::string> title;
    // In Japanese the title stays null, so the sheet shows its buttons alone.
    if (!japanese) title = "Select action";
    sendActionSheet_ = std::make_shared<UIActionSheet>(std::move(title), this, "Cancel", std::nullopt,
                                                       sendSheetTitles(japanese));
    showInViewTranslucent(sendActionSheet_, view().get(), SheetTags::send);
}

void RootViewController::actionClear(NSObject*) {
    dismissKeyboard();
    clearActionSheet_ =
        std::make_shared<UIActionSheet>("Select action", this, "Cancel", "Clear", std::vector<std::string>{});
    showInViewTranslucent(clearActionSheet_, view().get(), SheetTags::clear);
}

void RootViewController::showDoneSheet() {
    // With a null delegate, tapping OK closes the sheet and calls nothing back here.
    tmpActionSheet_ = std::make_shared<UIActionSheet>("Done", nullptr, std::nullopt, "OK", std::vector<std::string>{});
    showInViewTranslucent(tmpActionSheet_, view().get(), std::nullopt);
}
