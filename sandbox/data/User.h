/*
 * Plain record of a user's row id, phone and nickname.
 */
#pragma once

#include <QString>

struct User
{
    qint64 id = 0;
    QString phone;
    QString nickname;
};
