#pragma once

#include "platform/ui/ScrollView.h"

#include <QColor>
#include <QPointer>

// A plain list, for now only its frame: its owner lays the rows out from the top of the content view
// and tells it their height; an optional footer view follows them. Like UIKit's plain table it draws
// separators for the empty rows that fill the frame below the last row, unless a footer view ends
// the list.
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

    QWidget* tableFooterView() const { return footer_; }
    // Adopts the view and places it below the rows, as wide as the list; an earlier footer is deleted.
    void setTableFooterView(QWidget* view);
    bool showsEmptyRowSeparators() const { return !footer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutRows();
    void paintEmptyRowSeparators();

    int rowHeight_ = kDefaultRowHeight;
    int rowsHeight_ = 0;
    QColor separatorColor_ = QColor(200, 199, 204);
    QPointer<QWidget> footer_;
};
