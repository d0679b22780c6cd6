#pragma once

#include <QColor>
#include <QWidget>

// A see-through colour laid over the window behind a card; it takes the taps meant for what is
// underneath. (A palette colour with alpha is not blended by auto-filling widgets.)
class Backdrop : public QWidget
{
    Q_OBJECT

public:
    explicit Backdrop(const QColor& colour, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
