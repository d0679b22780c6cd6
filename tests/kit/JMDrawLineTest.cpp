/*
 * Tests JMDrawLine by rendering each line alone and reading pixels along a row or column as a
 * string of x for ink and . for nothing, so each expectation reads as a pattern. Solid lines sit
 * centred on the view's top or left edge, fall back on gray without a colour, and replace earlier
 * drawing. Dotted lines repeat one point on and two off. Unknown types draw nothing, and so do
 * dotted lines without a colour.
 */
#include "kit/JMDrawLine.h"

#include "kit/Rendering.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
const QColor kRed(255, 0, 0);

// Holds the parent, so the line created as its child lives as long as the result is in use.
struct Drawn
{
    std::unique_ptr<QWidget> parent = std::make_unique<QWidget>();
    JMDrawLine* line = nullptr;
    QImage image;
};

Drawn draw(const QRectF& rect, unsigned type, const QColor& color)
{
    Drawn drawn;
    // The factory sets the geometry, type and colour, and parents the line to the given widget.
    drawn.line = JMDrawLine::createLineInRect(rect, type, color, drawn.parent.get());
    drawn.image = renderAlone(*drawn.line);
    return drawn;
}

// The pixels along one row (or column), as "x" for ink and "." for nothing; the middle one unless
// told otherwise.
QString inkAlong(const QImage& image, bool horizontal, int count, int across = -1)
{
    if (across < 0)
        across = horizontal ? image.height() / 2 : image.width() / 2;
    QString ink;
    for (int i = 0; i < count; ++i) {
        const QColor pixel = horizontal ? image.pixelColor(i, across) : image.pixelColor(across, i);
        // Alpha above half counts as ink, so half-covered edge pixels read as empty.
        ink.append(pixel.alpha() > 128 ? u'x' : u'.');
    }
    return ink;
}
} // namespace

// The line is centred on the view's top (or left) edge, so only the half of its thickness that
// lies inside the view shows.
TEST(JMDrawLine, SolidLinesLieOnTheTopOrLeftEdge)
{
    for (unsigned type : {JMDrawLine::SolidHorizontal, JMDrawLine::SolidVertical}) {
        SCOPED_TRACE(type);
        const bool horizontal = type == JMDrawLine::SolidHorizontal;
        // With a thickness of 4 centred on the edge, the line covers -2 to 1 across, so positions
        // 0 and 1 show ink and 2 and 3 stay empty.
        const QRectF rect = horizontal ? QRectF(10, 20, 40, 4) : QRectF(10, 20, 4, 40);
        const Drawn drawn = draw(rect, type, kRed);
        EXPECT_EQ(drawn.line->geometry(), rect.toRect());
        EXPECT_EQ(drawn.line->lineRect(), rect);
        EXPECT_EQ(drawn.line->drawType(), type);
        QStringList rows;
        for (int across = 0; across < 4; ++across)
            rows.append(inkAlong(drawn.image, horizontal, 40, across));
        const QString ink(40, u'x');
        const QString none(40, u'.');
        // Joined into one string, so a failure prints all four rows side by side.
        EXPECT_EQ(rows.join(u'|').toStdString(),
                  QStringList({ink, ink, none, none}).join(u'|').toStdString());
        // Checks the exact colour at a fully covered pixel, not only its alpha.
        EXPECT_EQ(drawn.image.pixelColor(horizontal ? QPoint(20, 0) : QPoint(0, 20)), kRed);
    }
}

TEST(JMDrawLine, DottedLinesAreOnePointOnTwoOff)
{
    const Drawn across = draw(QRectF(0, 0, 12, 1), JMDrawLine::DottedHorizontal, kRed);
    // Twelve pixels hold four periods of one on and two off, with ink at 0.
    EXPECT_EQ(inkAlong(across.image, true, 12), QStringLiteral("x..x..x..x.."));
    const Drawn down = draw(QRectF(0, 0, 1, 12), JMDrawLine::DottedVertical, kRed);
    EXPECT_EQ(inkAlong(down.image, false, 12), QStringLiteral("x..x..x..x.."));
}

TEST(JMDrawLine, UnknownTypesDrawNothing)
{
    // Type 4 lies outside the four known kinds.
    const Drawn drawn = draw(QRectF(0, 0, 20, 4), 4, kRed);
    EXPECT_EQ(inkAlong(drawn.image, true, 20), QString(20, u'.'));
}

// The solid line falls back on gray; the dotted one strokes only in a colour that was given.
TEST(JMDrawLine, WithoutAColourOnlyTheSolidLineShows)
{
    const Drawn solid = draw(QRectF(0, 0, 20, 2), JMDrawLine::SolidHorizontal, QColor());
    // An invalid QColor is replaced by mid gray when the line is created.
    EXPECT_EQ(solid.line->lineColor(), QColor::fromRgbF(0.5, 0.5, 0.5));
    EXPECT_EQ(solid.image.pixelColor(5, 0).rgb(), solid.line->lineColor().rgb());
    const Drawn dotted = draw(QRectF(0, 0, 20, 2), JMDrawLine::DottedHorizontal, QColor());
    EXPECT_EQ(inkAlong(dotted.image, true, 20), QString(20, u'.'));
}

TEST(JMDrawLine, ASolidLineReplacesWhatWasDrawnADottedOneAddsToIt)
{
    QWidget parent;
    JMDrawLine* line =
        JMDrawLine::createLineInRect(QRectF(0, 0, 12, 2), JMDrawLine::DottedHorizontal, kRed, &parent);
    line->setLineColor(QColor(0, 0, 255));
    line->drawDottedLine(true);
    // The dots are drawn on the middle row, row 1 of this 2-pixel view, in the new colour.
    EXPECT_EQ(inkAlong(renderAlone(*line), true, 3), QStringLiteral("x.."));
    line->drawRealLine(true);
    const QImage solid = renderAlone(*line);
    EXPECT_EQ(inkAlong(solid, true, 12, 0).toStdString(), "xxxxxxxxxxxx");
    // The solid line reaches only row 0, so ink left on row 1 would mean the solid draw added to
    // the dots instead of replacing them.
    EXPECT_EQ(inkAlong(solid, true, 12, 1).toStdString(), "............") << "the dots are gone";
    EXPECT_EQ(solid.pixelColor(1, 0), QColor(0, 0, 255));
}
