/*
 * Turns a window into JSON, builds plain Qt widgets from that JSON, and finds the built widget
 * that matches one of the window's. describe() goes down the tree with describeWidget() and
 * build() with makeWidget(); the two must agree on the keys, since a missing key reads as an empty
 * or zero value. describedChildren() decides which children count, both when describing and in
 * counterpart(), so the same child positions lead to matching widgets in both trees.
 */
#include "bench/WidgetTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <limits>
#include <vector>

namespace {
// inherits() accepts subclasses too, so a class derived from QLineEdit is described as a
// QLineEdit. What fits none of the five becomes a plain QWidget.
QString kindOf(const QWidget& widget) {
    for (const char* kind : {"QPlainTextEdit", "QLineEdit", "QToolButton", "QPushButton", "QLabel"})
        if (widget.inherits(kind)) return kind;
    return "QWidget";
}

// The children a description holds, in their stacking order: those of a plain widget that are not
// windows of their own.
std::vector<QWidget*> describedChildren(const QWidget& widget) {
    std::vector<QWidget*> children;
    // A text edit or a button stops here: Qt makes its inner parts again when the widget is built,
    // and describing them would double them.
    if (kindOf(widget) != "QWidget") return children;
    for (QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) children.push_back(child);
    return children;
}

QJsonObject describeWidget(const QWidget& widget) {
    const QString kind = kindOf(widget);
    // The place is relative to the parent, so it can be set again as it is under the built parent.
    const QRect place = widget.geometry();
    // isHidden() tells of the widget itself: a child that is out of sight only because its parent
    // is hidden is not marked.
    QJsonObject node{{"kind", kind},
                     {"place", QJsonArray{place.x(), place.y(), place.width(), place.height()}},
                     {"hidden", widget.isHidden()},
                     {"enabled", widget.isEnabled()},
                     {"autoFill", widget.autoFillBackground()},
                     {"styleSheet", widget.styleSheet()}};
    // A font or palette goes in only when it was set on the widget itself; without the key, the
    // built widget inherits from its parent as the described one does.
    if (widget.testAttribute(Qt::WA_SetFont)) node["font"] = widget.font().toString();
    // HexArgb writes #AARRGGBB, which QColor reads back with the alpha kept.
    if (widget.testAttribute(Qt::WA_SetPalette)) node["background"] = widget.palette().color(QPalette::Window).name(QColor::HexArgb);
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        node["text"] = label->text();
        node["format"] = static_cast<int>(label->textFormat());
        node["alignment"] = static_cast<int>(label->alignment());
        node["wordWrap"] = label->wordWrap();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        node["text"] = button->text();
        node["checkable"] = button->isCheckable();
        node["checked"] = button->isChecked();
        node["icon"] = !button->icon().isNull();
    } else if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
        node["text"] = line->text();
        node["placeholder"] = line->placeholderText();
        node["alignment"] = static_cast<int>(line->alignment());
        node["readOnly"] = line->isReadOnly();
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget)) {
        node["text"] = plain->toPlainText();
        node["readOnly"] = plain->isReadOnly();
    }
    if (kind == "QWidget") {
        QJsonArray children;
        for (const QWidget* child : describedChildren(widget)) children.append(describeWidget(*child));
        node["children"] = children;
    }
    return node;
}

