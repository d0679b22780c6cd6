#pragma once

#include <QString>

// The "state" of a sign-in request: fresh and unguessable for each request, so that only the answer
// to that request, and no address made up by another app, is taken.
namespace SignInState {

QString fresh();

} // namespace SignInState
