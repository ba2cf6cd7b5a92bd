#pragma once
#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <initializer_list>
#include <utility>

#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "saved/LowerViewController.h"

// The favorites-and-recents screen on either device family: four favorites and five recents,
// each a value field and a note, are the screen's working copy of the favorites-and-recents
// record. Every operation that saves writes all eighteen on-screen texts, unsaved edits
// included; leaving the screen saves nothing. NoteField is the kind of view a note shows in.
template <class NoteField>
class FavoritesViewController : public LowerViewController {
public:
    void recent1ToFavorite1();
    void recent1ToFavorite2();
    void recent1ToFavorite3();
    void recent1ToFavorite4();
    void recent2ToFavorite1();
    void recent2ToFavorite2();
    void recent2ToFavorite3();
    void recent2ToFavorite4();
    void recent3ToFavorite1();
    void recent3ToFavorite2();
    void recent3ToFavorite3();
    void recent3ToFavorite4();
    void recent4ToFavorite1();
    void recent4ToFavorite2();
    void recent4ToFavorite3();
    void recent4ToFavorite4();
    void recent5ToFavorite1();
    void recent5ToFavorite2();
    void recent5ToFavorite3();
    void recent5ToFavorite4();
    // Write the entry's value and note into the main screen's form and go back to it.
    void recent1ToMyform();
    void recent2ToMyform();
    void recent3ToMyform();
    void recent4ToMyform();
    void recent5ToMyform();
    void favorite1ToMyform();
    void favorite2ToMyform();
    void favorite3ToMyform();
    void favorite4ToMyform();
    void resetAll();
    void resetFavorites();
    void resetRecents();
    void sendFavorites();
    void sendRecents();

    // Saves the screen and confirms "Saved Favorites".
    void actionSave(NSObject* sender) override;
    // Runs the operation of the chosen button, by the sheet's tag; cancel does nothing.
    void actionSheetDidDismissWithButtonIndex(UIActionSheet* sheet, int buttonIndex) override;

    const OutletTable& outlets() const override;

protected:
    using NoteDelegate = std::remove_pointer_t<decltype(std::declval<const NoteField&>().delegate())>;

    // The recent's value, two spaces and its note as title; the four favorites and
    // "← Overwrite Top" as buttons.
    void showRecentSheet(int number) override;
    // Makes the screen the delegate of the eighteen fields (the notes through noteDelegate), gives
    // the favorites' fields the alert keyboard, and fills all from the stored record.
    void showStoredRecord(NoteDelegate* noteDelegate);
    // Lets the eighteen fields go, in declaration order.
    void releaseOutlets();

private:
    enum class Group { favorites, recents };
    struct Entry {
        UITextField* value;
        NoteField* note;
    };
    using Operation = void (FavoritesViewController::*)();

    // Entry 0 to 8: favorites 1 to 4, then recents 1 to 5.
    Entry entryAt(int index) const;
    Entry entry(Group group, int number) const;
    static int entryCount(Group group) { return group == Group::favorites ? 4 : 5; }

    void copyRecentToFavorite(int recent, int favorite);
    // Writes the entry into the form record; a favorite also saves the screen first. Then pops.
    void sendToMyform(Group group, int number);
    void deleteEntries(std::initializer_list<Group> groups);
    // Saves the screen, then mails entries 1 to 4 of the group: the recents mail has no recent 5.
    void mailEntries(Group group, const std::string& subject);
    // Only the eight favorite fields give up the keyboard; a recent's keeps it.
    void dismissFavoriteKeyboards();
    // Replaces the stored record with the eighteen texts on screen.
    void saveScreen();

    std::shared_ptr<UITextField> favorite1Field;
    std::shared_ptr<UITextField> favorite2Field;
    std::shared_ptr<UITextField> favorite3Field;
    std::shared_ptr<UITextField> favorite4Field;
    std::shared_ptr<UITextField> recent1Field;
    std::shared_ptr<UITextField> recent2Field;
    std::shared_ptr<UITextField> recent3Field;
    std::shared_ptr<UITextField> recent4Field;
    std::shared_ptr<UITextField> recent5Field;
    std::shared_ptr<NoteField> favorite1mField;
    std::shared_ptr<NoteField> favorite2mField;
    std::shared_ptr<NoteField> favorite3mField;
    std::shared_ptr<NoteField> favorite4mField;
    std::shared_ptr<NoteField> recent1mField;
    std::shared_ptr<NoteField> recent2mField;
    std::shared_ptr<NoteField> recent3mField;
    std::shared_ptr<NoteField> recent4mField;
    std::shared_ptr<NoteField> recent5mField;
};

// The phone's notes are single-line text fields, the tablet's multi-line text views; the template
// is compiled for both in its source file.
extern template class FavoritesViewController<UITextField>;
extern template class FavoritesViewController<UITextView>;
