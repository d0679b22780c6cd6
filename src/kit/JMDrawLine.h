#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

// A solid or dotted line in a small view, for section headers, as thick as the view across it. A
// dotted line runs along the view's middle; a solid one is centred on its top (or left) edge, so only
// the half of it inside the view shows.
class JMDrawLine : public QWidget
{
    Q_OBJECT

public:
    // Any other type draws nothing.
    enum DrawType : unsigned {
        SolidVertical = 0,
        SolidHorizontal = 1,
        DottedVertical = 2,
        DottedHorizontal = 3
    };

    // A line view of that frame and type, owned by the parent.
    static JMDrawLine* createLineInRect(const QRectF& rect, unsigned drawType, const QColor& color,
                                        QWidget* parent);

    explicit JMDrawLine(QWidget* parent = nullptr);

    unsigned drawType() const { return drawType_; }
    void setDrawType(unsigned type) { drawType_ = type; }
    QRectF lineRect() const { return lineRect_; }
    void setLineRect(const QRectF& rect) { lineRect_ = rect; }
    // Gray while unset.
    QColor lineColor() const;
    void setLineColor(const QColor& color);

    // Replaces what the view drew with a solid line in lineColor().
    void drawRealLine(bool horizontal);
    // Adds a dotted line (1 on, 2 off) in the colour as set: without one it has no stroke at all.
    void drawDottedLine(bool horizontal);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Stroke
    {
        bool dotted;
        bool horizontal;
        QColor color;
    };

    unsigned drawType_ = SolidVertical;
    QRectF lineRect_;
    QColor lineColor_;
    QList<Stroke> strokes_;
};
