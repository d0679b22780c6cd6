#include "account/MineViewController.h"

MineViewController::MineViewController()
{
    setTitle(QStringLiteral("我的"));
}
