#include "platform/ui/TableView.h"

#include <QEvent>
#include <QPainter>

namespace {
// Separators start at the cells' text inset, as UIKit's do.
constexpr int kSeparatorInset = 15;
} // namespace

TableView::TableView(QWidget* parent) : ScrollView(parent)
{
    setObjectName(QStringLiteral("tableView"));
    setBackgroundColor(Qt::white);
    contentView()->installEventFilter(this);
    layoutRows();
}

void TableView::setRowHeight(int height)
{
    rowHeight_ = std::max(1, height);
    contentView()->update();
}

void TableView::setRowsHeight(int height)
{
    rowsHeight_ = std::max(0, height);
    layoutRows();
}

void TableView::setSeparatorColor(const QColor& color)
{
    separatorColor_ = color;
    contentView()->update();
}

void TableView::setTableFooterView(QWidget* view)
{
    if (footer_ && footer_ != view) {
        footer_->hide();
        footer_->deleteLater();
    }
    footer_ = view;
    if (footer_) {
        footer_->setParent(contentView());
        footer_->show();
    }
    layoutRows();
}

void TableView::resizeEvent(QResizeEvent* event)
{
    ScrollView::resizeEvent(event);
    layoutRows();
}

void TableView::layoutRows()
{
    const int footerHeight = footer_ ? footer_->height() : 0;
    if (footer_)
        footer_->setGeometry(0, rowsHeight_, width(), footerHeight);
    setContentSize(QSize(width(), rowsHeight_ + footerHeight));
    contentView()->update();
}

bool TableView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == contentView() && event->type() == QEvent::Paint && showsEmptyRowSeparators())
        paintEmptyRowSeparators();
    return ScrollView::eventFilter(watched, event);
}

void TableView::paintEmptyRowSeparators()
{
    QPainter painter(contentView());
    painter.setPen(separatorColor_);
    for (int y = rowsHeight_ + rowHeight_; y <= contentView()->height(); y += rowHeight_)
        painter.drawLine(kSeparatorInset, y - 1, contentView()->width(), y - 1);
}
