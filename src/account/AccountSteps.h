#pragma once

#include <QString>
#include <memory>

class QLineEdit;
class ViewController;
namespace PasswordForm {
struct Problem;
}

// How the registration and reset screens go from one step to the next.
namespace AccountSteps {

// Pushes the next screen, animated, over a white navigation view so that no grey shows through the
// slide.
void pushNext(ViewController* from, std::unique_ptr<ViewController> next);
// Pushes a fresh login screen, animated: where a registration or a reset ends.
void pushLogin(ViewController* from);
// Shows the form's problem and shakes its fields, given as the password, the repetition and the
// referrer ID (which a form may lack).
void showProblem(const PasswordForm::Problem& problem, QLineEdit* password, QLineEdit* repeat,
                 QLineEdit* referrer = nullptr);

} // namespace AccountSteps
