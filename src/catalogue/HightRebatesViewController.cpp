#include "catalogue/HightRebatesViewController.h"

HightRebatesViewController::HightRebatesViewController()
{
    setTitle(QStringLiteral("超高返"));
}
