#pragma once

#include "kit/SuperViewController.h"

// The favourites list "我的喜欢".
class MyLikeViewController : public SuperViewController
{
    Q_OBJECT

public:
    MyLikeViewController() { setTitle(QStringLiteral("我的喜欢")); }
};
