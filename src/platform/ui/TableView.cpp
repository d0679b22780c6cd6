#include "platform/ui/TableView.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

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

void TableView::setTableHeaderView(QWidget* view)
{
    adopt(header_, view);
}

void TableView::setTableFooterView(QWidget* view)
{
    adopt(footer_, view);
}

void TableView::adopt(QPointer<QWidget>& slot, QWidget* view)
{
    if (slot && slot != view) {
        slot->removeEventFilter(this);
        slot->hide();
        slot->deleteLater();
    }
    slot = view;
    if (slot) {
        slot->setParent(contentView());
        slot->installEventFilter(this);
        slot->show();
    }
    layoutRows();
}

int TableView::rowsTop() const
{
    return header_ ? header_->height() : 0;
}

void TableView::resizeEvent(QResizeEvent* event)
{
    ScrollView::resizeEvent(event);
    layoutRows();
}

void TableView::layoutRows()
{
    const int rowsBottom = rowsTop() + rowsHeight_;
    const int footerHeight = footer_ ? footer_->height() : 0;
    if (header_)
        header_->setGeometry(0, 0, width(), header_->height());
    if (footer_)
        footer_->setGeometry(0, rowsBottom, width(), footerHeight);
    setContentSize(QSize(width(), rowsBottom + footerHeight));
    contentView()->update();
}

bool TableView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == contentView() && event->type() == QEvent::Paint && showsEmptyRowSeparators())
        paintEmptyRowSeparators();
    // A header or footer that changes its height moves what lies below it.
    const bool headerOrFooter = watched == header_ || watched == footer_;
    if (headerOrFooter && event->type() == QEvent::Resize &&
        static_cast<QResizeEvent*>(event)->oldSize().height() != static_cast<QWidget*>(watched)->height())
        layoutRows();
    return ScrollView::eventFilter(watched, event);
}

void TableView::paintEmptyRowSeparators()
{
    QPainter painter(contentView());
    painter.setPen(separatorColor_);
    for (int y = rowsTop() + rowsHeight_ + rowHeight_; y <= contentView()->height(); y += rowHeight_)
        painter.drawLine(kSeparatorInset, y - 1, contentView()->width(), y - 1);
}
