#pragma once

#include <QWidget>

class ImageView;
class JMDrawLine;
class QLabel;

// The head of a section of coming flash-sale goods: a clock, "即将开抢", and a hairline along the
// bottom.
class KLHSecKillTBDSectionHeaderView : public QWidget
{
    Q_OBJECT

public:
    explicit KLHSecKillTBDSectionHeaderView(QWidget* parent = nullptr);

    ImageView* timeImage() const { return timeImage_; }
    QLabel* titleLabel() const { return titleLabel_; }
    JMDrawLine* line() const { return line_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* timeImage_;
    QLabel* titleLabel_;
    JMDrawLine* line_;
};
