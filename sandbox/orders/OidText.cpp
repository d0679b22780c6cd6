/*
 * Parses an oid field into ids. A blank text gives an empty list, and a text not wrapped in
 * parentheses is taken as a single id. A parenthesised text is split on commas, and each piece is
 * trimmed, loses one pair of surrounding double quotes and must pass isId. One bad piece fails the
 * whole parse.
 */
#include "sandbox/orders/OidText.h"

#include <QRegularExpression>

namespace OidText {

namespace {
constexpr qsizetype kLongestId = 64;

// An id holds no blanks, quotes, brackets or separators.
bool isId(const QString& id)
{
    static const QRegularExpression forbidden(QStringLiteral("[\\s\"(),\\\\]"));
    // Accepts up to 64 characters. An empty id is refused, so "(1,,2)" fails on its empty piece.
    return !id.isEmpty() && id.size() <= kLongestId && !id.contains(forbidden);
}

std::optional<QString> idIn(const QString& piece)
{
    QString id = piece.trimmed();
    // A lone quote is too short to strip and then fails isId on the quote itself.
    if (id.size() >= 2 && id.startsWith(u'"') && id.endsWith(u'"'))
        id = id.mid(1, id.size() - 2);
    return isId(id) ? std::optional(id) : std::nullopt;
}
} // namespace

std::optional<QStringList> parse(const QString& oid)
{
    const QString text = oid.trimmed();
    if (text.isEmpty())
        return QStringList();
    if (!text.startsWith(u'(') || !text.endsWith(u')')) {
        const auto single = idIn(text);
        return single ? std::optional(QStringList{*single}) : std::nullopt;
    }
    const QString inner = text.mid(1, text.size() - 2);
    // "( )" gives an empty list, not a single empty piece that would fail.
    if (inner.trimmed().isEmpty())
        return QStringList();
    QStringList ids;
    for (const QString& piece : inner.split(u',')) {
        const auto id = idIn(piece);
        if (!id)
            return std::nullopt;
        ids.append(*id);
    }
    return ids;
}

} // namespace OidText
