#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// A text in a box of a picture, at the largest pixel size up to the one it was designed at that
// shows it whole, on more lines where the box is tall enough. Text at a fixed size loses its last
// characters to the box's edge as soon as it is a little longer than the design's.
class FittedText
{
public:
    static constexpr int kSmallestPixelSize = 10;

    // The preferred font is sized in pixels; flags as QPainter::drawText takes them.
    FittedText(QString text, const QFont& preferred, const QRectF& box, int flags);

    const QString& text() const { return text_; }
    const QFont& font() const { return font_; }
    const QRectF& box() const { return box_; }
    // Where the text lies in the fitted font, by the font's metrics.
    QRectF bounds() const;
    void draw(QPainter& painter) const;

private:
    bool fits() const;

    QString text_;
    QFont font_;
    QRectF box_;
    int flags_;
};
