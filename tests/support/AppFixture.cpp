/*
 * Runs the application inside the test process and works it as a user would, through the Qt
 * widgets drawn for its UIKit views. SetUp() prepares a private defaults folder, the locale and a
 * URL recorder before a test calls launch(); TearDown() quits before it takes the folder away. An
 * action finds the view's widget, clicks or focuses it, sends keys and then runs processEvents(),
 * so that the next check sees the outcome. A button that is not found, or a control under a sheet,
 * raises std::logic_error, which fails the test.
 */
#include "tests/support/AppFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QToolButton>

#include <cstdlib>
#include <functional>

#include "platform/ads/ADBannerView.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/qt/QtActionSheetPeer.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtNavigationBarPeer.h"
#include "platform/qt/QtSegmentedControlPeer.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UIWindow.h"


namespace {
// Searches depth first, the view itself before its subviews, so among equal titles the first in
// subview order wins.
UIButton* findButton(UIView& view, const std::string& title) {
    if (auto* button = dynamic_cast<UIButton*>(&view); button && button->title() == title) return button;
    for (auto& child : view.subviews())
        if (UIButton* found = findButton(*child, title)) return found;
    return nullptr;
}

template <class Peer>
Peer& peerOf(UIView& view) {
    // The cast gives null both for a view without a peer and for a peer of another class, so both
    // end in the same error.
    auto* peer = dynamic_cast<Peer*>(view.peer());
    if (!peer) throw std::logic_error("the view is not drawn");
    return *peer;
}

bool isShownSheet(const QWidget* widget) {
    for (const auto& sheet : UIActionSheet::visibleSheets())
        if (QtBackend::widgetFor(*sheet) == widget) return true;
    return false;
}

// Clicks the middle of the widget as a user does: the click goes to the widget's part under the
// pointer (a text view's viewport, not the view). A shown sheet lies over the whole window and
// takes every click outside its own buttons, so a click it covers fails the test.
void click(QWidget* widget, const std::string& control) {
    QWidget* window = widget->window();
    const QPoint point = widget->mapTo(window, widget->rect().center());
    // childAt() gives the deepest visible child at the point, or null over the bare window.
    // Walking up from it meets a covering sheet before the widget. For a sheet's own button the
    // walk stops at the button first, so that click is allowed.
    QWidget* hit = window->childAt(point);
    for (QWidget* under = hit; under && under != widget; under = under->parentWidget())
        if (isShownSheet(under)) throw std::logic_error(control + " is covered by a sheet: a user cannot tap it");
    QWidget* receiver = hit && widget->isAncestorOf(hit) ? hit : widget;
    QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(window, point));
}

// Gives the widget the keyboard focus as a click into it would.
void focus(QWidget* widget, const std::string& control) {
    // setFocus() gives the keyboard focus only in the active window, so the window is activated
    // first.
    QApplication::setActiveWindow(widget->window());
    click(widget, control);
    widget->setFocus(Qt::MouseFocusReason);
    AppFixture::processEvents();
}

// The widget's rectangle in the window, and the part of it a user sees: cut by every parent's.
QRect wholeRect(const QWidget* widget) { return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()}; }
QRect seenRect(const QWidget* widget) {
    QRect seen = wholeRect(widget);
    // A button 100 wide at x 250 in a parent 300 wide keeps only 50 of its width, so the result
    // differs from wholeRect().
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        seen &= wholeRect(parent);
    return seen;
}

using Parts = std::vector<std::pair<std::string, const QWidget*>>;

// Two visible parts that overlap are both reported. A label is also reported when its unwrapped
// text is larger than the label, since the text can be cut while the rectangle is whole.
std::vector<std::string> partsNotSeenWhole(const Parts& parts) {
    std::vector<std::string> notSeen;
    for (const auto& [name, widget] : parts) {
        const QRect whole = wholeRect(widget);
        bool seen = widget->isVisible() && seenRect(widget) == whole;
        for (const auto& [otherName, other] : parts)
            if (other != widget && other->isVisible() && whole.intersects(wholeRect(other))) seen = false;
        if (auto* label = qobject_cast<const QLabel*>(widget)) {
            const QSize text = label->fontMetrics().size(0, label->text());
            if (text.width() > label->width() || text.height() > label->height()) seen = false;
        }
        if (!seen) notSeen.push_back(name);
    }
    return notSeen;
}

