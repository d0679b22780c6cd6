#pragma once

#include "account/CodeStepView.h"

class PhoneBtnClickDelegate;

// The verification-code step for a mainland mobile number, sent as "type" 1.
class firstPhoneRegisterView : public CodeStepView
{
    Q_OBJECT

public:
    explicit firstPhoneRegisterView(QWidget* parent = nullptr);

    // The host, which outlives the view.
    void setDelegate(PhoneBtnClickDelegate* delegate) { delegate_ = delegate; }

protected:
    void accepted(const QString& value) override;

private:
    PhoneBtnClickDelegate* delegate_ = nullptr;
};
