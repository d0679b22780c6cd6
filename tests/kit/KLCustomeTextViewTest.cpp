/*
 * Checks the text view with a placeholder. The placeholder label exists only after a placeholder
 * is set and shows only while the text is empty. The editor is inset ten points, with the
 * placeholder over its first line. The label keeps the text and colour it had when first built.
 * showTextView puts a 375 by 150 view on a fresh root screen.
 */
#include "kit/KLCustomeTextView.h"

#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

class KLCustomeTextViewTest : public UiTest
{
protected:
    KLCustomeTextView* showTextView()
    {
        auto screen = std::make_unique<ViewController>();
        auto* view = new KLCustomeTextView(screen->view());
        view->setGeometry(0, 80, 375, 150);
        setRoot(std::move(screen));
        return view;
    }
};

TEST_F(KLCustomeTextViewTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty)
{
    KLCustomeTextView* view = showTextView();
    // No label exists until a placeholder is set.
    EXPECT_EQ(view->placeHolderLabel(), nullptr);
    const QString hint = QStringLiteral("请输入您的宝贵意见");
    view->setPlaceholder(hint);
    EXPECT_TRUE(shows(hint));

    view->textView()->setFocus();
    // Real key clicks send the change through the editor's own text-change path.
    QTest::keyClicks(view->textView(), QStringLiteral("abc"));
    EXPECT_FALSE(shows(hint));
    // Clearing the text in code brings the hint back as well.
    view->textView()->clear();
    EXPECT_TRUE(shows(hint));
}

TEST_F(KLCustomeTextViewTest, TheTextSitsTenPointsInAndThePlaceholderOverItsFirstLine)
{
    KLCustomeTextView* view = showTextView();
    view->setPlaceholder(QStringLiteral("请输入"));
    const QRect text = view->textView()->geometry();
    // The inset is 10 on every side: 375 - 20 = 355 wide and 150 - 20 = 130 high.
    EXPECT_EQ(text, QRect(10, 10, 355, 130));
    const QRect hint = view->placeHolderLabel()->geometry();
    EXPECT_EQ(hint.topLeft(), text.topLeft() + QPoint(5, 6));
    EXPECT_EQ(hint.width(), text.width() - 10);
    EXPECT_EQ(view->textView()->font().pixelSize(), 16) << "14 points and 1.5 on a 375-point screen";

    view->resize(300, 100);
    // The width follows a resize: 300 minus the 20 of insets minus 10 is 270.
    EXPECT_EQ(view->placeHolderLabel()->width(), 300 - 20 - 10);
}

// The label is built once, in the colour set by then; later changes only update the properties.
TEST_F(KLCustomeTextViewTest, ThePlaceholderLabelKeepsWhatItWasBuiltWith)
{
    const QColor grey(153, 153, 153);
    KLCustomeTextView* coloured = showTextView();
    coloured->setPlaceholderColor(grey);
    coloured->setPlaceholder(QStringLiteral("第一"));
    EXPECT_EQ(coloured->placeHolderLabel()->palette().color(QPalette::WindowText), grey);
    coloured->setPlaceholder(QStringLiteral("第二"));
    EXPECT_EQ(coloured->placeholder(), QStringLiteral("第二"));
    // The property holds the new text while the label still shows the first one.
    EXPECT_EQ(coloured->placeHolderLabel()->text(), QStringLiteral("第一"));

    KLCustomeTextView* late = showTextView();
    late->setPlaceholder(QStringLiteral("第一"));
    // A colour set after the label is built never reaches its palette.
    late->setPlaceholderColor(grey);
    EXPECT_NE(late->placeHolderLabel()->palette().color(QPalette::WindowText), grey);
}
