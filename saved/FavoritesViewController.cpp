/*
 * Keeps four favorites and five recents on screen as the working copy of one stored record, and
 * moves entries between the two groups, into the main form's record or into a mail. A button
 * chosen on an action sheet arrives in actionSheetDidDismissWithButtonIndex, where the sheet's tag
 * picks a row of member functions and the button's index picks one from it. Those thin functions
 * pass fixed numbers on to copyRecentToFavorite, sendToMyform, deleteEntries or mailEntries.
 * Fields and record properties meet by a common index, so the table here and the one in entryAt
 * must keep the same order.
 */
#include "saved/FavoritesViewController.h"

#include <span>

#include "app/ActionSheets.h"
#include "app/SheetTags.h"
#include "model/FR4InformationManager.h"
#include "model/FormInformationManager.h"
#include "platform/links/OutgoingLinks.h"
#include "platform/uikit/UINavigationController.h"

namespace {
// The record's properties of each entry: favorites 1 to 4, then recents 1 to 5.
struct RecordProperties {
    // The getters return an optional, so a property that was never set can be told from an empty
    // text; showStoredRecord shows both as "".
    const std::optional<std::string>& (FR4Information::*value)() const;
    void (FR4Information::*setValue)(std::optional<std::string>);
    const std::optional<std::string>& (FR4Information::*note)() const;
    void (FR4Information::*setNote)(std::optional<std::string>);
};
using R = FR4Information;
// Row i must describe the same entry as row i of the table in entryAt: index 4 is recent 1 in
// both. A row missing here would still compile, but would leave null member pointers at the end of
// the array.
constexpr std::array<RecordProperties, 9> recordProperties{{
    {&R::favorite1, &R::setFavorite1, &R::favorite1m, &R::setFavorite1m},
    {&R::favorite2, &R::setFavorite2, &R::favorite2m, &R::setFavorite2m},
    {&R::favorite3, &R::setFavorite3, &R::favorite3m, &R::setFavorite3m},
    {&R::favorite4, &R::setFavorite4, &R::favorite4m, &R::setFavorite4m},
    {&R::recent1, &R::setRecent1, &R::recent1m, &R::setRecent1m},
    {&R::recent2, &R::setRecent2, &R::recent2m, &R::setRecent2m},
    {&R::recent3, &R::setRecent3, &R::recent3m, &R::setRecent3m},
    {&R::recent4, &R::setRecent4, &R::recent4m, &R::setRecent4m},
    {&R::recent5, &R::setRecent5, &R::recent5m, &R::setRecent5m},
}};
// Also the index of the first recent, as the recents follow the favorites directly. entryCount in
// the class states the group sizes 4 and 5 itself and has to agree.
constexpr int favoriteCount = 4;
constexpr int entryTotal = 9;
}  // namespace

