#pragma once

#include <QWidget>

class QRectF;

// One quick-menu tile: a round icon with the entry's title below it.
class XYMenuView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kIconSide = 38;

    XYMenuView(const QRectF& frame, const QString& title, const QString& imageStr, QWidget* parent);
};