DrawnText drawn(const QLabel* label) {
    if (!label) throw std::logic_error("there is no title");
    return {label->text().toStdString(), label->textFormat() == Qt::PlainText};
}

// A button's title as Qt draws it: "&&" shows as "&", a single "&" only marks the next character.
std::string titleAsDrawn(const QAbstractButton* button) {
    const QString text = button->text();
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "A && B" becomes "A & B" and "Sa&ve" becomes "Save". An ampersand at the very end has
        // nothing to mark and is kept.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown.toStdString();
}

// Types as a keyboard does: one key press and release per character as a user sees it (an emoji
// is two UTF-16 units, some characters several code points), each carrying its text. Return is
// the return key. QTest::keyClicks would map characters to keys and knows only Latin-1.
void typeText(QWidget* widget, const std::string& text) {
    const QString all = QString::fromStdString(text);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, all);
    qsizetype start = 0;
    // For "a" and an emoji the boundaries are 1 and 3, so the pieces are one and two units long.
    // toNextBoundary() gives -1 after the last one, and at once for an empty text, which stops the
    // loop.
    for (qsizetype end = characters.toNextBoundary(); end > 0; start = end, end = characters.toNextBoundary()) {
        const QString character = all.mid(start, end - start);
        if (character == "\n") {
            QTest::keyClick(widget, Qt::Key_Return);
            continue;
        }
        // The key code can stay unknown, since Qt's text inputs insert the event's text.
        // sendEvent() delivers at once, so both events can live on the stack.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Gives the field the keyboard focus as a click into it would, then moves the cursor to the end.
QLineEdit* focusAtEnd(UITextField& field, const std::string& control) {
    auto* edit = static_cast<QLineEdit*>(QtBackend::widgetFor(field));
    focus(edit, control);
    // The click put the cursor near the middle of the widget, so without End new text could land
    // inside the old.
    QTest::keyClick(edit, Qt::Key_End);
    return edit;
}
}  // namespace

void AppFixture::SetUp() {
    ADBannerView::setLocalAdSourceEnabled(false);
    folder_ = std::make_unique<PrivateDefaultsFolder>();
    // LANGUAGE, LC_ALL and LC_MESSAGES come before LANG in the choice of the message language, so
    // they have to be unset for this value to count.
    setenv("LANG", "en_US.UTF-8", 1);
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    opener_ = std::make_shared<RecordingURLOpener>();
    UIApplication::sharedApplication().setURLOpener(opener_);
}

void AppFixture::TearDown() {
    quit();
    NSUserDefaults::setArguments({});
    folder_.reset();
}

// The arguments are set before the standard defaults are reset, so that the defaults built next
// see them. If the launch fails, ASSERT_TRUE leaves only this method: launched_ stays false,
// quit() does nothing and the caller goes on. Call quit() before launching a second time.
void AppFixture::launch(UIUserInterfaceIdiom idiom, std::vector<std::string> arguments) {
    idiom_ = idiom;
    arguments_ = std::move(arguments);
    NSUserDefaults::setArguments(arguments_);
    NSUserDefaults::resetStandardUserDefaults();
    ASSERT_TRUE(application().launch(idiom_));
    launched_ = true;
    processEvents();
}

// Stored defaults outlast a relaunch, as their folder is kept until TearDown(). The arguments are
// passed by value, so launch() can move them back into arguments_.
void AppFixture::relaunch() {
    quit();
    launch(idiom_, arguments_);
}

// Does nothing without a running launch, so TearDown() may follow a test that has already quit.
void AppFixture::quit() {
    if (!launched_) return;
    application().terminate();
    launched_ = false;
    processEvents();
}

