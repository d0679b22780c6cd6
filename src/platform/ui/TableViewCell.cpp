/*
 * A row widget with a white background whose content view is resized to fill it on every resize;
 * layoutSubviews then lets subclasses place their own views. setSelected only records the flag.
 */
#include "platform/ui/TableViewCell.h"

TableViewCell::TableViewCell(const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent), reuseIdentifier_(reuseIdentifier), contentView_(new QWidget(this))
{
    setObjectName(QStringLiteral("tableViewCell"));
    contentView_->setObjectName(QStringLiteral("contentView"));
    // Autofill with a white Window colour gives the cell an opaque background.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void TableViewCell::setSelected(bool selected, bool animated)
{
    Q_UNUSED(animated)
    selected_ = selected;
}

void TableViewCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The content view takes the new size first, so layoutSubviews sees it.
    contentView_->setGeometry(rect());
    layoutSubviews();
}
