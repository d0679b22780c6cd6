#pragma once

#include <QColor>
#include <QLabel>

// A label struck through in the middle, for a good's former price. The line spans the whole label,
// not only its text.
class DiscountLabel : public QLabel
{
    Q_OBJECT

public:
    explicit DiscountLabel(QWidget* parent = nullptr);

    // Black until set.
    QColor lineColor() const { return lineColor_; }
    void setLineColor(const QColor& color);
    // 0 draws the thinnest line the screen shows.
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor lineColor_ = Qt::black;
    double lineWidth_ = 0;
};
