/*
 * Builds the action sheets of the saved-values screens, keeps each in a member slot and shows it
 * over the screen's view. A numbered action passes its number on, and that number picks both the
 * slot and the tag. The choice comes back through the dismissal callback, which is empty here, so
 * a subclass reads the tag and index there. Button titles go through localizedTitles in order,
 * which means the order of a title list decides the indexes the callbacks get.
 */
#include "saved/LowerViewController.h"

#include <array>

#include "app/ActionSheets.h"
#include "app/SheetTags.h"
#include "platform/foundation/NSBundle.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"

// An action receives just its sender, so the number is fixed by the method. All five recents go
// through the virtual showRecentSheet and thus reach a subclass's own version of the sheet.
void LowerViewController::actionRecent5(NSObject*) { showRecentSheet(5); }
void LowerViewController::actionRecent4(NSObject*) { showRecentSheet(4); }
void LowerViewController::actionRecent3(NSObject*) { showRecentSheet(3); }
void LowerViewController::actionRecent2(NSObject*) { showRecentSheet(2); }
void LowerViewController::actionRecent1(NSObject*) { showRecentSheet(1); }
void LowerViewController::actionFavorite4(NSObject*) { showFavoriteSheet(4); }
void LowerViewController::actionFavorite3(NSObject*) { showFavoriteSheet(3); }
void LowerViewController::actionFavorite2(NSObject*) { showFavoriteSheet(2); }
void LowerViewController::actionFavorite1(NSObject*) { showFavoriteSheet(1); }

void LowerViewController::actionSheetDidDismissWithButtonIndex(UIActionSheet*, int) {}

// For number 3 this fills favorite3ActionSheet_, offers "Top ← Favorite 3" and tags the sheet
// favoriteBase + 3.
void LowerViewController::showFavoriteSheet(int number) {
    const std::string n = std::to_string(number);
    // A reference to the member itself: assigning to it stores the new sheet and gives up this
    // screen's hold on the previous one.
    std::shared_ptr<UIActionSheet>& slot = favoriteActionSheet(number);
    // The number joins the title before the lookup, so the string table needs an entry for each
    // finished text, not one for a pattern.
    slot = std::make_shared<UIActionSheet>("Overwrite?", this, "Cancel", std::nullopt,
                                           localizedTitles({"Top \u2190 Favorite " + n}));
    showInViewTranslucent(slot, view().get(), SheetTags::favoriteBase + number);
}

void LowerViewController::showRecentSheet(int number) {
    std::shared_ptr<UIActionSheet>& slot = recentActionSheet(number);
    // With no destructive button the other titles count from 0: the three favorites are 0 to 2 and
    // "Overwrite Top" is 3. These are the same for every recent, so the tag carries the number.
    slot = std::make_shared<UIActionSheet>(
        std::nullopt, this, "Cancel", std::nullopt,
        localizedTitles({"\uff0b Favorite 1", "\uff0b Favorite 2", "\uff0b Favorite 3", "Overwrite Top"}));
    showInViewTranslucent(slot, view().get(), SheetTags::recentBase + number);
}

void LowerViewController::actionSend(NSObject*) {
    // Must come before the showing, because it fills the slot that the next line reads.
    makeSendSheet();
    showInViewTranslucent(sendActionSheet_, view().get(), SheetTags::send);
}

void LowerViewController::actionReset(NSObject*) { showResetSheet({"Delete Favorites", "Delete Recents"}); }

void LowerViewController::makeSendSheet() {
    sendActionSheet_ = std::make_shared<UIActionSheet>("Select action", this, "Cancel", std::nullopt,
                                                       localizedTitles({"Send Favorites", "Send Recents"}));
}

