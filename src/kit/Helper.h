#pragma once

class QWidget;

// The loading view of the big pager.
class Helper
{
public:
    // A clear cover over the whole key window holding a dimmed, rounded 100-point box with a large
    // white spinning wheel, both in the window's centre; nullptr without a window. The caller removes
    // it.
    static QWidget* initLoadingViewInView();
};