// One function for each pair, without parameters, so that all fit the type Operation and can stand
// in the tables below. The first number is the recent, the second the favorite it overwrites.
template <class N> void FavoritesViewController<N>::recent1ToFavorite1() { copyRecentToFavorite(1, 1); }
template <class N> void FavoritesViewController<N>::recent1ToFavorite2() { copyRecentToFavorite(1, 2); }
template <class N> void FavoritesViewController<N>::recent1ToFavorite3() { copyRecentToFavorite(1, 3); }
template <class N> void FavoritesViewController<N>::recent1ToFavorite4() { copyRecentToFavorite(1, 4); }
template <class N> void FavoritesViewController<N>::recent2ToFavorite1() { copyRecentToFavorite(2, 1); }
template <class N> void FavoritesViewController<N>::recent2ToFavorite2() { copyRecentToFavorite(2, 2); }
template <class N> void FavoritesViewController<N>::recent2ToFavorite3() { copyRecentToFavorite(2, 3); }
template <class N> void FavoritesViewController<N>::recent2ToFavorite4() { copyRecentToFavorite(2, 4); }
template <class N> void FavoritesViewController<N>::recent3ToFavorite1() { copyRecentToFavorite(3, 1); }
template <class N> void FavoritesViewController<N>::recent3ToFavorite2() { copyRecentToFavorite(3, 2); }
template <class N> void FavoritesViewController<N>::recent3ToFavorite3() { copyRecentToFavorite(3, 3); }
template <class N> void FavoritesViewController<N>::recent3ToFavorite4() { copyRecentToFavorite(3, 4); }
template <class N> void FavoritesViewController<N>::recent4ToFavorite1() { copyRecentToFavorite(4, 1); }
template <class N> void FavoritesViewController<N>::recent4ToFavorite2() { copyRecentToFavorite(4, 2); }
template <class N> void FavoritesViewController<N>::recent4ToFavorite3() { copyRecentToFavorite(4, 3); }
template <class N> void FavoritesViewController<N>::recent4ToFavorite4() { copyRecentToFavorite(4, 4); }
template <class N> void FavoritesViewController<N>::recent5ToFavorite1() { copyRecentToFavorite(5, 1); }
template <class N> void FavoritesViewController<N>::recent5ToFavorite2() { copyRecentToFavorite(5, 2); }
template <class N> void FavoritesViewController<N>::recent5ToFavorite3() { copyRecentToFavorite(5, 3); }
template <class N> void FavoritesViewController<N>::recent5ToFavorite4() { copyRecentToFavorite(5, 4); }
template <class N> void FavoritesViewController<N>::recent1ToMyform() { sendToMyform(Group::recents, 1); }
template <class N> void FavoritesViewController<N>::recent2ToMyform() { sendToMyform(Group::recents, 2); }
template <class N> void FavoritesViewController<N>::recent3ToMyform() { sendToMyform(Group::recents, 3); }
template <class N> void FavoritesViewController<N>::recent4ToMyform() { sendToMyform(Group::recents, 4); }
template <class N> void FavoritesViewController<N>::recent5ToMyform() { sendToMyform(Group::recents, 5); }
template <class N> void FavoritesViewController<N>::favorite1ToMyform() { sendToMyform(Group::favorites, 1); }
template <class N> void FavoritesViewController<N>::favorite2ToMyform() { sendToMyform(Group::favorites, 2); }
template <class N> void FavoritesViewController<N>::favorite3ToMyform() { sendToMyform(Group::favorites, 3); }
template <class N> void FavoritesViewController<N>::favorite4ToMyform() { sendToMyform(Group::favorites, 4); }
// Both groups go in one call, so the screen is saved and confirmed once, not once for each group.
template <class N> void FavoritesViewController<N>::resetAll() { deleteEntries({Group::favorites, Group::recents}); }
template <class N> void FavoritesViewController<N>::resetFavorites() { deleteEntries({Group::favorites}); }
template <class N> void FavoritesViewController<N>::resetRecents() { deleteEntries({Group::recents}); }
template <class N> void FavoritesViewController<N>::sendFavorites() { mailEntries(Group::favorites, "Favorites - Quorvane"); }
template <class N> void FavoritesViewController<N>::sendRecents() { mailEntries(Group::recents, "Recents - Quorvane"); }

template <class N>
void FavoritesViewController<N>::actionSave(NSObject*) {
    // Editing ends before saveScreen reads the texts; every operation here keeps this order.
    dismissFavoriteKeyboards();
    saveScreen();
    showConfirmation("Saved Favorites");
}

