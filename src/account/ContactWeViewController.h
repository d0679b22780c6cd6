#pragma once

#include "kit/SuperViewController.h"

// Contact: the service's phone and online service.
class ContactWeViewController : public SuperViewController
{
    Q_OBJECT

public:
    ContactWeViewController() { setTitle(QStringLiteral("联系我们")); }
};
