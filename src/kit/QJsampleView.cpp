/*
 * Builds one pager page: a widget holding a table whose rows come from TextRows. Every row's text
 * is read back from title_ through a lambda, so setTitle followed by reloadData shows the new
 * title in every row.
 */
#include "kit/QJsampleView.h"

#include "kit/TextRows.h"
#include "kit/UIViewKRLayout.h"
#include "platform/ui/Font.h"
#include "platform/ui/TableView.h"
#include "service/UIScreenExtension.h"

QJsampleView::QJsampleView(const QRect& frame, const QString& title, QWidget* parent)
    : QWidget(parent), title_(title)
{
    setGeometry(frame);
    mytableView();
}

TableView* QJsampleView::mytableView()
{
    // The table is built once; later calls return the same one, and the constructor's call is the
    // one that builds it.
    if (mytableView_)
        return mytableView_;
    const QSizeF screen = UIScreen::ff_screenSize();
    mytableView_ = new TableView(this);
    mytableView_->setObjectName(QStringLiteral("mytableView"));
    // The table takes the pager page's size, the screen's width by its height less 44, whatever
    // frame the view was given.
    mytableView_->setGeometry(0, 0, qRound(screen.width()), qRound(screen.height()) - 44);
    mytableView_->setShowsHorizontalScrollIndicator(false);
    mytableView_->setShowsVerticalScrollIndicator(false);
    mytableView_->setBackgroundColor(Qt::white);
    mytableView_->setRowHeight(kRowHeight);
    UIView::setCornerRadius(mytableView_, 10);
    rows_ =
        new TextRows(mytableView_, QStringLiteral("statusCell"), kRowCount, [this](int) { return title_; });
    rows_->setFont(Font::systemFontOfSize(15));
    // Row 0 is light gray, row 1 white, and so on alternating.
    rows_->setRowBackground([](int row) { return row % 2 == 0 ? QColor(Qt::lightGray) : QColor(Qt::white); });
    return mytableView_;
}

void QJsampleView::reloadData()
{
    rows_->reloadData();
}
