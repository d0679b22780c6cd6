/*
 * Adds a hidden button over a scroll view's content that scrolls the list to its top when clicked.
 * addOver() builds, sizes and floats it. The click keeps the list's horizontal offset and animates
 * only the vertical one to 0.
 */
#include "platform/ui/ToTopButton.h"

#include "platform/ui/ScrollView.h"

ToTopButton* ToTopButton::addOver(ScrollView* scrollView, const QPixmap& image, const QRect& frame)
{
    auto* button = new ToTopButton(image, scrollView);
    button->hide();
    button->resize(frame.size());
    scrollView->floatOverContent(button, frame.topLeft());
    return button;
}

ToTopButton::ToTopButton(const QPixmap& image, ScrollView* scrollView)
    : Button(scrollView->contentView()), scrollView_(scrollView)
{
    setObjectName(QStringLiteral("toTopButton"));
    setImage(image);
    connect(this, &QAbstractButton::clicked, this, &ToTopButton::scrollToTop);
}

void ToTopButton::scrollToTop()
{
    // The guarded pointer is null once the list has been deleted, and the click then does nothing.
    if (scrollView_)
        scrollView_->setContentOffset(QPoint(scrollView_->contentOffset().x(), 0), true);
}
