/*
 * Keeps the code picture square and centred after each resize, and loads it from the address given
 * to setCodeUrl.
 */
#include "earnings/CodeMidCell.h"

#include "kit/UIImageViewBXExtension.h"
#include "platform/ui/ImageView.h"

#include <algorithm>

CodeMidCell::CodeMidCell(QWidget* parent) : QWidget(parent), codeImg_(new ImageView(this))
{
    setObjectName(QStringLiteral("CodeMidCell"));
    codeImg_->setObjectName(QStringLiteral("codeImg"));
}

void CodeMidCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // For example, height 382 gives 358, clamped to 300; height 200 gives 176; any height under 24
    // gives 0.
    const int side = std::clamp(height() - 2 * kCodeMargin, 0, kCodeSide);
    codeImg_->setGeometry((width() - side) / 2, (height() - side) / 2, side, side);
}

void CodeMidCell::setCodeUrl(const QString& address)
{
    UIImageView::setUrlImg(codeImg_, address);
}