void AppFixture::processEvents() {
    QApplication::processEvents();
    // Outside a running event loop processEvents() leaves out objects given to deleteLater(), so
    // their deletion is asked for here. Otherwise they would linger into the next check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

UINavigationController& AppFixture::navigation() {
    auto* delegate = dynamic_cast<NSObject*>(application().delegate());
    auto controller = delegate ? delegate->outlet<UINavigationController>("navigationController") : nullptr;
    if (!controller) throw std::logic_error("the application has no navigation controller");
    return *controller;
}

UIButton& AppFixture::button(const std::string& title) {
    UIButton* found = findButton(*navigation().topViewController()->view(), title);
    if (!found) throw std::logic_error("the top screen has no button '" + title + "'");
    return *found;
}

// The outlet name comes first, then a button's title, then the class name, so an error message
// names the view as closely as it can.
std::string AppFixture::nameOf(UIView& view) {
    UIViewController* top = navigation().topViewController();
    for (const auto& name : top->outlets().names())
        if (top->outletNamed(name).get() == &view) return "'" + name + "'";
    if (auto* button = dynamic_cast<UIButton*>(&view)) return "the button '" + button->title() + "'";
    return "a " + view.className();
}

void AppFixture::tap(UIButton& button) {
    click(QtBackend::widgetFor(button), nameOf(button));
    processEvents();
}

// The text goes in where the click leaves the cursor. For a field that already has text, call
// clear() first or use typeAtEnd().
void AppFixture::type(UITextField& field, const std::string& text) {
    QWidget* edit = QtBackend::widgetFor(field);
    focus(edit, nameOf(field));
    typeText(edit, text);
    processEvents();
}

void AppFixture::type(UITextView& view, const std::string& text) {
    QWidget* edit = QtBackend::widgetFor(view);
    focus(edit, nameOf(view));
    typeText(edit, text);
    processEvents();
}

void AppFixture::typeAtEnd(UITextField& field, const std::string& text) {
    typeText(focusAtEnd(field, nameOf(field)), text);
    processEvents();
}

void AppFixture::pasteAtEnd(UITextField& field, const std::string& text) {
    QLineEdit* edit = focusAtEnd(field, nameOf(field));
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    processEvents();
}

void AppFixture::clear(UITextField& field) {
    auto* edit = static_cast<QLineEdit*>(QtBackend::widgetFor(field));
    focus(edit, nameOf(field));
    // Deleting by key makes this a user's edit, which Qt reports differently from setText(). An
    // empty field stays as it is.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    processEvents();
}

void AppFixture::pressReturn(UIView& input) {
    QTest::keyClick(QtBackend::widgetFor(input), Qt::Key_Return);
    processEvents();
}

void AppFixture::select(UISegmentedControl& control, int index) {
    click(peerOf<QtSegmentedControlPeer>(control).segmentButton(index),
          "segment " + std::to_string(index) + " of " + nameOf(control));
    processEvents();
}

void AppFixture::tapBack() {
    click(peerOf<QtNavigationBarPeer>(*navigation().navigationBar()).backButton(), "the back button");
    processEvents();
}

void AppFixture::tapRightBarButton() {
    click(peerOf<QtNavigationBarPeer>(*navigation().navigationBar()).rightButton(), "the right bar button");
    processEvents();
}

std::string AppFixture::windowTitle() {
    UIWindow* window = application().keyWindow();
    if (!window) throw std::logic_error("no window is showing");
    return QtBackend::widgetFor(*window)->windowTitle().toStdString();
}

std::string AppFixture::title() { return drawnTitle().text; }

// Looks only at the direct subviews, in their order, so a label inside another view is not listed.
// isVisible() is false also for a label whose parent is hidden.
std::vector<std::string> AppFixture::shownLabels() {
    std::vector<std::string> texts;
    for (const auto& view : navigation().topViewController()->view()->subviews()) {
        if (!dynamic_cast<UILabel*>(view.get())) continue;
        auto* label = qobject_cast<QLabel*>(QtBackend::widgetFor(*view));
        if (label && label->isVisible()) texts.push_back(label->text().toStdString());
    }
    return texts;
}

std::vector<std::string> AppFixture::segmentTitles(UISegmentedControl& control) {
    std::vector<std::string> titles;
    auto& peer = peerOf<QtSegmentedControlPeer>(control);
    for (int i = 0; peer.segmentButton(i); ++i) titles.push_back(titleAsDrawn(peer.segmentButton(i)));
    return titles;
}

DrawnText AppFixture::drawnTitle() {
    return drawn(peerOf<QtNavigationBarPeer>(*navigation().navigationBar()).titleLabel());
}

DrawnText AppFixture::drawnSheetTitle() {
    if (!visibleSheet()) throw std::logic_error("no sheet is showing");
    return drawn(peerOf<QtActionSheetPeer>(*visibleSheet()).titleLabel());
}

std::string AppFixture::shownText(UIView& input) {
    QWidget* widget = QtBackend::widgetFor(input);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) return edit->toPlainText().toStdString();
    throw std::logic_error(nameOf(input) + " is no text input");
}

