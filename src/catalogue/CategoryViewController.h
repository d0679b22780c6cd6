#pragma once

#include "platform/ui/ViewController.h"

// The category tab.
class CategoryViewController : public ViewController
{
    Q_OBJECT

public:
    CategoryViewController();
};
