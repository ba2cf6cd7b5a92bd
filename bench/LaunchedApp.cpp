/*
 * Runs the application inside the benchmark's process and finds the Qt widgets behind its views.
 * The constructor launches it and the destructor terminates it, each then processing the pending
 * events. Lookups start from the shared application's key window or delegate, so they need it
 * launched.
 */
#include "bench/LaunchedApp.h"

#include <QApplication>
#include <QPushButton>

#include "platform/ads/ADBannerView.h"
#include "platform/qt/QtBackend.h"
#include "platform/uikit/UIApplicationDelegate.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIWindow.h"

LaunchedApp::LaunchedApp(UIUserInterfaceIdiom idiom) : idiom_(idiom) {
    ADBannerView::setLocalAdSourceEnabled(false);
    UIApplication::sharedApplication().launch(idiom);
    processEvents();
}

LaunchedApp::~LaunchedApp() {
    UIApplication::sharedApplication().terminate();
    processEvents();
}

QWidget* LaunchedApp::widget(UIView& view) { return QtBackend::widgetFor(view); }

QWidget* LaunchedApp::button(const std::string& title) {
    QWidget* window = widget(*UIApplication::sharedApplication().keyWindow());
    // A hidden button may bear the same title, so only a visible one counts.
    for (auto* button : window->findChildren<QPushButton*>())
        if (button->isVisible() && button->text() == QString::fromStdString(title)) return button;
    throw std::logic_error("the window shows no button '" + title + "'");
}

UIView& LaunchedApp::setNote(const std::string& text) {
    // The tablet's note outlet is a text view and the phone's a text field, so the family decides
    // which class is asked for.
    if (idiom_ == UIUserInterfaceIdiom::Pad) {
        auto& view = outlet<UITextView>("mapQueryField");
        view.setText(text);
        return view;
    }
    auto& field = outlet<UITextField>("mapQueryField");
    field.setText(text);
    return field;
}

void LaunchedApp::bringToFront(QWidget* input) {
    QApplication::setActiveWindow(input->window());
    input->setFocus(Qt::MouseFocusReason);
    processEvents();
}

void LaunchedApp::processEvents() {
    QApplication::processEvents();
    // Outside a running event loop processEvents leaves deleteLater's deletions queued, so they
    // are delivered here.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

UIViewController& LaunchedApp::topScreen() {
    // The cast crosses from the delegate interface to the same object's NSObject base, which finds
    // outlets by name; a null ends in the exception below.
    auto* delegate = dynamic_cast<NSObject*>(UIApplication::sharedApplication().delegate());
    auto navigation = delegate ? delegate->outlet<UINavigationController>("navigationController") : nullptr;
    if (!navigation || !navigation->topViewController()) throw std::logic_error("the application shows no screen");
    return *navigation->topViewController();
}