void LowerViewController::showResetSheet(const std::vector<std::string>& otherTitles) {
    // Only the other titles are looked up here; the heading, "Cancel" and the reset title are
    // handed to the sheet as they stand.
    sousaActionSheet_ = std::make_shared<UIActionSheet>("Select action", this, "Cancel", "Reset (Delete All)",
                                                        localizedTitles(otherTitles));
    showInViewTranslucent(sousaActionSheet_, view().get(), SheetTags::reset);
}

void LowerViewController::actionSave(NSObject*) { showConfirmation("Saved Favorites"); }

void LowerViewController::showConfirmation(const std::string& title) {
    // Without a delegate no dismissal is reported, so "OK" cannot reach a subclass's callback as a
    // button index of some other sheet.
    tmpActionSheet_ = std::make_shared<UIActionSheet>(title, nullptr, std::nullopt, "OK", std::vector<std::string>{});
    showInViewTranslucent(tmpActionSheet_, view().get(), std::nullopt);
}

bool LowerViewController::textFieldShouldReturn(UITextField* field) {
    field->resignFirstResponder();
    return true;
}

void LowerViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    setTitleAndActionButton("Info");
}

void LowerViewController::setTitleAndActionButton(const std::string& title) {
    navigationItem()->setTitle(title);
    navigationItem()->setRightBarButtonItem(
        std::make_shared<UIBarButtonItem>(UIBarButtonSystemItemAction, this, "actionSend:"));
}

std::vector<std::string> LowerViewController::localizedTitles(const std::vector<std::string>& titles) {
    std::vector<std::string> localized;
    // A title without an entry in the table comes back unchanged, so the result has as many titles
    // as the input, in the same order.
    for (const auto& title : titles) localized.push_back(NSBundle::mainBundle()->localizedStringForKey(title, "", ""));
    return localized;
}

std::shared_ptr<UIActionSheet>& LowerViewController::favoriteActionSheet(int number) {
    const std::array<std::shared_ptr<UIActionSheet>*, 4> slots{&favorite1ActionSheet_, &favorite2ActionSheet_,
                                                               &favorite3ActionSheet_, &favorite4ActionSheet_};
    // Numbers start at 1 and slots at 0: 4 gives index 3, while 5 makes at() throw, and so does 0,
    // whose -1 turns into a huge unsigned value. The array is local but holds addresses of
    // members, so the returned reference outlives it.
    return *slots.at(static_cast<std::size_t>(number - 1));
}

std::shared_ptr<UIActionSheet>& LowerViewController::recentActionSheet(int number) {
    const std::array<std::shared_ptr<UIActionSheet>*, 5> slots{&recent1ActionSheet_, &recent2ActionSheet_,
                                                               &recent3ActionSheet_, &recent4ActionSheet_,
                                                               &recent5ActionSheet_};
    // The same mapping with five slots: 5 gives index 4, and 6 throws.
    return *slots.at(static_cast<std::size_t>(number - 1));
}

const ActionTable& LowerViewController::actions() const {
    using T = LowerViewController;
    // Calls through a pointer to a virtual member pick the override, so these entries for
    // actionSend, actionReset and actionSave run a subclass's version.
    static const ActionTable table(nullptr, {
        ActionTable::action("actionRecent5:", &T::actionRecent5),
        ActionTable::action("actionRecent4:", &T::actionRecent4),
        ActionTable::action("actionRecent3:", &T::actionRecent3),
        ActionTable::action("actionRecent2:", &T::actionRecent2),
        ActionTable::action("actionRecent1:", &T::actionRecent1),
        ActionTable::action("actionFavorite4:", &T::actionFavorite4),
        ActionTable::action("actionFavorite3:", &T::actionFavorite3),
        ActionTable::action("actionFavorite2:", &T::actionFavorite2),
        ActionTable::action("actionFavorite1:", &T::actionFavorite1),
        ActionTable::action("actionSend:", &T::actionSend),
        ActionTable::action("actionReset:", &T::actionReset),
        ActionTable::action("actionSave:", &T::actionSave),
    });
    return table;
}
