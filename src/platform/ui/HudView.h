#pragma once

#include "platform/ui/Hud.h"

#include <QWidget>

class ActivityIndicatorView;
class QLabel;

// What a Hud shows on the window: a dark rounded box in the middle, with the spinner (progress) or the
// notice's icon, and the text beneath. It covers the window but lets every tap through.
class HudView : public QWidget
{
    Q_OBJECT

public:
    explicit HudView(QWidget* parent = nullptr);

    void showState(Hud::Kind kind, const QString& text);
    QRect boxRect() const { return box_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutBox();

    Hud::Kind kind_ = Hud::Kind::None;
    ActivityIndicatorView* spinner_;
    QLabel* icon_;
    QLabel* text_;
    QRect box_;
};
