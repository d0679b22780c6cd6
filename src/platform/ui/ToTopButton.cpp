#include "platform/ui/ToTopButton.h"

#include "platform/foundation/Log.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

ToTopButton* ToTopButton::addToKeyWindow(const QPixmap& image, const QRect& frame, ScrollView* scrollView)
{
    Window* window = Window::keyWindow();
    if (!window) {
        Log::write(QStringLiteral("to-top button not shown: no window"));
        return nullptr;
    }
    auto* button = new ToTopButton(image, scrollView, window);
    window->addOverlay(button, Window::OverlayPlacement::KeepGeometry);
    button->setGeometry(frame);
    button->hide();
    return button;
}

ToTopButton::ToTopButton(const QPixmap& image, ScrollView* scrollView, QWidget* parent)
    : Button(parent), scrollView_(scrollView)
{
    setObjectName(QStringLiteral("toTopButton"));
    setImage(image);
    connect(this, &QAbstractButton::clicked, this, &ToTopButton::scrollToTop);
    connect(scrollView, &QObject::destroyed, this, &QObject::deleteLater);
}

void ToTopButton::scrollToTop()
{
    if (scrollView_)
        scrollView_->setContentOffset(QPoint(scrollView_->contentOffset().x(), 0), true);
}
