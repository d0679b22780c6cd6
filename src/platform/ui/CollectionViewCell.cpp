/*
 * Places a cell at its item's frame from construction and keeps the content view covering the
 * whole cell after every resize.
 */
#include "platform/ui/CollectionViewCell.h"

CollectionViewCell::CollectionViewCell(const QRect& frame, QWidget* parent)
    : QWidget(parent), contentView_(new QWidget(this))
{
    setObjectName(QStringLiteral("collectionViewCell"));
    contentView_->setObjectName(QStringLiteral("contentView"));
    setGeometry(frame);
    contentView_->setGeometry(rect());
}

void CollectionViewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    contentView_->setGeometry(rect());
}
