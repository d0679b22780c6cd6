#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

// UIKit's segmented control: equal segments side by side in a rounded frame of the tint colour, the
// selected one filled with the tint and titled in the background colour.
class SegmentedControl : public QWidget
{
    Q_OBJECT

public:
    explicit SegmentedControl(const QStringList& titles, QWidget* parent = nullptr);

    QStringList titles() const { return titles_; }
    int selectedSegmentIndex() const { return selected_; }
    // Selecting in code sends no valueChanged, as in UIKit.
    void setSelectedSegmentIndex(int index);
    void setTintColor(const QColor& color);
    void setBackgroundColor(const QColor& color);

Q_SIGNALS:
    // The user chose another segment.
    void valueChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF segmentRect(int index) const;

    QStringList titles_;
    int selected_ = 0;
    QColor tint_ = Qt::blue;
    QColor background_ = Qt::white;
};
