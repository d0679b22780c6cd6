#pragma once

#include <QLabel>

class TransformEffect;

// A category name of a category column, whose colour and size follow how far it is selected.
class XYCategoryLable : public QLabel
{
    Q_OBJECT

public:
    explicit XYCategoryLable(QWidget* parent = nullptr);

    double scale() const { return scale_; }
    // Colours the text red s, green 0.2 s, blue 0.4 s (black at 0) and draws the label 1 + 0.1 s
    // times its size about its centre.
    void setScale(double scale);
    // The text colour at that scale.
    static QColor colorForScale(double scale);

private:
    double scale_ = 0;
    TransformEffect* effect_;
};
