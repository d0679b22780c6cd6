#include "catalogue/KLCustomSearchBar.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>

namespace {
void sendFocus(QWidget* widget, QEvent::Type type)
{
    QFocusEvent event(type, Qt::MouseFocusReason);
    QApplication::sendEvent(widget, &event);
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage drawnBy(QWidget* view)
{
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
} // namespace

class KLCustomSearchBarTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        bar = new KLCustomSearchBar(&window());
        bar->setGeometry(20, 100, 300, 40);
        bar->show();
        processEvents();
        // The window hands its first field the focus; the user has not touched it yet.
        bar->clearFocus();
        sendFocus(bar, QEvent::FocusOut);
    }

    KLCustomSearchBar* bar = nullptr;
};

// Each picture sits in the middle of a view 20 points wider and higher than itself, the lens at the
// left end, the microphone at the right end.
TEST_F(KLCustomSearchBarTest, TheLensAndTheMicrophoneSitPaddedAtEitherEnd)
{
    for (ImageView* side : {bar->leftImageView(), bar->rightImageView()}) {
        const QSize image = side->image().deviceIndependentSize().toSize();
        ASSERT_FALSE(image.isEmpty());
        EXPECT_EQ(side->size(), image + QSize(20, 20));
        EXPECT_EQ(side->y(), (bar->height() - side->height()) / 2);
        EXPECT_TRUE(side->isVisible());
    }
    EXPECT_EQ(bar->leftImageView()->x(), 0);
    EXPECT_EQ(bar->rightImageView()->geometry().right(), bar->width() - 1);
    EXPECT_EQ(bar->textMargins().left(), bar->leftImageView()->width());
    EXPECT_EQ(bar->textMargins().right(), bar->rightImageView()->width());
}

// The pictures keep their own size: a view 20 points larger only leaves 10 points of room around them.
TEST_F(KLCustomSearchBarTest, EachPictureIsDrawnAtItsOwnSizeInTheMiddleOfItsView)
{
    for (ImageView* side : {bar->leftImageView(), bar->rightImageView()}) {
        SCOPED_TRACE(side->objectName().toStdString());
        const QRect ownInk = inkBounds(side->image().toImage());
        ASSERT_FALSE(ownInk.isEmpty());
        EXPECT_EQ(inkBounds(drawnBy(side)), ownInk.translated(10, 10));
    }
}

TEST_F(KLCustomSearchBarTest, TheMicrophoneRunsHornClickedAndTheClearButtonTakesItsPlaceWhileEditing)
{
    ASSERT_TRUE(tap(bar->rightImageView())) << "nothing set, nothing happens";
    int horns = 0;
    bar->setHornClicked([&horns] { ++horns; });
    ASSERT_TRUE(tap(bar->rightImageView()));
    EXPECT_EQ(horns, 1);
    EXPECT_FALSE(bar->isClearButtonEnabled());

    sendFocus(bar, QEvent::FocusIn);
    EXPECT_TRUE(bar->isClearButtonEnabled());
    EXPECT_FALSE(bar->rightImageView()->isVisible());
    EXPECT_TRUE(bar->leftImageView()->isVisible()) << "the lens stays";
    EXPECT_EQ(bar->textMargins().right(), 0);

    sendFocus(bar, QEvent::FocusOut);
    EXPECT_FALSE(bar->isClearButtonEnabled());
    EXPECT_TRUE(bar->rightImageView()->isVisible());
}
