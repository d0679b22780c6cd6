#pragma once

#include <QString>
#include <QWidget>

class TableView;
class TextRows;

// One page of the big pager: a rounded white list of 20 rows of 30 points, every row showing the
// page's title, the even rows on light gray.
class QJsampleView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRowCount = 20;
    static constexpr int kRowHeight = 30;

    QJsampleView(const QRect& frame, const QString& title, QWidget* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }
    TableView* mytableView();
    TextRows* rows() const { return rows_; }
    void reloadData();

private:
    QString title_;
    TableView* mytableView_ = nullptr;
    TextRows* rows_ = nullptr;
};
