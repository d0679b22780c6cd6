#pragma once

#include "kit/SuperViewController.h"

// Invite friends: the rewards and the invited friends' orders.
class InviteViewController : public SuperViewController
{
    Q_OBJECT

public:
    InviteViewController() { setTitle(QStringLiteral("邀请好友")); }
};
