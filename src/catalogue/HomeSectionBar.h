#pragma once

#include <QWidget>

class QLabel;

// A titled break between the pieces of the home header: a grey strip on top, the title, and a line
// under it.
class HomeSectionBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 36;
    static constexpr int kStripHeight = 10;

    HomeSectionBar(const QString& title, int width, QWidget* parent);

    QLabel* titleLabel() const { return title_; }

private:
    QLabel* title_;
};
