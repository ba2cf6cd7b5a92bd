#pragma once
#include <optional>

#include "platform/qt/QtViewPeer.h"

class QPlainTextEdit;
class UITextView;

class QtTextViewPeer : public QtViewPeer {
public:
    explicit QtTextViewPeer(UITextView& textView);

protected:
    void syncContent() override;

private:
    UITextView& textView_;
    QPlainTextEdit* widget_;
    bool syncing_ = false;
    // The revision of the view's text that the editor shows.
    std::optional<unsigned> shownRevision_;
};
