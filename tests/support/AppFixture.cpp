#include "tests/support/AppFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <functional>

#include "platform/ads/ADBannerView.h"
#include "platform/foundation/NSUserDefaults.h"
#include "platform/qt/QtActionSheetPeer.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtNavigationBarPeer.h"
#include "platform/qt/QtSegmentedControlPeer.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UIWindow.h"


namespace {
UIButton* findButton(UIView& view, const std::string& title) {
    if (auto* button = dynamic_cast<UIButton*>(&view); button && button->title() == title) return button;
    for (auto& child : view.subviews())
        if (UIButton* found = findButton(*child, title)) return found;
    return nullptr;
}

template <class Peer>
Peer& peerOf(UIView& view) {
    auto* peer = dynamic_cast<Peer*>(view.peer());
    if (!peer) throw std::logic_error("the view is not drawn");
    return *peer;
}

// Gives the widget the keyboard focus as a click into it would.
void focus(QWidget* widget) {
    QApplication::setActiveWindow(widget->window());
    QTest::mouseClick(widget, Qt::LeftButton);
    widget->setFocus(Qt::MouseFocusReason);
    AppFixture::processEvents();
}

QLineEdit* focusAtEnd(UITextField& field) {
    auto* edit = static_cast<QLineEdit*>(QtBackend::widgetFor(field));
    focus(edit);
    QTest::keyClick(edit, Qt::Key_End);
    return edit;
}
}  // namespace

void AppFixture::SetUp() {
    ADBannerView::setLocalAdSourceEnabled(false);
    folder_ = std::make_unique<PrivateDefaultsFolder>();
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

void AppFixture::launch(UIUserInterfaceIdiom idiom, std::vector<std::string> arguments) {
    idiom_ = idiom;
    arguments_ = std::move(arguments);
    NSUserDefaults::setArguments(arguments_);
    NSUserDefaults::resetStandardUserDefaults();
    ASSERT_TRUE(application().launch(idiom_));
    launched_ = true;
    processEvents();
}

void AppFixture::relaunch() {
    quit();
    launch(idiom_, arguments_);
}

void AppFixture::quit() {
    if (!launched_) return;
    application().terminate();
    launched_ = false;
    processEvents();
}

void AppFixture::processEvents() {
    QApplication::processEvents();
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

void AppFixture::tap(UIButton& button) {
    QTest::mouseClick(QtBackend::widgetFor(button), Qt::LeftButton);
    processEvents();
}

void AppFixture::type(UITextField& field, const std::string& text) {
    auto* edit = static_cast<QLineEdit*>(QtBackend::widgetFor(field));
    focus(edit);
    QTest::keyClicks(edit, QString::fromStdString(text));
    processEvents();
}

void AppFixture::type(UITextView& view, const std::string& text) {
    auto* edit = static_cast<QPlainTextEdit*>(QtBackend::widgetFor(view));
    focus(edit);
    QTest::keyClicks(edit, QString::fromStdString(text));
    processEvents();
}

void AppFixture::typeAtEnd(UITextField& field, const std::string& text) {
    QTest::keyClicks(focusAtEnd(field), QString::fromStdString(text));
    processEvents();
}

void AppFixture::pasteAtEnd(UITextField& field, const std::string& text) {
    QLineEdit* edit = focusAtEnd(field);
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    processEvents();
}

void AppFixture::clear(UITextField& field) {
    auto* edit = static_cast<QLineEdit*>(QtBackend::widgetFor(field));
    focus(edit);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    processEvents();
}

void AppFixture::pressReturn(UIView& input) {
    QTest::keyClick(QtBackend::widgetFor(input), Qt::Key_Return);
    processEvents();
}

void AppFixture::select(UISegmentedControl& control, int index) {
    QTest::mouseClick(peerOf<QtSegmentedControlPeer>(control).segmentButton(index), Qt::LeftButton);
    processEvents();
}

void AppFixture::tapBack() {
    QTest::mouseClick(peerOf<QtNavigationBarPeer>(*navigation().navigationBar()).backButton(), Qt::LeftButton);
    processEvents();
}

void AppFixture::tapRightBarButton() {
    QTest::mouseClick(peerOf<QtNavigationBarPeer>(*navigation().navigationBar()).rightButton(), Qt::LeftButton);
    processEvents();
}

std::string AppFixture::title() {
    return peerOf<QtNavigationBarPeer>(*navigation().navigationBar()).titleLabel()->text().toStdString();
}

std::string AppFixture::backButtonTitle() {
    UINavigationBar& bar = *navigation().navigationBar();
    return bar.backItem() ? bar.backButtonTitle() : std::string();
}

UIActionSheet* AppFixture::visibleSheet() {
    auto sheets = UIActionSheet::visibleSheets();
    return sheets.empty() ? nullptr : sheets.back().get();
}

std::vector<std::string> AppFixture::sheetButtonTitles() {
    std::vector<std::string> titles;
    auto& peer = peerOf<QtActionSheetPeer>(*visibleSheet());
    for (int i = 0; peer.button(i); ++i) titles.push_back(peer.button(i)->text().toStdString());
    return titles;
}

void AppFixture::chooseSheetButton(int index) {
    UIActionSheet* sheet = visibleSheet();
    if (!sheet) throw std::logic_error("no sheet is showing");
    QTest::mouseClick(peerOf<QtActionSheetPeer>(*sheet).button(index), Qt::LeftButton);
    processEvents();
}

std::string AppFixture::runningAnimation(UIView& view) {
    auto animations = QtBackend::widgetFor(view)->findChildren<QPropertyAnimation*>(Qt::FindDirectChildrenOnly);
    for (auto it = animations.rbegin(); it != animations.rend(); ++it)
        if ((*it)->state() == QAbstractAnimation::Running) return (*it)->objectName().toStdString();
    return {};
}
