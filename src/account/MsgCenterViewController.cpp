#include "account/MsgCenterViewController.h"

void MsgCenterViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    setTitle(QStringLiteral("消息中心"));
}