template <class N>
void FavoritesViewController<N>::actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) {
    using T = FavoritesViewController;
    // A position in a row is the button's index on the sheet, so a change to a sheet's button
    // order needs the same change here.
    static constexpr Operation resetOperations[] = {&T::resetAll, &T::resetFavorites, &T::resetRecents};
    static constexpr Operation sendOperations[] = {&T::sendFavorites, &T::sendRecents};
    // Rows of a single operation, so that a favorite's row converts to a span just as the other
    // tables do.
    static constexpr Operation favoriteOperations[4][1] = {
        {&T::favorite1ToMyform}, {&T::favorite2ToMyform}, {&T::favorite3ToMyform}, {&T::favorite4ToMyform}};
    // By the buttons of a recent's sheet: favorites 1 to 4, then the main form.
    static constexpr Operation recentOperations[5][5] = {
        {&T::recent1ToFavorite1, &T::recent1ToFavorite2, &T::recent1ToFavorite3, &T::recent1ToFavorite4, &T::recent1ToMyform},
        {&T::recent2ToFavorite1, &T::recent2ToFavorite2, &T::recent2ToFavorite3, &T::recent2ToFavorite4, &T::recent2ToMyform},
        {&T::recent3ToFavorite1, &T::recent3ToFavorite2, &T::recent3ToFavorite3, &T::recent3ToFavorite4, &T::recent3ToMyform},
        {&T::recent4ToFavorite1, &T::recent4ToFavorite2, &T::recent4ToFavorite3, &T::recent4ToFavorite4, &T::recent4ToMyform},
        {&T::recent5ToFavorite1, &T::recent5ToFavorite2, &T::recent5ToFavorite3, &T::recent5ToFavorite4, &T::recent5ToMyform},
    };

    // Tested before the tables, so that the cancel button is never taken for an operation,
    // whatever index it has.
    if (buttonIndex == sheet->cancelButtonIndex()) return;
    // Stays empty for a tag that matches no branch; the size check at the end then turns down
    // every button.
    std::span<const Operation> row;
    const int tag = sheet->tag();
    if (tag == SheetTags::reset) {
        // Three operations, indexes 0 to 2: the tablet's additional "Cancel" at index 3 lies past
        // the end and so runs nothing.
        row = resetOperations;
    } else if (tag == SheetTags::send) {
        row = sendOperations;
    } else if (tag > SheetTags::favoriteBase && tag <= SheetTags::favoriteBase + 4) {
        // Entry numbers start at 1, hence the strict lower bound and the - 1: favoriteBase + 1
        // gives row 0 and favoriteBase + 4 gives row 3.
        row = favoriteOperations[tag - SheetTags::favoriteBase - 1];
    } else if (tag > SheetTags::recentBase && tag <= SheetTags::recentBase + 5) {
        // For example, tag recentBase + 3 with button 1 leads to recentOperations[2][1], which is
        // recent3ToFavorite2.
        row = recentOperations[tag - SheetTags::recentBase - 1];
    }
    // The operation may pop and so let go of the screen: nothing of it is touched afterwards.
    if (buttonIndex >= 0 && static_cast<std::size_t>(buttonIndex) < row.size()) (this->*row[buttonIndex])();
}

template <class N>
void FavoritesViewController<N>::showRecentSheet(int number) {
    // The title is made from the texts on screen, so it shows edits that are not yet saved.
    const Entry recent = entry(Group::recents, number);
    // A reference to the screen's own pointer for this recent: the assignment below replaces the
    // sheet kept there before.
    std::shared_ptr<UIActionSheet>& slot = recentActionSheet(number);
    // The buttons stand in the order of a recentOperations row: indexes 0 to 3 copy to a favorite,
    // index 4 writes to the main form.
    slot = std::make_shared<UIActionSheet>(
        recent.value->text() + "  " + recent.note->text(), this, "Cancel", std::nullopt,
        localizedTitles({"\uff0b Favorite 1", "\uff0b Favorite 2", "\uff0b Favorite 3", "\uff0b Favorite 4",
                         "\u2190 Overwrite Top"}));
    // The tag is what carries the recent's number to the dismissal handler, which subtracts
    // recentBase again.
    showInViewTranslucent(slot, view().get(), SheetTags::recentBase + number);
}

template <class N>
void FavoritesViewController<N>::showStoredRecord(NoteDelegate* noteDelegate) {
    // Favorites' values, recents' values with favorites' notes, recents' notes; only the eight
    // favorite fields get the alert keyboard.
    for (int i = 0; i < favoriteCount; ++i) entryAt(i).value->setDelegate(this);
    for (int i = 0; i < favoriteCount; ++i) entryAt(i).value->setKeyboardAppearance(UIKeyboardAppearanceAlert);
    for (int i = favoriteCount; i < entryTotal; ++i) entryAt(i).value->setDelegate(this);
    // The notes' delegate comes as a parameter because its type depends on N: a text field and a
    // text view have different delegate types.
    for (int i = 0; i < favoriteCount; ++i) entryAt(i).note->setDelegate(noteDelegate);
    for (int i = 0; i < favoriteCount; ++i) entryAt(i).note->setKeyboardAppearance(UIKeyboardAppearanceAlert);
    for (int i = favoriteCount; i < entryTotal; ++i) entryAt(i).note->setDelegate(noteDelegate);
    std::shared_ptr<FR4Information> record = FR4InformationManager::instance().newLoadedFR4Information();
    // With no stored record an empty one stands in, so the loops below need no null check.
    if (!record) record = std::make_shared<FR4Information>();
    // An unset property becomes "" here, and saveScreen later hands it back as an empty text, not
    // as nullopt.
    for (int i = 0; i < entryTotal; ++i) entryAt(i).value->setText((*record.*recordProperties[i].value)().value_or(""));
    for (int i = 0; i < entryTotal; ++i) entryAt(i).note->setText((*record.*recordProperties[i].note)().value_or(""));
}

