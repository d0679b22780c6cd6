#include "app/LaunchSceneViewController.h"

#include "app/CoreLaunchLite.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LaunchSceneViewController::LaunchSceneViewController() = default;

void LaunchSceneViewController::loadView()
{
    const QSize size = Window::screenSize();
    auto view = std::make_unique<QWidget>();
    view->resize(size);
    view->setObjectName(QStringLiteral("launchScene"));

    auto* picture = new QLabel(view.get());
    picture->setGeometry(0, 0, size.width(), size.height());
    picture->setScaledContents(true);
    picture->setPixmap(ImageLibrary::named(CoreLaunchLite::launchImageName(size.height())));

    failurePanel_ = new QWidget(view.get());
    failurePanel_->setObjectName(QStringLiteral("launchFailure"));
    failurePanel_->setStyleSheet(
        QStringLiteral("#launchFailure { background: rgba(255,255,255,235); border-radius: 10px; }"));
    failurePanel_->setGeometry(30, size.height() - 190, size.width() - 60, 130);
    auto* layout = new QVBoxLayout(failurePanel_);
    layout->setContentsMargins(16, 14, 16, 14);
    message_ = new QLabel(failurePanel_);
    message_->setObjectName(QStringLiteral("launchFailureMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setFont(Font::systemFontOfSize(15));
    message_->setStyleSheet(QStringLiteral("color: #333333;"));
    retryButton_ = new QPushButton(QStringLiteral("重试"), failurePanel_);
    retryButton_->setObjectName(QStringLiteral("launchRetry"));
    retryButton_->setFont(Font::systemFontOfSize(16));
    retryButton_->setFixedHeight(40);
    retryButton_->setStyleSheet(QStringLiteral(
        "QPushButton { color: white; background: rgb(244,62,121); border: none; border-radius: 20px; }"));
    connect(retryButton_, &QPushButton::clicked, this, [this] {
        clearFailure();
        if (retry_)
            retry_();
    });
    layout->addWidget(message_);
    layout->addWidget(retryButton_);
    failurePanel_->hide();
    setView(std::move(view));
}

void LaunchSceneViewController::showFailure(const QString& message, std::function<void()> retry)
{
    view();
    retry_ = std::move(retry);
    message_->setText(message);
    failurePanel_->show();
    failurePanel_->raise();
    // The launch overlay, while it is up, stays above: the message shows once it has gone.
    if (auto* overlay =
            view()->findChild<QWidget*>(QStringLiteral("launchOverlay"), Qt::FindDirectChildrenOnly))
        overlay->raise();
}

void LaunchSceneViewController::clearFailure()
{
    if (failurePanel_)
        failurePanel_->hide();
}

bool LaunchSceneViewController::isShowingFailure() const
{
    return failurePanel_ && !failurePanel_->isHidden();
}

QString LaunchSceneViewController::failureMessage() const
{
    return isShowingFailure() ? message_->text() : QString();
}
