/*
 * Keeps a failure panel for each screen: of finds the screen's panel among its direct children or
 * builds a hidden one. showFailure stores the retry action, sets the text and brings the panel to
 * the front. The retry button hides the panel before running that action, so a retry that fails at
 * once can show the panel again. isShowingFailure and failureMessage both read the panel's own
 * shown state.
 */
#include "app/LaunchFailureView.h"

#include "platform/ui/Font.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LaunchFailureView* LaunchFailureView::of(QWidget* screen)
{
    // Only direct children count, so a panel belonging to a nested screen is not taken for this
    // screen's.
    if (auto* view = screen->findChild<LaunchFailureView*>(QString(), Qt::FindDirectChildrenOnly))
        return view;
    return new LaunchFailureView(screen);
}

LaunchFailureView::LaunchFailureView(QWidget* screen) : QWidget(screen)
{
    // Sized from the screen when built: a 375 by 667 screen gives a 315 by 130 panel at (30, 437).
    setObjectName(QStringLiteral("launchFailure"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("#launchFailure { background: rgba(255,255,255,235); border-radius: 10px; }"));
    // Clear of the guide's completion button and page dots at the bottom.
    setGeometry(30, screen->height() - 230, screen->width() - 60, 130);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("launchFailureMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setFont(Font::systemFontOfSize(15));
    message_->setStyleSheet(QStringLiteral("color: #333333;"));
    auto* retryButton = new QPushButton(QStringLiteral("重试"), this);
    retryButton->setObjectName(QStringLiteral("launchRetry"));
    retryButton->setFont(Font::systemFontOfSize(16));
    retryButton->setFixedHeight(40);
    retryButton->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: rgb(244,62,121); border: none; border-radius: 20px; }"));
    connect(retryButton, &QPushButton::clicked, this, [this] {
        clearFailure();
        // A copy: the retry may end at once and show a new failure with a new block.
        if (const std::function<void()> retry = retry_)
            retry();
    });
    layout->addWidget(message_);
    layout->addWidget(retryButton);
    // Hidden until showFailure, so calling of never shows anything by itself.
    hide();
}

void LaunchFailureView::showFailure(const QString& message, std::function<void()> retry)
{
    retry_ = std::move(retry);
    message_->setText(message);
    show();
    // Raised so the panel sits over the screen's other children, including ones added after it was
    // built.
    raise();
}

void LaunchFailureView::clearFailure()
{
    hide();
}

bool LaunchFailureView::isShowingFailure() const
{
    // isHidden reflects only this panel's own show and hide, so a shown panel on a screen that is
    // not itself visible still counts as showing.
    return !isHidden();
}

QString LaunchFailureView::failureMessage() const
{
    return isShowingFailure() ? message_->text() : QString();
}
