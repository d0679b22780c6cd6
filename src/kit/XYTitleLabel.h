#pragma once

#include <QLabel>

class TransformEffect;

// A title of a title scroller whose colour and size follow how far it is selected.
class XYTitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit XYTitleLabel(QWidget* parent = nullptr);

    double scale() const { return scale_; }
    // Colours the text (red s; green and blue fall with s and show as 0 below it) and draws the label
    // 1 + 0.1 s times its size about its centre.
    void setScale(double scale);

private:
    double scale_ = 0;
    TransformEffect* effect_;
};