// Afterwards entryAt yields null pointers, so nothing that reads or writes entries may run until
// the fields are connected again.
template <class N>
void FavoritesViewController<N>::releaseOutlets() {
    // The list holds addresses of the members, so reset() empties the members themselves and not
    // copies of them.
    for (auto* field : {&favorite1Field, &favorite2Field, &favorite3Field, &favorite4Field, &recent1Field,
                        &recent2Field, &recent3Field, &recent4Field, &recent5Field})
        field->reset();
    for (auto* note : {&favorite1mField, &favorite2mField, &favorite3mField, &favorite4mField, &recent1mField,
                       &recent2mField, &recent3mField, &recent4mField, &recent5mField})
        note->reset();
}

template <class N>
auto FavoritesViewController<N>::entryAt(int index) const -> Entry {
    using T = FavoritesViewController;
    struct Members {
        std::shared_ptr<UITextField> T::*value;
        std::shared_ptr<N> T::*note;
    };
    // Pairs each value field with its note, in the order of recordProperties; showStoredRecord and
    // saveScreen use one index for both tables.
    static constexpr std::array<Members, entryTotal> members{{
        {&T::favorite1Field, &T::favorite1mField},
        {&T::favorite2Field, &T::favorite2mField},
        {&T::favorite3Field, &T::favorite3mField},
        {&T::favorite4Field, &T::favorite4mField},
        {&T::recent1Field, &T::recent1mField},
        {&T::recent2Field, &T::recent2mField},
        {&T::recent3Field, &T::recent3mField},
        {&T::recent4Field, &T::recent4mField},
        {&T::recent5Field, &T::recent5mField},
    }};
    // at() throws std::out_of_range for an index outside 0 to 8 instead of reading past the table.
    const Members& m = members.at(static_cast<std::size_t>(index));
    // The pointers are borrowed: the screen's members keep the ownership, so an Entry must not
    // outlive them.
    return {(this->*m.value).get(), (this->*m.note).get()};
}

// Numbers count from 1 within their group: favorite 4 is 0 + 4 - 1 = 3, recent 1 is 4 + 1 - 1 = 4.
// The number is not checked against the group, so favorite 5 would reach recent 1.
template <class N>
auto FavoritesViewController<N>::entry(Group group, int number) const -> Entry {
    return entryAt((group == Group::favorites ? 0 : favoriteCount) + number - 1);
}

// Replaces both texts of the favorite without asking; the recent keeps its own.
template <class N>
void FavoritesViewController<N>::copyRecentToFavorite(int recent, int favorite) {
    dismissFavoriteKeyboards();
    const Entry from = entry(Group::recents, recent);
    const Entry to = entry(Group::favorites, favorite);
    to.value->setText(from.value->text());
    to.note->setText(from.note->text());
    saveScreen();
    showConfirmation("Done");
}

