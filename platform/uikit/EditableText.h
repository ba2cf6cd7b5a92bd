#pragma once
#include <functional>
#include <string>

// The text of a text input. What the user types stays in the input's peer until the text is
// read, so a keystroke costs the same however long the text is; the first read after an edit
// fetches it once. Each text the program sets has a new revision, by which the peer knows that
// it has a text to show.
class EditableText {
public:
    // Fetches the text the user edited from the peer.
    using Source = std::function<std::string()>;

    const std::string& text() const;
    // The program's text.
    void setText(std::string text);
    unsigned revision() const { return revision_; }

    void setSource(Source source) { source_ = std::move(source); }
    // The user changed the text in the peer.
    void userDidEdit() { edited_ = static_cast<bool>(source_); }

private:
    mutable std::string text_;
    mutable bool edited_ = false;
    Source source_;
    unsigned revision_ = 0;
};
