/*
 * Paints the header's pale grey background and keeps its one title label vertically centred as the
 * header resizes.
 */
#include "promotions/KLSectionHeaderView.h"

#include "kit/UIColorHex.h"
#include "kit/UIFontExtension.h"

#include <QLabel>

namespace {
constexpr int kInset = 15;
} // namespace

KLSectionHeaderView::KLSectionHeaderView(QWidget* parent) : QWidget(parent), titleLabel_(new QLabel(this))
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, UIColor::colorWithHexString(QStringLiteral("eeeeee")));
    setPalette(palette);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setFont(UIFont::fontWithDevice(14));
}

void KLSectionHeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int lineHeight = titleLabel_->sizeHint().height();
    // The label keeps its own preferred height, centred, kInset from both sides; qMax stops the
    // width going negative on a header narrower than 30.
    titleLabel_->setGeometry(kInset, (height() - lineHeight) / 2, qMax(0, width() - 2 * kInset), lineHeight);
}