int AppFixture::firstShownCharacter(UITextField& field) {
    auto* edit = static_cast<QLineEdit*>(QtBackend::widgetFor(field));
    // Drawing the field scrolls its text as the window shows it.
    edit->grab();
    // The position at the left edge is 0 for an unscrolled text, and 3 when the first three
    // characters are scrolled out.
    return edit->cursorPositionAt(QPoint(0, edit->height() / 2));
}

std::vector<std::string> AppFixture::barPartsNotSeenWhole() {
    auto& bar = peerOf<QtNavigationBarPeer>(*navigation().navigationBar());
    Parts parts{{"title", bar.titleLabel()}};
    // The two buttons are examined only while they show, as a screen may have neither. The title
    // is always examined, so a hidden one is reported.
    if (bar.backButton()->isVisible()) parts.emplace_back("back button", bar.backButton());
    if (bar.rightButton()->isVisible()) parts.emplace_back("right button", bar.rightButton());
    return partsNotSeenWhole(parts);
}

std::vector<std::string> AppFixture::sheetPartsNotSeenWhole() {
    if (!visibleSheet()) throw std::logic_error("no sheet is showing");
    auto& peer = peerOf<QtActionSheetPeer>(*visibleSheet());
    Parts parts;
    if (peer.titleLabel()) parts.emplace_back("title", peer.titleLabel());
    for (int i = 0; peer.button(i); ++i) parts.emplace_back("button " + std::to_string(i), peer.button(i));
    return partsNotSeenWhole(parts);
}

std::string AppFixture::backButtonTitle() {
    UINavigationBar& bar = *navigation().navigationBar();
    return bar.backItem() ? bar.backButtonTitle() : std::string();
}

// With several sheets the last in the list counts. The pointer does not keep the sheet alive, so
// ask again after an action that may close it.
UIActionSheet* AppFixture::visibleSheet() {
    auto sheets = UIActionSheet::visibleSheets();
    return sheets.empty() ? nullptr : sheets.back().get();
}

std::vector<std::string> AppFixture::sheetButtonTitles() {
    std::vector<std::string> titles;
    auto& peer = peerOf<QtActionSheetPeer>(*visibleSheet());
    for (int i = 0; peer.button(i); ++i) titles.push_back(titleAsDrawn(peer.button(i)));
    return titles;
}

// The index counts the buttons as sheetButtonTitles() lists them, from 0 and with cancel included.
void AppFixture::chooseSheetButton(int index) {
    UIActionSheet* sheet = visibleSheet();
    if (!sheet) throw std::logic_error("no sheet is showing");
    QPushButton* button = peerOf<QtActionSheetPeer>(*sheet).button(index);
    if (!button) throw std::logic_error("the sheet has no button " + std::to_string(index));
    click(button, "sheet button " + std::to_string(index));
    processEvents();
}

std::string AppFixture::runningAnimation(UIView& view) {
    // Stopped animations can still be children of the widget, so the state is tested. Children are
    // listed in the order they were added, and going backwards finds the newest running one. The
    // name is empty when none runs.
    auto animations = QtBackend::widgetFor(view)->findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly);
    for (auto it = animations.rbegin(); it != animations.rend(); ++it)
        if ((*it)->state() == QAbstractAnimation::Running) return (*it)->objectName().toStdString();
    return {};
}
