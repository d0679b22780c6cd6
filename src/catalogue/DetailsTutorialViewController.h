#pragma once

#include "kit/SuperViewController.h"

class ImageView;
class ScrollView;

// The rebate tutorial as one tall picture that scrolls.
class DetailsTutorialViewController : public SuperViewController
{
    Q_OBJECT

public:
    ScrollView* scrollView() const { return scrollView_; }
    ImageView* image() const { return image_; }

protected:
    void viewDidLoad() override;

private:
    ScrollView* scrollView_ = nullptr;
    ImageView* image_ = nullptr;
};
