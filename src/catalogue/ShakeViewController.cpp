/*
 * Gives the shake screen its fixed title once the base view has loaded.
 */
#include "catalogue/ShakeViewController.h"

void ShakeViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    setTitle(QStringLiteral("摇一摇"));
}
