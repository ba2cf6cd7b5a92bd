/*
 * Connects the toolkit to Qt: it owns the QApplication, unless one already exists, and forwards
 * its activation changes to UIApplication. makePeer picks the drawing class for a view from its
 * dynamic type. Resource files become a tree of LayoutNodes, and what cannot be read is reported
 * as a LayoutError. Running, quitting and delayed work go to Qt's event loop.
 */
#include "platform/qt/QtBackend.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QXmlStreamReader>

#include "platform/qt/DesktopURLOpener.h"
#include "platform/qt/QtActionSheetPeer.h"
#include "platform/qt/QtButtonPeer.h"
#include "platform/qt/QtLabelPeer.h"
#include "platform/qt/QtNavigationBarPeer.h"
#include "platform/qt/QtSegmentedControlPeer.h"
#include "platform/qt/QtTextFieldPeer.h"
#include "platform/qt/QtTextViewPeer.h"
#include "platform/qt/QtWindowPeer.h"
#include "platform/uikit/UIActionSheet.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UISegmentedControl.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIWindow.h"

namespace {
constexpr int fontPixelSize = 13;

// The reader must stand on a start element. readNextStartElement returns false at that element's
// end, so each call consumes exactly its own element and the parent's loop goes on with the next
// sibling. Text between elements is passed over.
LayoutNode readElement(QXmlStreamReader& xml) {
    LayoutNode node;
    node.element = xml.name().toString().toStdString();
    for (const auto& attribute : xml.attributes())
        node.attributes[attribute.name().toString().toStdString()] = attribute.value().toString().toStdString();
    while (xml.readNextStartElement()) node.children.push_back(readElement(xml));
    return node;
}
}  // namespace

QtBackend::QtBackend(int& argc, char** argv) {
    // With an application already there, application_ stays empty and this backend does not delete
    // it.
    if (!QApplication::instance()) application_ = std::make_unique<QApplication>(argc, argv);
    QFont font = QApplication::font();
    // A size in pixels does not change with the screen's dots per inch, as one in points would.
    font.setPixelSize(fontPixelSize);
    QApplication::setFont(font);
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) UIApplication::sharedApplication().didBecomeActive();
        if (state == Qt::ApplicationInactive) UIApplication::sharedApplication().willResignActive();
    });
}

// Defined here because unique_ptr needs the complete QApplication to delete it, and the header
// only declares the class.
QtBackend::~QtBackend() = default;

// The first match wins, so a class derived from another one in the list must be tested ahead of
// it. A view that matches none gets a plain widget.
std::unique_ptr<ViewPeer> QtBackend::makePeer(UIView& view) {
    if (auto* window = dynamic_cast<UIWindow*>(&view)) return std::make_unique<QtWindowPeer>(*window);
    if (auto* sheet = dynamic_cast<UIActionSheet*>(&view)) return std::make_unique<QtActionSheetPeer>(*sheet);
    if (auto* bar = dynamic_cast<UINavigationBar*>(&view)) return std::make_unique<QtNavigationBarPeer>(*bar);
    if (auto* label = dynamic_cast<UILabel*>(&view)) return std::make_unique<QtLabelPeer>(*label);
    if (auto* button = dynamic_cast<UIButton*>(&view)) return std::make_unique<QtButtonPeer>(*button);
    if (auto* field = dynamic_cast<UITextField*>(&view)) return std::make_unique<QtTextFieldPeer>(*field);
    if (auto* text = dynamic_cast<UITextView*>(&view)) return std::make_unique<QtTextViewPeer>(*text);
    if (auto* control = dynamic_cast<UISegmentedControl*>(&view))
        return std::make_unique<QtSegmentedControlPeer>(*control);
    return std::make_unique<QtViewPeer>(view, new QWidget);
}

LayoutNode QtBackend::readResourceFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) throw LayoutError("resource file '" + path + "' cannot be read");
    QXmlStreamReader xml(&file);
    // Also false for an empty file, which has no root element.
    if (!xml.readNextStartElement())
        throw LayoutError("resource file '" + path + "': " + xml.errorString().toStdString());
    LayoutNode root = readElement(xml);
    // A syntax error only makes the loops in readElement stop early, so without this check a
    // cut-off tree would pass for the whole file.
    if (xml.hasError())
        throw LayoutError("resource file '" + path + "': line " + std::to_string(xml.lineNumber()) + ": " +
                          xml.errorString().toStdString());
    return root;
}

int QtBackend::run() { return QApplication::exec(); }

void QtBackend::quit() { QApplication::quit(); }

void QtBackend::performAfterDelay(double seconds, std::function<void()> work) {
    // 0.25 seconds become 250 milliseconds. With qApp as context, the work is dropped if the
    // application is gone before the time is up.
    QTimer::singleShot(qRound(seconds * 1000), qApp, std::move(work));
}

std::shared_ptr<URLOpener> QtBackend::desktopURLOpener() { return std::make_shared<DesktopURLOpener>(); }

QWidget* QtBackend::widgetFor(UIView& view) {
    // The cast relies on the view's peer being a QtViewPeer, so the view must have got it from
    // this kind of backend.
    auto* peer = static_cast<QtViewPeer*>(view.peer());
    return peer ? peer->widget() : nullptr;
}
