#include "catalogue/CategoryViewController.h"

CategoryViewController::CategoryViewController()
{
    setTitle(QStringLiteral("逛逛"));
}
