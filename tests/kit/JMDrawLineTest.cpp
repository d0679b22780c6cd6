#include "kit/JMDrawLine.h"

#include "kit/Rendering.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
const QColor kRed(255, 0, 0);

struct Drawn
{
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    JMDrawLine* line = nullptr;
    QImage image;
};

Drawn draw(const QRectF& rect, unsigned type, const QColor& color)
{
    Drawn drawn;
    drawn.line = JMDrawLine::createLineInRect(rect, type, color, drawn.parent.get());
    drawn.image = renderAlone(*drawn.line);
    return drawn;
}

// The pixels along the line's middle, as "x" for ink and "." for nothing.
QString inkAlong(const QImage& image, bool horizontal, int count)
{
    QString ink;
    for (int i = 0; i < count; ++i) {
        const QColor pixel =
            horizontal ? image.pixelColor(i, image.height() / 2) : image.pixelColor(image.width() / 2, i);
        ink.append(pixel.alpha() > 128 ? u'x' : u'.');
    }
    return ink;
}
} // namespace

TEST(JMDrawLine, SolidLinesFillTheirRectangle)
{
    for (unsigned type : {JMDrawLine::SolidHorizontal, JMDrawLine::SolidVertical}) {
        SCOPED_TRACE(type);
        const QRectF rect =
            type == JMDrawLine::SolidHorizontal ? QRectF(10, 20, 40, 2) : QRectF(10, 20, 2, 40);
        const Drawn drawn = draw(rect, type, kRed);
        EXPECT_EQ(drawn.line->geometry(), rect.toRect());
        EXPECT_EQ(drawn.line->lineRect(), rect);
        EXPECT_EQ(drawn.line->drawType(), type);
        int uninked = 0;
        for (int y = 0; y < drawn.image.height(); ++y) {
            for (int x = 0; x < drawn.image.width(); ++x)
                uninked += drawn.image.pixelColor(x, y) == kRed ? 0 : 1;
        }
        EXPECT_EQ(uninked, 0);
    }
}

TEST(JMDrawLine, DottedLinesAreOnePointOnTwoOff)
{
    const Drawn across = draw(QRectF(0, 0, 12, 1), JMDrawLine::DottedHorizontal, kRed);
    EXPECT_EQ(inkAlong(across.image, true, 12), QStringLiteral("x..x..x..x.."));
    const Drawn down = draw(QRectF(0, 0, 1, 12), JMDrawLine::DottedVertical, kRed);
    EXPECT_EQ(inkAlong(down.image, false, 12), QStringLiteral("x..x..x..x.."));
}

TEST(JMDrawLine, UnknownTypesDrawNothing)
{
    const Drawn drawn = draw(QRectF(0, 0, 20, 4), 4, kRed);
    EXPECT_EQ(inkAlong(drawn.image, true, 20), QString(20, u'.'));
}

// The solid line falls back on gray; the dotted one strokes only in a colour that was given.
TEST(JMDrawLine, WithoutAColourOnlyTheSolidLineShows)
{
    const Drawn solid = draw(QRectF(0, 0, 20, 2), JMDrawLine::SolidHorizontal, QColor());
    EXPECT_EQ(solid.line->lineColor(), QColor::fromRgbF(0.5, 0.5, 0.5));
    EXPECT_EQ(solid.image.pixelColor(5, 1).rgb(), solid.line->lineColor().rgb());
    const Drawn dotted = draw(QRectF(0, 0, 20, 2), JMDrawLine::DottedHorizontal, QColor());
    EXPECT_EQ(inkAlong(dotted.image, true, 20), QString(20, u'.'));
}

TEST(JMDrawLine, ASolidLineReplacesWhatWasDrawnADottedOneAddsToIt)
{
    QWidget parent;
    JMDrawLine* line =
        JMDrawLine::createLineInRect(QRectF(0, 0, 12, 1), JMDrawLine::DottedHorizontal, kRed, &parent);
    line->setLineColor(QColor(0, 0, 255));
    line->drawDottedLine(true);
    EXPECT_EQ(inkAlong(renderAlone(*line), true, 3), QStringLiteral("x.."));
    line->drawRealLine(true);
    EXPECT_EQ(inkAlong(renderAlone(*line), true, 12), QString(12, u'x'));
    EXPECT_EQ(renderAlone(*line).pixelColor(1, 0), QColor(0, 0, 255));
}
