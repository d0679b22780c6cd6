#pragma once

#include "kit/SuperViewController.h"

// The brand-sale list (scene "BrandVC" of the storyboard "MainStoryboard").
class BrandListTBViewController : public SuperViewController
{
    Q_OBJECT
};
