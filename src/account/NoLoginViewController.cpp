#include "account/NoLoginViewController.h"

NoLoginViewController::NoLoginViewController()
{
    setTitle(QStringLiteral("我的"));
}
