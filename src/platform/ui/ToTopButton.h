#pragma once

#include "platform/ui/Button.h"

#include <QPointer>

class ScrollView;

// A picture floating on the key window above the screens that takes a list back to its top: a tap
// scrolls the list to offset 0, animated. It starts hidden; its owner shows and hides it as the list
// scrolls. It goes away with the list.
class ToTopButton : public Button
{
    Q_OBJECT

public:
    // nullptr when no window is key.
    static ToTopButton* addToKeyWindow(const QPixmap& image, const QRect& frame, ScrollView* scrollView);

    ScrollView* scrollView() const { return scrollView_; }

private:
    ToTopButton(const QPixmap& image, ScrollView* scrollView, QWidget* parent);
    void scrollToTop();

    QPointer<ScrollView> scrollView_;
};
