#pragma once

#include "kit/SuperViewController.h"

// The search screen.
class SearchViewController : public SuperViewController
{
    Q_OBJECT
};
