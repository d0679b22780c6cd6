#include "catalogue/HomeViewController.h"

HomeViewController::HomeViewController()
{
    setTitle(QStringLiteral("首页"));
}
