#pragma once

#include <QString>

// The invitation link given to the share SDK and the share pages: the service's invitation page
// for the cached profile's "nickname" and "tid" ("(null)" for a value not cached yet).
QString invitationLink();
