#pragma once

#include <QWidget>

// An icon tile: a 38-point icon over its title.
class XYFXMenuView : public QWidget
{
    Q_OBJECT

public:
    XYFXMenuView(const QRect& frame, const QString& title, const QString& imageStr, QWidget* parent);
};
