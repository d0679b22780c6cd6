#include "account/MsgDetailViewController.h"

#include "platform/ui/Font.h"
#include "platform/ui/Window.h"

#include <QPlainTextEdit>

namespace {
constexpr int kMargin = 15;
constexpr int kBarsHeight = 64;
} // namespace

void MsgDetailViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    const QSize screen = Window::screenSize();
    msgContent_ = new QPlainTextEdit(view());
    msgContent_->setObjectName(QStringLiteral("msgContent"));
    msgContent_->setReadOnly(true);
    msgContent_->setFrameShape(QFrame::NoFrame);
    msgContent_->setFont(Font::systemFontOfSize(15));
    msgContent_->setGeometry(kMargin, kMargin, screen.width() - 2 * kMargin,
                             screen.height() - kBarsHeight - 2 * kMargin);
    msgContent_->setPlainText(msgDetails_);
}
