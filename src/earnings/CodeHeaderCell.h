#pragma once

#include <QWidget>

class LinkLabel;
class QPushButton;

// The promotion page's link row: the link and the button that copies it.
class CodeHeaderCell : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 110;

    explicit CodeHeaderCell(QWidget* parent);

    // Shown whole, smaller when it is long, and copied.
    void setUrl(const QString& url);
    QString url() const { return url_; }
    void copyTextMethod();

private:
    LinkLabel* urlLabel_;
    QPushButton* btn_;
    QString url_;
};
