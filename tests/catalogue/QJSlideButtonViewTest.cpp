/*
 * Exercises the sliding name bar: its scroll rule as a pure function, how names are measured for a
 * screen, and how taps and selection from code move the highlight, the scroll offset and the
 * underline. Every view test builds its bar through showBar, which roots a fresh controller and
 * records each index the bar reports in chosen_, so tests compare chosen_ with the taps that
 * should have reported. The scroll and the underline move by animation, so tests call settle
 * before checking the offset or the underline frame. lineFrameOf gives the expected underline
 * rectangle and highlighted counts the accent-coloured titles.
 */
#include "catalogue/QJSlideButtonView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QFontMetricsF>

namespace {
// Title colour of the selected name; highlighted counts buttons with exactly this colour.
const QColor kAccent(244, 62, 121);
// Twelve names, enough that the content is wider than a 375-wide screen, as the tap test asserts
// before relying on scrolling.
const QStringList kNames{"精选", "女装", "男装", "美妆", "母婴",     "美食",
                         "数码", "居家", "鞋包", "配饰", "运动户外", "家电"};

// Expected underline for a name: it starts at the name's measured x and is as wide as the name, 3
// high at y 32, so its bottom meets the 35-high bar.
QRect lineFrameOf(const QJSlideButtonView& bar, int index)
{
    return QRectF(bar.titleContentOrigin_X_Arr().at(index), 32, bar.titleContentSize_Width_Arr().at(index), 3)
        .toRect();
}

// Every selection test expects exactly 1, which shows the previously selected title lost the
// accent colour.
int highlighted(const QJSlideButtonView& bar)
{
    int count = 0;
    for (int i = 0; i < bar.titleArr().size(); ++i)
        count += bar.button(i)->titleColor() == kAccent ? 1 : 0;
    return count;
}
} // namespace

class QJSlideButtonViewTest : public UiTest
{
protected:
    // The bar gets the screen as its parent and is not owned by the test; the block appends each
    // reported index to chosen_.
    QJSlideButtonView* showBar(const QStringList& names = kNames)
    {
        ViewController* screen = setRoot(std::make_unique<ViewController>());
        auto* bar = new QJSlideButtonView(screen, names);
        bar->setSbBlock([this](int index) { chosen_.append(index); });
        return bar;
    }

    // Lets the scroll and the underline come to rest.
    void settle() { advance(ScrollView::kDefaultSettleMs + 50); }

    // Indices reported through the bar's block, in the order they were reported.
    QList<int> chosen_;
};

TEST_F(QJSlideButtonViewTest, TheScrollRuleKeepsTheChosenNameInViewAndTheOffsetInTheContent)
{
    // Expected offsets follow x minus 150, capped at 800 − 375 = 425 and floored at 0: x 400 gives
    // 250, x 600 gives 425, and x 100 moving left gives 0.
    const QJSlideButtonView::Measures wide{150, 800, 375, 18};
    const QJSlideButtonView::Measures narrow{0, 300, 375, 18};
    struct Case
    {
        const char* name;
        // chosen is the tapped index and selected the current one; chosen above selected is a move
        // to the right.
        int chosen;
        int selected;
        qreal x;
        QJSlideButtonView::Measures measures;
        // nullopt means the current offset is kept.
        std::optional<qreal> offset;
    };
    // Moving right with x 100, left of the 150 anchor, and moving left with x 700, whose 550 would
    // pass 425, both keep the offset; "past the end" reaches 430 and is capped at 425; content 300
    // is narrower than the 375 view, so the offset is 0.
    const QList<Case> cases{
        {"the selected name", 3, 3, 400, wide, std::nullopt},
        {"right, left of the anchor", 2, 1, 100, wide, std::nullopt},
        {"right, near the end", 9, 1, 600, wide, 425},
        {"right, room behind it", 5, 1, 400, wide, 250},
        {"left, left of the anchor", 1, 5, 100, wide, 0},
        {"left, near the end", 8, 9, 700, wide, std::nullopt},
        {"left, room behind it", 4, 9, 400, wide, 250},
        {"left, past the end", 8, 9, 580, {150, 800, 375, 10}, 425},
        {"all names fit", 3, 1, 200, narrow, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QJSlideButtonView::scrollOffsetFor(c.chosen, c.selected, c.x, c.measures), c.offset);
    }
}

