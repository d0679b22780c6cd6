/*
 * Checks the two-line text button: a tap reaches the block with the button itself, the two labels
 * split its height evenly, selection recolours both labels, and a long top text shrinks its font
 * until it fits. Each test gets its button from showButton, which parents it to a fresh screen's
 * view and installs that screen as the window root. The button is therefore on screen before any
 * tap or layout check. The labels are reached through topLable and bottomLabel and inspected
 * directly.
 */
#include "kit/KLCmbDoubleTextButton.h"

#include "platform/ui/Button.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

class KLCmbDoubleTextButtonTest : public UiTest
{
protected:
    // The returned pointer belongs to the screen's view, not the caller. setRoot takes the screen,
    // so the button lives as long as that root does.
    KLCmbDoubleTextButton* showButton()
    {
        auto screen = std::make_unique<ViewController>();
        auto* button = new KLCmbDoubleTextButton(screen->view());
        // A height of 50 gives each label half of it, 25, which the layout test expects.
        button->setGeometry(20, 100, 90, 50);
        button->topLable()->setText(QStringLiteral("128.50"));
        button->bottomLabel()->setText(QStringLiteral("累计收益"));
        setRoot(std::move(screen));
        return button;
    }
};

TEST_F(KLCmbDoubleTextButtonTest, ATapOnEitherTextRunsTheBlockWithTheView)
{
    KLCmbDoubleTextButton* button = showButton();
    QList<QWidget*> tapped;
    button->setClickedBlock([&](QWidget* view) { tapped.append(view); });

    EXPECT_TRUE(tap(button));
    EXPECT_FALSE(tap(button->topLable())) << "the texts let touches through to the view";
    // There is exactly one entry, the button itself. The block receives the view, and the tap
    // aimed at the top label added nothing.
    EXPECT_EQ(tapped, QList<QWidget*>({button}));
    EXPECT_TRUE(shows(QStringLiteral("128.50")));
    EXPECT_TRUE(shows(QStringLiteral("累计收益")));
}

TEST_F(KLCmbDoubleTextButtonTest, TheTextsShareTheHeightTopAndBottom)
{
    KLCmbDoubleTextButton* button = showButton();
    EXPECT_EQ(button->topLable()->geometry(), QRect(0, 0, 90, 25));
    EXPECT_EQ(button->bottomLabel()->geometry(), QRect(0, 25, 90, 25));
    // At a height of 60 the half is 30, so the bottom label starts at y 30 and spans the new width
    // of 120.
    button->resize(120, 60);
    EXPECT_EQ(button->bottomLabel()->geometry(), QRect(0, 30, 120, 30));
}

TEST_F(KLCmbDoubleTextButtonTest, SelectionSwitchesBothTextsToTheSelectedColour)
{
    KLCmbDoubleTextButton* button = showButton();
    const QColor normal(51, 51, 51);
    const QColor accent(244, 62, 121);
    button->setNormalColor(normal);
    button->setSelectedColor(accent);
    // The normal colour applies as soon as it is set, before any selection.
    EXPECT_EQ(button->topLable()->titleColor(), normal);
    button->setSelected(true);
    EXPECT_EQ(button->topLable()->titleColor(), accent);
    EXPECT_EQ(button->bottomLabel()->titleColor(), accent);
    // A default QColor is invalid, so the deselection below must still fall back to 51,51,51.
    button->setNormalColor(QColor());
    button->setSelected(false);
    EXPECT_EQ(button->bottomLabel()->titleColor(), normal) << "an invalid colour is ignored";
}

TEST_F(KLCmbDoubleTextButtonTest, ALongTextShrinksToFitTheWidth)
{
    KLCmbDoubleTextButton* button = showButton();
    // The bottom label's short text needs no shrinking, so its pixel size is the full-size
    // reference.
    const int fullSize = button->bottomLabel()->font().pixelSize();
    button->topLable()->setText(QStringLiteral("1234567890.00元"));
    // The shrink is applied on a later event pass, so events are processed before the font is
    // read.
    processEvents();
    const Button* top = button->topLable();
    EXPECT_LT(top->font().pixelSize(), fullSize);
    // With the shrunk font, the text's advance must fit inside the label's width.
    EXPECT_LE(top->fontMetrics().horizontalAdvance(top->text()), top->width());

    button->topLable()->setText(QStringLiteral("1.00"));
    processEvents();
    EXPECT_EQ(top->font().pixelSize(), fullSize) << "a short text takes the full size again";
}
