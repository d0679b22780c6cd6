#pragma once

#include "account/CodeStepKind.h"
#include "account/SingleRequest.h"

#include <QWidget>
#include <functional>
#include <optional>

class Button;
class CountdownButton;
class JsonValue;
class QAbstractButton;
class QLineEdit;

// The verification-code step that proves a phone number or an e-mail address: the first field, the
// code field, the get-code button with its resend countdown and the confirm button. The service
// sends a code for the first field ("act=api&ctrl=getcode") and checks the typed one
// ("act=api&ctrl=checkcode"); an accepted check hands the first field's text, as it stands then, to
// the subclass, which tells its host. Nothing is trimmed or cleared.
class CodeStepView : public QWidget
{
    Q_OBJECT

public:
    enum Tag { GetCodeTag = 1, ConfirmTag = 2 };
    // The host's "type" for registration, whose code request asks the service to check the number.
    static constexpr int kRegistrationType = 2;
    static constexpr int kResendSeconds = 60;

    static QString getCodeRequest() { return QStringLiteral("act=api&ctrl=getcode"); }
    static QString checkCodeRequest() { return QStringLiteral("act=api&ctrl=checkcode"); }

    QLineEdit* firstTF() const { return firstTF_; }
    QLineEdit* secondTF() const { return secondTF_; }
    CountdownButton* getBtn() const { return getBtn_; }
    bool isConfirm() const { return isConfirm_; }
    void setType(int type) { type_ = type; }
    // Asked once the inputs pass, just before the check is sent: false keeps it from being sent.
    void setCheckGate(std::function<bool()> gate) { checkGate_ = std::move(gate); }

    void clickBtnMethod(QAbstractButton* sender);
    // Whether the first field holds an acceptable value; shows why not.
    bool checkInput();
    void getcodeMethod();
    // Sends the check; answers the last check's verdict, the reply comes later.
    bool checkcodeMethod();
    // Disables the button and counts the resend wait down on it.
    void secondAction(CountdownButton* button);

protected:
    CodeStepView(CodeStepKind kind, QWidget* parent);
    // The service accepted the code for this value.
    virtual void accepted(const QString& value) = 0;

private:
    void initPhoneRegisterView();
    void initGetButton(int y);
    void codeSent(const JsonValue& reply);
    void codeChecked(const JsonValue& reply);

    const CodeStepKind kind_;
    // Children of the view.
    QLineEdit* firstTF_ = nullptr;
    QLineEdit* secondTF_ = nullptr;
    CountdownButton* getBtn_ = nullptr;
    bool isConfirm_ = false;
    std::optional<int> type_;
    std::function<bool()> checkGate_;
    SingleRequest codeRequest_;
    SingleRequest checkRequest_;
};
