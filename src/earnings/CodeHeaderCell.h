#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The promotion page's link row: the link and the button that copies it.
class CodeHeaderCell : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 110;

    explicit CodeHeaderCell(QWidget* parent);

    // Shown and copied: the label may elide it, the copy is always whole.
    void setUrl(const QString& url);
    QString url() const { return url_; }
    void copyTextMethod();

private:
    QLabel* urlLabel_;
    QPushButton* btn_;
    QString url_;
};
