#pragma once

#include "platform/ui/ViewController.h"

// The distribution centre.
class DisCenterViewController : public ViewController
{
    Q_OBJECT

public:
    DisCenterViewController() { setTitle(QStringLiteral("分销中心")); }
};
