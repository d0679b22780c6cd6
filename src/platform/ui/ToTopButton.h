#pragma once

#include "platform/ui/Button.h"

#include <QPointer>

class ScrollView;

// A picture floating over a list that takes it back to its top: a tap scrolls the list to offset 0,
// animated. It starts hidden; its owner shows and hides it as the list scrolls. It floats over the
// list's content rather than on the window, so that the list still moves as pixels beneath it, and
// goes away with the list.
class ToTopButton : public Button
{
    Q_OBJECT

public:
    // The frame is in the list's coordinates.
    static ToTopButton* addOver(ScrollView* scrollView, const QPixmap& image, const QRect& frame);

    ScrollView* scrollView() const { return scrollView_; }

private:
    ToTopButton(const QPixmap& image, ScrollView* scrollView);
    void scrollToTop();

    QPointer<ScrollView> scrollView_;
};
