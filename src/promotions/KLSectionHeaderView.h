#pragma once

#include <QWidget>

class QLabel;

// A plain section head: a title on the list's pale grey.
class KLSectionHeaderView : public QWidget
{
    Q_OBJECT

public:
    explicit KLSectionHeaderView(QWidget* parent = nullptr);

    QLabel* titleLabel() const { return titleLabel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* titleLabel_;
};
