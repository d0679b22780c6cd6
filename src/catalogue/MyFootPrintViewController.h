#pragma once

#include "kit/SuperViewController.h"

// The foot-print list "我的足迹".
class MyFootPrintViewController : public SuperViewController
{
    Q_OBJECT

public:
    MyFootPrintViewController() { setTitle(QStringLiteral("我的足迹")); }
};
