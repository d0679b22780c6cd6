#pragma once

#include "platform/ui/ScrollView.h"

#include <QColor>
#include <QPointer>

// A plain list, for now only its frame: an optional header view on top, then the rows, which its
// owner lays out in the content view from rowsTop() down and whose height it tells the list, then an
// optional footer view. Header and footer scroll with the rows and keep their own height (the list
// follows when they change it). Like UIKit's plain table it draws separators for the empty rows that
// fill the frame below the last row, unless a footer view ends the list.
class TableView : public ScrollView
{
    Q_OBJECT

public:
    static constexpr int kDefaultRowHeight = 44;

    explicit TableView(QWidget* parent = nullptr);

    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int height);
    int rowsHeight() const { return rowsHeight_; }
    void setRowsHeight(int height);
    QColor separatorColor() const { return separatorColor_; }
    void setSeparatorColor(const QColor& color);

    QWidget* tableHeaderView() const { return header_; }
    // Adopts the view and places it above the rows, as wide as the list; an earlier header is deleted.
    void setTableHeaderView(QWidget* view);
    // Where the rows start in the content view: below the header.
    int rowsTop() const;
    QWidget* tableFooterView() const { return footer_; }
    // Adopts the view and places it below the rows, as wide as the list; an earlier footer is deleted.
    void setTableFooterView(QWidget* view);
    bool showsEmptyRowSeparators() const { return !footer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Adopts the view into the slot, letting go of the one there before.
    void adopt(QPointer<QWidget>& slot, QWidget* view);
    void layoutRows();
    void paintEmptyRowSeparators();

    int rowHeight_ = kDefaultRowHeight;
    int rowsHeight_ = 0;
    QColor separatorColor_ = QColor(200, 199, 204);
    QPointer<QWidget> header_;
    QPointer<QWidget> footer_;
};