template <class N>
void FavoritesViewController<N>::sendToMyform(Group group, int number) {
    dismissFavoriteKeyboards();
    // The stored form is loaded first and then changed, because saving a new one would lose the
    // parts not set here.
    std::shared_ptr<FormInformation> form = FormInformationManager::instance().newLoadedFormInformation();
    if (!form) form = std::make_shared<FormInformation>();
    // Only the value and the note change; the prefix, the time unit and the memos stay as stored.
    const Entry e = entry(group, number);
    form->setTelNumber(e.value->text());
    form->setMapQuery(e.note->text());
    FormInformationManager::instance().saveFormInformation(form.get());
    // A recent is sent without this save, so edits made on this screen are then not stored. The
    // save has to come before the pop, which may let go of the screen and its fields.
    if (group == Group::favorites) saveScreen();
    if (UINavigationController* navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

// Clears only the fields; the record changes when saveScreen writes the whole screen. The entries
// of a group not listed are therefore saved too, as they stand on screen.
template <class N>
void FavoritesViewController<N>::deleteEntries(std::initializer_list<Group> groups) {
    dismissFavoriteKeyboards();
    // The values of the groups first, then their notes.
    for (Group group : groups)
        for (int n = 1; n <= entryCount(group); ++n) entry(group, n).value->setText("");
    for (Group group : groups)
        for (int n = 1; n <= entryCount(group); ++n) entry(group, n).note->setText("");
    saveScreen();
    showConfirmation("Done");
}

template <class N>
void FavoritesViewController<N>::mailEntries(Group group, const std::string& subject) {
    dismissFavoriteKeyboards();
    saveScreen();
    std::string body;
    for (int n = 1; n <= 4; ++n) {
        const Entry e = entry(group, n);
        // Entry 2 with value "50" and note "Lunch" gives "2 : 50 Lunch<br>". An empty entry still
        // gets its numbered line.
        body += std::to_string(n) + " : " + e.value->text() + " " + e.note->text() + "<br>";
    }
    // The empty first argument leaves the recipient open.
    openMailLink("", subject, body);
}

template <class N>
void FavoritesViewController<N>::dismissFavoriteKeyboards() {
    // All eight fields are asked, so there is no need to find out which one is being edited.
    for (int n = 1; n <= favoriteCount; ++n) entry(Group::favorites, n).value->resignFirstResponder();
    for (int n = 1; n <= favoriteCount; ++n) entry(Group::favorites, n).note->resignFirstResponder();
}

template <class N>
void FavoritesViewController<N>::saveScreen() {
    // Starts from a new record, not from the stored one: a property that has no row in
    // recordProperties is not carried over by a save.
    FR4Information record;
    for (int i = 0; i < entryTotal; ++i) {
        const Entry e = entryAt(i);
        (record.*recordProperties[i].setValue)(e.value->text());
        (record.*recordProperties[i].setNote)(e.note->text());
    }
    // The record is a local, so this pointer holds only for the duration of the call.
    FR4InformationManager::instance().saveFR4Information(&record);
}

template <class N>
const OutletTable& FavoritesViewController<N>::outlets() const {
    using T = FavoritesViewController;
    // Built at the first call and then shared by all screens of the same N; each of the two
    // instantiations has its own. The names are plain strings, so renaming a member does not
    // rename its outlet.
    static const OutletTable table(nullptr, {
        OutletTable::outlet("favorite1Field", &T::favorite1Field),
        OutletTable::outlet("favorite2Field", &T::favorite2Field),
        OutletTable::outlet("favorite3Field", &T::favorite3Field),
        OutletTable::outlet("favorite4Field", &T::favorite4Field),
        OutletTable::outlet("recent1Field", &T::recent1Field),
        OutletTable::outlet("recent2Field", &T::recent2Field),
        OutletTable::outlet("recent3Field", &T::recent3Field),
        OutletTable::outlet("recent4Field", &T::recent4Field),
        OutletTable::outlet("recent5Field", &T::recent5Field),
        OutletTable::outlet("favorite1mField", &T::favorite1mField),
        OutletTable::outlet("favorite2mField", &T::favorite2mField),
        OutletTable::outlet("favorite3mField", &T::favorite3mField),
        OutletTable::outlet("favorite4mField", &T::favorite4mField),
        OutletTable::outlet("recent1mField", &T::recent1mField),
        OutletTable::outlet("recent2mField", &T::recent2mField),
        OutletTable::outlet("recent3mField", &T::recent3mField),
        OutletTable::outlet("recent4mField", &T::recent4mField),
        OutletTable::outlet("recent5mField", &T::recent5mField),
    });
    return table;
}

// The member definitions are visible only in this source file, so another kind of note needs a
// line here and an extern one in the header. These lines must follow all definitions, since they
// instantiate only what is defined by then.
template class FavoritesViewController<UITextField>;
template class FavoritesViewController<UITextView>;
