/*
 * Builds the keyword line edit for a search box. The field is a child of the box, which owns it.
 */
#include "catalogue/KeywordField.h"

#include "platform/ui/Font.h"

#include <QLineEdit>

QLineEdit* KeywordField::create(QWidget* box, const QString& placeholder, qreal fontSize, const QRect& frame)
{
    auto* field = new QLineEdit(box);
    field->setObjectName(QStringLiteral("keywordTF"));
    field->setPlaceholderText(placeholder);
    field->setFont(Font::systemFontOfSize(fontSize));
    // The clear button, no frame and the transparent style sheet let the box drawn behind show
    // through.
    field->setClearButtonEnabled(true);
    field->setFrame(false);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    field->setGeometry(frame);
    return field;
}
