#pragma once

#include <QWidget>

// A view with properties of its own, as a nib would set them.
class BadgeView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QString badgeText MEMBER badgeText)

public:
    using QWidget::QWidget;
    int count = 0;
    QString badgeText;
};
