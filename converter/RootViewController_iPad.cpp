/*
 * Fits the main screen to the tablet by placing five rate buttons and sizing the banner for the
 * current orientation. One table ties each button to its outlet name and its two frames, and
 * layout, release and outlet lookup all walk it. Appearing and turning both lead to the same
 * layout step, which needs the button outlets connected. The send, clear and done sheets are built
 * here too.
 */
#include "converter/RootViewController_iPad.h"

#include <iterator>

#include "app/ActionSheets.h"
#include "app/SheetTags.h"
#include "model/TimeUnits.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/links/OutgoingLinks.h"

QV_REGISTER_CLASS(RootViewController_iPad);

RootViewController_iPad::~RootViewController_iPad() { releaseButtons(); }

void RootViewController_iPad::viewWillAppear(bool animated) {
    UIViewController::viewWillAppear(animated);
    // The device may have turned while another screen was in front, so the buttons and the banner
    // are fitted again at each appearance, before the saved form is shown.
    layoutRateButtons(interfaceOrientation());
    setAdSizeForOrientation(interfaceOrientation());
    showSavedForm();
}

void RootViewController_iPad::viewDidUnload() {
    releaseButtons();
    MainScreenController::viewDidUnload();
}

bool RootViewController_iPad::shouldAutorotateToInterfaceOrientation(UIInterfaceOrientation) { return true; }

void RootViewController_iPad::willRotateToInterfaceOrientation(UIInterfaceOrientation orientation, double) {
    setAdSizeForOrientation(orientation);
}

void RootViewController_iPad::willAnimateRotationToInterfaceOrientation(UIInterfaceOrientation orientation, double) {
    // UIKit runs this inside the rotation's animation, so the buttons glide to their new frames
    // instead of jumping.
    layoutRateButtons(orientation);
    setAdSizeForOrientation(orientation);
}

std::span<const RootViewController_iPad::RateButton> RootViewController_iPad::rateButtons() {
    using T = RootViewController_iPad;
    // The landscape column steps down by 61 (336, 397, 458 and so on), which leaves 11 between
    // buttons 50 high. The portrait rows start at 725 and 843, which leaves 38 between buttons 80
    // high.
    static constexpr RateButton buttons[] = {
        {"psButton", &T::psButton, CGRectMake(830, 336, 150, 50), CGRectMake(20, 725, 200, 80)},
        {"pmButton", &T::pmButton, CGRectMake(830, 397, 150, 50), CGRectMake(282, 725, 200, 80)},
        {"phButton", &T::phButton, CGRectMake(830, 458, 150, 50), CGRectMake(548, 725, 200, 80)},
        {"pdButton", &T::pdButton, CGRectMake(830, 519, 150, 50), CGRectMake(136, 843, 200, 80)},
        {"pyButton", &T::pyButton, CGRectMake(830, 580, 150, 50), CGRectMake(426, 843, 200, 80)},
    };
    // A unit added to timeUnits stops the build here until it has a row above. Only the count is
    // checked, so the order must be kept by hand.
    static_assert(std::size(buttons) == timeUnitCount, "one rate button a time unit");
    return buttons;
}

void RootViewController_iPad::layoutRateButtons(UIInterfaceOrientation orientation) {
    const bool landscape = BannerSlot::isLandscape(orientation);
    for (const RateButton& rate : rateButtons())
        (this->*rate.button)->setFrame(landscape ? rate.landscape : rate.portrait);
}

void RootViewController_iPad::actionSend(NSObject* sender) {
    dismissKeyboard();
    bool japanese = isJapaneseLanguage();
    sendActionSheet_ = std::make_shared<UIActionSheet>("Select action", this, "Cancel", std::nullopt,
                                                       sendSheetTitles(japanese));
    showFromBarButton(sendActionSheet_, sender, SheetTags::send);
}

void RootViewController_iPad::actionClear(NSObject*) {
    dismissKeyboard();
    // Cancel is passed twice, as the cancel button and as an ordinary one, because UIKit can leave
    // the cancel button out on the tablet.
    clearActionSheet_ = std::make_shared<UIActionSheet>("Select action", this, "Cancel", "Clear",
                                                        std::vector<std::string>{localized("Cancel")});
    clearActionSheet_->setTag(SheetTags::clear);
    clearActionSheet_->showInView(view().get());
    // The member is null again before the user can tap, so the tap's handler has to know this
    // sheet by its tag, not by this pointer.
    clearActionSheet_.reset();
}

void RootViewController_iPad::showDoneSheet() {
    tmpActionSheet_ = std::make_shared<UIActionSheet>("Done", nullptr, std::nullopt, std::nullopt,
                                                      std::vector<std::string>{localized("OK")});
    showInViewTranslucent(tmpActionSheet_, view().get(), std::nullopt);
}

void RootViewController_iPad::releaseButtons() {
    for (const RateButton& rate : rateButtons()) (this->*rate.button).reset();
}

const OutletTable& RootViewController_iPad::outlets() const {
    // Built on the first call and then shared by all instances, which works because the entries
    // hold member pointers, not buttons. A new row in rateButtons() gets its outlet here without
    // further change.
    static const OutletTable table(&MainScreenController::outlets(), [] {
        std::vector<OutletTable::Entry> entries;
        for (const RateButton& rate : rateButtons()) entries.push_back(OutletTable::outlet(rate.outlet, rate.button));
        return entries;
    }());
    return table;
}
