/*
 * Puts texts with markup and ampersands into labels, buttons, segments, bar titles and action
 * sheets, and checks that the Qt widgets behind them draw the characters as they are. Qt guesses
 * rich text in labels and reads "&" in button texts as a shortcut mark, so plain format and
 * doubled ampersands are needed. One screen is pushed once, and each text then goes through all
 * its controls in turn.
 */
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtNavigationBarPeer.h"
#include "platform/qt/QtSegmentedControlPeer.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "tests/support/AppFixture.h"

namespace {
class ToolkitTexts : public AppFixture {};

// A button's title is drawn as written when Qt finds no shortcut mark in it and its "&&" stand
// for the title's "&".
void expectDrawnAsWritten(const QAbstractButton* button, const std::string& title) {
    // A single "&" before a letter would give the button a shortcut and vanish from the drawn
    // title.
    EXPECT_TRUE(QKeySequence::mnemonic(button->text()).isEmpty()) << button->text().toStdString();
    // Turns each pair back into one ampersand, from left to right. For the title "A & B" the
    // widget has to hold "A && B"; for "a&&b" it has to hold four ampersands in a row.
    EXPECT_EQ(QString(button->text()).replace("&&", "&").toStdString(), title);
}
}  // namespace

TEST_F(ToolkitTexts, EveryControlDrawsATextAsWritten) {
    launch();
    auto screen = std::make_shared<UIViewController>();
    auto label = std::make_shared<UILabel>(CGRectMake(10, 10, 300, 20));
    auto button = std::make_shared<UIButton>(CGRectMake(10, 40, 300, 30));
    auto control = std::make_shared<UISegmentedControl>(CGRectMake(10, 80, 300, 30));
    for (const auto& view : std::vector<std::shared_ptr<UIView>>{label, button, control}) screen->view()->addSubview(view);
    navigation().pushViewController(screen, true);
    processEvents();

    for (const std::string text : {"<b>b</b> & <i>x</i>", "<img src=\"/a.png\">", "a&&b &amp; &", "A & B"}) {
        SCOPED_TRACE(text);
        label->setText(text);
        button->setTitle(text);
        control->setSegmentTitles({text, "x"});
        screen->navigationItem()->setTitle(text);
        // A bar button's title is short, so that the bar title has its room.
        auto item = std::make_shared<UIBarButtonItem>();
        // The title begins with an ampersand as well, so the bar button is tested for the same
        // escaping; for "A & B", five characters long, it is "& 5".
        item->setTitle("& " + std::to_string(text.size()));
        screen->navigationItem()->setRightBarButtonItem(item);
        // The sheet's title and both of its buttons carry the text, which is why the list of
        // button titles checked below holds it twice.
        auto sheet = std::make_shared<UIActionSheet>(text, nullptr, text, std::nullopt, std::vector<std::string>{text});
        sheet->showInView(screen->view().get());
        processEvents();

        // The static casts here rely on which widget or peer class stands behind each control;
        // they check nothing at run time, so they must change together with the backend.
        auto* drawnLabel = static_cast<QLabel*>(QtBackend::widgetFor(*label));
        EXPECT_EQ(drawnLabel->text().toStdString(), text);
        EXPECT_EQ(drawnLabel->textFormat(), Qt::PlainText);
        expectDrawnAsWritten(static_cast<QPushButton*>(QtBackend::widgetFor(*button)), text);
        expectDrawnAsWritten(static_cast<QtSegmentedControlPeer*>(control->peer())->segmentButton(0), text);
        auto* bar = static_cast<QtNavigationBarPeer*>(navigation().navigationBar()->peer());
        expectDrawnAsWritten(bar->rightButton(), item->title());
        EXPECT_EQ(drawnTitle().text, text);
        EXPECT_TRUE(drawnTitle().plainText);
        EXPECT_EQ(drawnSheetTitle().text, text);
        EXPECT_TRUE(drawnSheetTitle().plainText);
        EXPECT_EQ(sheetButtonTitles(), (std::vector<std::string>{text, text}));
        // Closes the sheet so that the next text starts with no sheet shown.
        chooseSheetButton(1);
    }
}
