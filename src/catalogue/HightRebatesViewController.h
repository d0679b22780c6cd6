#pragma once

#include "platform/ui/ViewController.h"

// The category pager (scene "SecondVC" of the storyboard "Main"): the high-rebate tab, and the
// lists the home screen opens by kind.
class HightRebatesViewController : public ViewController
{
    Q_OBJECT

public:
    HightRebatesViewController();

    // The list kind: 0 for the tab root, 3 high rebate, 1, 9, or 10 for coupon goods pages.
    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    // 1 when the pager was pushed rather than shown as a tab.
    int fromHome() const { return fromHome_; }
    void setFromHome(int fromHome) { fromHome_ = fromHome; }
    // The page selected once the pages are built.
    int toIndex() const { return toIndex_; }
    void setToIndex(int toIndex) { toIndex_ = toIndex; }

protected:
    void viewDidLoad() override;

private:
    void setupNav();
    void LeftBtnMethod();

    int type_ = 0;
    int fromHome_ = 0;
    int toIndex_ = 0;
};
