/*
 * Holds the navigation and error-display steps that the registration and reset screens share, each
 * working from the screen that calls it.
 */
#include "account/AccountSteps.h"

#include "account/LoginViewController.h"
#include "account/PasswordForm.h"
#include "kit/UIViewKRLayout.h"
#include "platform/ui/Hud.h"
#include "platform/ui/NavigationController.h"

#include <QLineEdit>

namespace AccountSteps {

// Without a navigation controller nothing is pushed and next is destroyed. The navigation view
// fills its background from its palette, whose Window role is set to white before the push.
void pushNext(ViewController* from, std::unique_ptr<ViewController> next)
{
    NavigationController* navigation = from->navigationController();
    if (!navigation)
        return;
    QWidget* background = navigation->view();
    background->setAutoFillBackground(true);
    QPalette palette = background->palette();
    palette.setColor(QPalette::Window, Qt::white);
    background->setPalette(palette);
    navigation->pushViewController(std::move(next), true);
}

// Without a navigation controller no login screen is made.
void pushLogin(ViewController* from)
{
    if (NavigationController* navigation = from->navigationController())
        navigation->pushViewController(std::make_unique<LoginViewController>(), true);
}

void showProblem(const PasswordForm::Problem& problem, QLineEdit* password, QLineEdit* repeat,
                 QLineEdit* referrer)
{
    Hud::progress().showInfo(problem.message);
    // The message shows once in the HUD; then each listed field is shaken. Any field other than
    // Password or Repeat maps to the referrer, which is skipped when it is null.
    for (PasswordForm::Field field : problem.fields) {
        QLineEdit* shaken = field == PasswordForm::Field::Password ? password
                            : field == PasswordForm::Field::Repeat ? repeat
                                                                   : referrer;
        if (shaken)
            UIView::kr_shake(shaken);
    }
}

} // namespace AccountSteps
