/*
 * Free functions for testing and converting texts. The regular expressions are compiled once, in
 * function-local statics, on first use. Each pattern test goes through matchesWhole, which
 * requires the match to cover the entire text.
 */
#include "service/KRKit.h"

#include "service/Times.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
bool isHorizontalSpace(QChar c)
{
    // Tabs and Unicode space separators count as blank; line breaks do not, so "\n" is content.
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

// "$" would also match before a final line break; the whole text must match.
bool matchesWhole(const QRegularExpression& pattern, const QString& text)
{
    const QRegularExpressionMatch match = pattern.match(text);
    // For "123\n", the digits pattern matches "123", but 3 is less than the size of 4, so the test
    // fails.
    return match.hasMatch() && match.capturedLength() == text.size();
}

const QList<QRegularExpression>& phonePatterns()
{
    static const QList<QRegularExpression> patterns{
        QRegularExpression(QStringLiteral(R"(^1(3[0-9]|4[57]|5[0-35-9]|7[678]|8[0-9])\d{8}$)")),
        QRegularExpression(QStringLiteral(R"(^1(34[0-8]|(3[5-9]|5[017-9]|8[278])\d)\d{7}$)")),
        QRegularExpression(QStringLiteral(R"(^1((33|53|8[09])[0-9]|349)\d{7}$)")),
        QRegularExpression(QStringLiteral(R"(^1(3[0-2]|5[256]|8[56])\d{8}$)")),
    };
    return patterns;
}

// The widely published RFC 5322 expression, lower-case form.
const QRegularExpression& emailPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(?:[a-z0-9!#$%&'*+/=?^_`{|}~-]+(?:\.[a-z0-9!#$%&'*+/=?^_`{|}~-]+)*)"
        R"(|"(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21\x23-\x5b\x5d-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])*"))"
        R"(@(?:(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)"
        R"(|\[(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3})"
        R"((?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)"
        R"(|[a-z0-9-]*[a-z0-9]:(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])+)\])$)"));
    return pattern;
}
} // namespace

bool kr_isNotEmpty(const QString& text)
{
    // True as soon as one character is not a space or tab; an empty text has none, so it gives
    // false.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return !isHorizontalSpace(c); });
}

bool isMissingOrEmpty(const QString& text)
{
    return text.isEmpty();
}

bool kr_isPhoneNumber(const QString& text)
{
    const QList<QRegularExpression>& patterns = phonePatterns();
    // A text passes if any one of the four patterns matches it whole.
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&](const QRegularExpression& pattern) { return matchesWhole(pattern, text); });
}

bool kr_isEmail(const QString& text)
{
    // Lowered first, since the pattern lists only lower-case letters; an empty text is rejected
    // before matching.
    return !text.isEmpty() && matchesWhole(emailPattern(), text.toLower());
}

bool kr_isNumber(const QString& text)
{
    // One or more digits, so an empty text fails.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,}$"));
    return matchesWhole(pattern, text);
}

bool kr_hasString(const QString& text, const QString& other)
{
    // Without the check, contains would report an empty text as found in any text.
    return !other.isEmpty() && text.contains(other);
}

QString kr_URLEncode(const QString& text)
{
    // Percent-encodes the UTF-8 bytes, leaving letters, digits and "-._~" as they are.
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString kr_md5(const QString& text)
{
    // A null text stays null instead of being hashed.
    return text.isNull() ? QString() : Times::md5(text);
}

QString kr_encodeBase64(const QString& text)
{
    const QString encoded = QString::fromLatin1(text.toUtf8().toBase64());
    QStringList lines;
    // A 100-character encoding gives one line of 64 and one of 36; an empty text gives "".
    for (qsizetype start = 0; start < encoded.size(); start += 64)
        lines.append(encoded.mid(start, 64));
    return lines.join(QStringLiteral("\r\n"));
}

std::optional<QString> kr_decodeBase64(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(bytes);
    // Bytes that are not valid UTF-8 give nothing rather than a text with replacement characters.
    if (decoder.hasError())
        return std::nullopt;
    return decoded;
}

QUrl kr_convertToURL(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    // An empty text parses as a valid empty address, so it is excluded explicitly.
    return url.isValid() && !text.isEmpty() ? url : QUrl();
}

QUrl kr_convertToURLRelativeToURL(const QString& text, const QUrl& base)
{
    const QUrl relative(text, QUrl::StrictMode);
    // A missing or empty base, or an unparsable relative text, gives an invalid address.
    if (!base.isValid() || base.isEmpty() || !relative.isValid())
        return QUrl();
    return base.resolved(relative);
}

qreal kr_heightWithMaxWidth(const QString& text, qreal maxWidth, const QFont& font)
{
    const QFontMetricsF metrics(font);
    // The largest int serves as an unlimited height, so only the width wraps the text.
    const QRectF box(0, 0, maxWidth, std::numeric_limits<int>::max());
    // Rounded up, so 33.2 becomes 34 and the text is never clipped.
    return std::ceil(metrics.boundingRect(box, Qt::TextWordWrap, text).height());
}