// Makes the widget for one node and, through the recursion, those below it. The parent owns each
// child; the root has none, so the caller must take it over.
QWidget* makeWidget(const QJsonObject& node, QWidget* parent) {
    const QString kind = node["kind"].toString();
    const QString text = node["text"].toString();
    QWidget* widget = nullptr;
    if (kind == "QLabel") {
        auto* label = new QLabel(parent);
        label->setTextFormat(static_cast<Qt::TextFormat>(node["format"].toInt()));
        label->setAlignment(static_cast<Qt::Alignment>(node["alignment"].toInt()));
        label->setWordWrap(node["wordWrap"].toBool());
        label->setText(text);
        widget = label;
    } else if (kind == "QPushButton" || kind == "QToolButton") {
        QAbstractButton* button = kind == "QPushButton" ? static_cast<QAbstractButton*>(new QPushButton(parent))
                                                        : new QToolButton(parent);
        button->setText(text);
        // Checkable has to come first, as setChecked() does nothing on a button that is not
        // checkable.
        button->setCheckable(node["checkable"].toBool());
        button->setChecked(node["checked"].toBool());
        // The one icon the program shows, from the style as the program takes it.
        if (node["icon"].toBool()) button->setIcon(button->style()->standardIcon(QStyle::SP_ArrowUp));
        widget = button;
    } else if (kind == "QLineEdit") {
        auto* line = new QLineEdit(parent);
        // QLineEdit cuts texts at 32767 characters by default, so the limit is raised before the
        // text is set.
        line->setMaxLength(std::numeric_limits<int>::max());
        line->setPlaceholderText(node["placeholder"].toString());
        line->setAlignment(static_cast<Qt::Alignment>(node["alignment"].toInt()));
        line->setReadOnly(node["readOnly"].toBool());
        line->setText(text);
        // setText() leaves the cursor at the end, which would scroll a long text away from its
        // beginning.
        line->setCursorPosition(0);
        widget = line;
    } else if (kind == "QPlainTextEdit") {
        auto* plain = new QPlainTextEdit(parent);
        plain->setReadOnly(node["readOnly"].toBool());
        plain->setPlainText(text);
        widget = plain;
    } else {
        widget = new QWidget(parent);
    }
    const QJsonArray place = node["place"].toArray();
    widget->setGeometry(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt());
    if (node.contains("font")) {
        QFont font;
        font.fromString(node["font"].toString());
        widget->setFont(font);
    }
    if (node.contains("background")) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, QColor(node["background"].toString()));
        widget->setPalette(palette);
    }
    widget->setAutoFillBackground(node["autoFill"].toBool());
    if (!node["styleSheet"].toString().isEmpty()) widget->setStyleSheet(node["styleSheet"].toString());
    widget->setEnabled(node["enabled"].toBool());
    // A later sibling is stacked above an earlier one, so making the children in the array's order
    // restores the stacking.
    for (const auto& child : node["children"].toArray()) makeWidget(child.toObject(), widget);
    // Only hiding needs a call; the other children appear when the window is shown.
    if (node["hidden"].toBool()) widget->hide();
    return widget;
}
}  // namespace

// The window's font is written even when the window merely inherited it, so the built widgets do
// not depend on the application font of the process that builds them.
QByteArray WidgetTree::describe(const QWidget& window) {
    QJsonObject root = describeWidget(window);
    // The window's own font stands for the application's.
    root["font"] = window.font().toString();
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::unique_ptr<QWidget> WidgetTree::build(const QByteArray& description) {
    const QJsonDocument document = QJsonDocument::fromJson(description);
    // Text that does not parse and a top-level array both end here; an empty object still gives a
    // bare QWidget.
    if (!document.isObject()) return nullptr;
    std::unique_ptr<QWidget> window(makeWidget(document.object(), nullptr));
    // The children have fixed places and no layout, so the window is held at the size they were
    // described for.
    window->setFixedSize(window->size());
    return window;
}

// For the second child of the window's first child, places becomes {1, 0}; read from the back, 0
// and then 1 lead down from built. The window itself gives no places and so leads to built.
QWidget* WidgetTree::counterpart(const QWidget& window, const QWidget& widget, QWidget& built) {
    // The widget's place among its described siblings at each level, from the window down.
    std::vector<std::size_t> places;
    for (const QWidget* child = &widget; child != &window; child = child->parentWidget()) {
        // The top was reached without meeting window, so the widget is not inside it.
        if (!child->parentWidget()) return nullptr;
        const std::vector<QWidget*> siblings = describedChildren(*child->parentWidget());
        const auto found = std::find(siblings.begin(), siblings.end(), child);
        // Parts of a composite widget and windows of their own are not described, so they have no
        // counterpart.
        if (found == siblings.end()) return nullptr;
        places.push_back(static_cast<std::size_t>(found - siblings.begin()));
    }
    QWidget* node = &built;
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        const std::vector<QWidget*> children = describedChildren(*node);
        // The window may have gained children since it was described.
        if (*place >= children.size()) return nullptr;
        node = children[*place];
    }
    return kindOf(*node) == kindOf(widget) ? node : nullptr;
}
