#pragma once

#include <QLabel>

// A category title that grows and reddens with its scale (0 to 1) as it becomes the chosen one.
class XYCategoryLable : public QLabel
{
    Q_OBJECT

public:
    explicit XYCategoryLable(QWidget* parent = nullptr);

    qreal scale() const { return scale_; }
    // Text colour (s, 0.2 s, 0.4 s) and a size of 1 + 0.1 s times the natural one.
    void setScale(qreal scale);
    // The size the text is drawn at: the label's font grown by the scale.
    qreal drawnScale() const { return 1 + 0.1 * scale_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal scale_ = 0;
};
