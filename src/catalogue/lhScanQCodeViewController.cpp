#include "catalogue/lhScanQCodeViewController.h"

lhScanQCodeViewController::lhScanQCodeViewController()
{
    setTitle(QStringLiteral("扫一扫"));
}
