#include "catalogue/RebatesViewController.h"

RebatesViewController::RebatesViewController()
{
    setTitle(QStringLiteral("购物返利"));
}
