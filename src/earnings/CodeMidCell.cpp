#include "earnings/CodeMidCell.h"

#include "kit/UIImageViewBXExtension.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"

CodeMidCell::CodeMidCell(QWidget* parent) : QWidget(parent), codeImg_(new ImageView(this))
{
    setObjectName(QStringLiteral("CodeMidCell"));
    codeImg_->setObjectName(QStringLiteral("codeImg"));
    codeImg_->setGeometry((Window::screenSize().width() - kCodeSide) / 2, (kHeight - kCodeSide) / 2,
                          kCodeSide, kCodeSide);
}

void CodeMidCell::setCodeUrl(const QString& address)
{
    UIImageView::setUrlImg(codeImg_, address);
}