TEST_F(QJSlideButtonViewTest, NamesAreMeasuredForTheScreen)
{
    // On a 414-wide screen the bar takes the full width, the gap is 20 and titles are 15 pixels,
    // while widths are measured with a 16-pixel system font.
    window().setScreenSize(QSize(414, 736));
    const QString longName = QStringLiteral("超长的分类名称超长的分类名称超长的分类名称");
    QJSlideButtonView* bar = showBar({QStringLiteral("精选"), longName, QStringLiteral("运动户外")});

    EXPECT_EQ(bar->geometry(), QRect(0, 0, 414, 35));
    EXPECT_EQ(QJSlideButtonView::gapFor(414), 20);
    EXPECT_EQ(bar->button(0)->font().pixelSize(), 15);
    const QFontMetricsF measured(Font::systemFontOfSize(16));
    // The first name starts 10 in from the left edge.
    EXPECT_EQ(bar->titleContentOrigin_X_Arr().first(), 10);
    EXPECT_DOUBLE_EQ(bar->titleContentSize_Width_Arr().at(0),
                     measured.horizontalAdvance(QStringLiteral("精选")));
    // The long name is capped at eleven gaps: 11 × 20 = 220.
    EXPECT_EQ(bar->titleContentSize_Width_Arr().at(1), 220) << "at most eleven gaps";
    // Content width is the 10 start plus each width and one 20 gap per name, truncated to an
    // integer.
    qreal right = 10;
    for (qreal width : bar->titleContentSize_Width_Arr())
        right += width + 20;
    EXPECT_EQ(bar->contentSize_width(), qint64(right));
    EXPECT_EQ(bar->contentSize(), QSize(int(right), 35));
    // Buttons are 31 high, leaving room for the 3-high underline at y 32.
    EXPECT_EQ(bar->button(0)->height(), 31);
    EXPECT_EQ(bar->lineView()->geometry(), lineFrameOf(*bar, 0));
    // Name 0 starts selected: its title has the accent colour and the others are black.
    EXPECT_EQ(bar->button(0)->titleColor(), kAccent);
    EXPECT_EQ(bar->button(1)->titleColor(), QColor(Qt::black));
    // The long name spans the middle of the screen: it is the anchor.
    EXPECT_EQ(bar->centerWordLocation_X(), qint64(bar->titleContentOrigin_X_Arr().at(1)));
}

TEST_F(QJSlideButtonViewTest, ATapSelectsTheNameScrollsItIntoViewAndReportsIt)
{
    QJSlideButtonView* bar = showBar();
    // Guards that the content overflows the 375 screen, otherwise the end offset below would be
    // meaningless.
    ASSERT_GT(bar->contentSize_width(), 375);

    // The tap selects and reports at once, before the scroll settles.
    bar->button(11)->click();
    EXPECT_EQ(bar->BeforeButtonTag(), 11);
    EXPECT_TRUE(bar->isSelected(11));
    EXPECT_EQ(highlighted(*bar), 1);
    EXPECT_EQ(chosen_, QList<int>{11});
    settle();
    // Once settled, the offset is the largest possible: content width minus 375.
    EXPECT_EQ(bar->contentOffset(), QPoint(int(bar->contentSize_width()) - 375, 0)) << "the very end";
    EXPECT_EQ(bar->lineView()->geometry(), lineFrameOf(*bar, 11));
    // The choice is also written to the log with the chosen name.
    EXPECT_TRUE(logContains(QStringLiteral("当前分类--->>家电")));

    // Tapping the already selected name reports nothing.
    bar->button(11)->click();
    EXPECT_EQ(chosen_, QList<int>{11}) << "choosing the chosen name again does nothing";

    // Names from the start, middle and back each end up fully inside the visible rectangle after
    // settling.
    for (int index : {0, 7, 3}) {
        bar->button(index)->click();
        settle();
        const QRect shown(bar->contentOffset(), bar->size());
        EXPECT_TRUE(shown.contains(bar->button(index)->geometry())) << index;
    }
    // Every tap that changed the selection reported once, in order.
    EXPECT_EQ(chosen_, (QList<int>{11, 0, 7, 3}));
}

TEST_F(QJSlideButtonViewTest, ASecondTapDuringTheSlideLeavesOneNameSelected)
{
    QJSlideButtonView* bar = showBar();

    // Taps come 50 ms apart, before the slide settles; each new tap takes over the selection and
    // still reports.
    bar->button(2)->click();
    advance(50);
    bar->button(4)->click();
    EXPECT_EQ(bar->BeforeButtonTag(), 4);
    EXPECT_EQ(highlighted(*bar), 1);
    EXPECT_TRUE(bar->isSelected(4));

    advance(50);
    bar->button(2)->click();
    EXPECT_EQ(highlighted(*bar), 1);
    EXPECT_TRUE(bar->isSelected(2));
    EXPECT_EQ(chosen_, (QList<int>{2, 4, 2}));
    settle();
    EXPECT_EQ(bar->lineView()->geometry(), lineFrameOf(*bar, 2));
    // An interrupted slide never leaves a negative offset.
    EXPECT_GE(bar->contentOffset().x(), 0);
}

TEST_F(QJSlideButtonViewTest, SelectingInCodeDoesNotReport)
{
    QJSlideButtonView* bar = showBar();

    // Selecting from code moves the highlight and the underline but does not call the block.
    bar->setSBScrollViewContentOffset(6);
    settle();
    EXPECT_TRUE(bar->isSelected(6));
    EXPECT_EQ(highlighted(*bar), 1);
    EXPECT_EQ(bar->lineView()->geometry(), lineFrameOf(*bar, 6));
    EXPECT_TRUE(chosen_.isEmpty());
}
