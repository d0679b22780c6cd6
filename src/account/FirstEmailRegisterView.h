#pragma once

#include "account/CodeStepView.h"

class EmailBtnClickDelegate;

// The verification-code step for an e-mail address, sent as "type" 2.
class FirstEmailRegisterView : public CodeStepView
{
    Q_OBJECT

public:
    explicit FirstEmailRegisterView(QWidget* parent = nullptr);

    // The host, which outlives the view.
    void setDelegate(EmailBtnClickDelegate* delegate) { delegate_ = delegate; }

protected:
    void accepted(const QString& value) override;

private:
    EmailBtnClickDelegate* delegate_ = nullptr;
};
