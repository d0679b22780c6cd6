#pragma once

class JMTitleScrollView;

// Hears which title of a title bar the user tapped.
class JMTitleScrollViewDelegate
{
public:
    virtual ~JMTitleScrollViewDelegate() = default;
    virtual void clickedTitleView(JMTitleScrollView* titleView, qint64 index) = 0;
};
