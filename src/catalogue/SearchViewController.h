#pragma once

#include "kit/SuperViewController.h"

// The search screen.
class SearchViewController : public SuperViewController
{
    Q_OBJECT

public:
    // Who opened it: 0 the home screen, 1 a product list, 2 the category tab.
    qint64 type() const { return type_; }
    void setType(qint64 type) { type_ = type; }

private:
    qint64 type_ = 0;
};
