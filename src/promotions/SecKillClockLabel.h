#pragma once

#include <QLabel>

// The countdown of the title strip: its text drawn with extra room on both sides of every colon, so
// that "HH:mm:ss" reads as three groups. The text itself stays as written.
class SecKillClockLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr qreal kColonGap = 4;

    explicit SecKillClockLabel(QWidget* parent = nullptr);

    // The width the spaced text needs.
    qreal spacedWidth() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
