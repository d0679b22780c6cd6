#pragma once

#include "platform/ui/ImageView.h"

// One bar of a progress view: its palette's window colour in a rounded rectangle, drawn by the bar
// itself. A graphics effect would do the rounding too, but effects nested in an effect-drawn parent
// paint the same device twice.
class RoundedBar : public ImageView
{
    Q_OBJECT

public:
    explicit RoundedBar(QWidget* parent = nullptr);

    qreal cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(qreal radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal cornerRadius_ = 0;
};
