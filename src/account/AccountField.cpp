/*
 * Builds the styled line edits of the account forms at a given frame, with placeholder text.
 */
#include "account/AccountField.h"

#include "platform/ui/Font.h"

#include <QLineEdit>

QLineEdit* AccountField::create(QWidget* parent, const QRect& frame, const QString& placeholder)
{
    auto* field = new QLineEdit(parent);
    field->setGeometry(frame);
    field->setPlaceholderText(placeholder);
    field->setFont(Font::systemFontOfSize(14));
    field->setStyleSheet(QStringLiteral(
        "QLineEdit { border: 1px solid #cccccc; border-radius: 5px; background: white; padding: 0 6px; }"));
    return field;
}

// Builds on create and only switches the echo mode, so any style change in create applies to both
// kinds of field.
QLineEdit* AccountField::createSecure(QWidget* parent, const QRect& frame, const QString& placeholder)
{
    QLineEdit* field = create(parent, frame, placeholder);
    field->setEchoMode(QLineEdit::Password);
    return field;
}
