#pragma once

#include <QWidget>

// A view laid behind a navigation bar's content: it lets touches through to the bar and keeps its
// margins to the bar's edges as the bar changes size.
class NavigationBarOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit NavigationBarOverlay(QWidget* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
