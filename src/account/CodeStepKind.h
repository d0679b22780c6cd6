#pragma once

#include <QString>
#include <Qt>

// What tells the phone step of a verification code from the e-mail step: the first field's look,
// its hints, its test, the "type" the code request sends and the notice once a code is sent.
struct CodeStepKind
{
    QString placeholder;
    Qt::InputMethodHints inputHints;
    QString emptyText;
    QString formatText;
    bool (*isValid)(const QString& text);
    int codeType;
    QString sentText;
};
