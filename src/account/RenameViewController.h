#pragma once

#include "kit/SuperViewController.h"

class QLineEdit;

// "修改昵称": the cached nickname in a field; leaving the screen with another name that is not blank
// stores it and posts "EditProfile", which sends it to the service.
class RenameViewController : public SuperViewController
{
    Q_OBJECT

public:
    RenameViewController();

    QLineEdit* firstTF() const { return firstTF_; }

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    QLineEdit* firstTF_ = nullptr;
};
