/*
 * Checks the text helpers in KRKit: blank and empty tests, phone, email and digit matching,
 * containment, URL encoding, MD5, Base64, URL resolution and wrapped-text height. Table cases run
 * in loops with SCOPED_TRACE, so a failing row names its input. The helpers are free functions and
 * the tests set up no shared state, so test order does not matter.
 */
#include "service/KRKit.h"

#include <QFont>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {
// Converts a UTF-8 literal so that non-ASCII cases such as "中" reach the helpers as real
// characters, not as Latin-1 bytes.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

TEST(KRKit, BlankTextsAreEmptyButLineBreaksAreNot)
{
    struct Case
    {
        QString text;
        bool notEmpty;
        bool missingOrEmpty;
    };
    // The two columns differ. kr_isNotEmpty is false for text that is only whitespace, including
    // U+3000, but true for "\n". isMissingOrEmpty is true only for a null or zero-length string,
    // so "   " counts as neither not-empty nor missing.
    for (const Case& c :
         {Case{QString(), false, true}, Case{QStringLiteral(""), false, true},
          Case{QStringLiteral("   "), false, false}, Case{QStringLiteral("\t"), false, false},
          Case{QStringLiteral("\u3000 \t"), false, false}, Case{QStringLiteral("a"), true, false},
          Case{QStringLiteral("\n"), true, false}, Case{QStringLiteral("  tok  "), true, false}}) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(kr_isNotEmpty(c.text), c.notEmpty);
        EXPECT_EQ(isMissingOrEmpty(c.text), c.missingOrEmpty);
    }
}

TEST(KRKit, PhoneNumbersMatchAnyCarrierPatternAsAWhole)
{
    struct Case
    {
        const char* text;
        bool phone;
    };
    // The match must cover the whole string: 10 or 12 digits fail, and so does a trailing newline.
    // Prefixes 146 and 154 are rejected while 147 and 177 pass.
    for (const Case& c : {Case{"13812345678", true}, Case{"1381234567", false}, Case{"23812345678", false},
                          Case{"14712345678", true}, Case{"14612345678", false}, Case{"17712345678", true},
                          Case{"15412345678", false}, Case{"13812345678\n", false},
                          Case{"138123456789", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kr_isPhoneNumber(text(c.text)), c.phone);
    }
}

TEST(KRKit, EmailFollowsRfc5322InLowerCase)
{
    struct Case
    {
        const char* text;
        bool email;
    };
    // Upper-case input is accepted. A quoted local part may hold ".." but not a space. A bracketed
    // IP literal needs each octet at most 255, so 256 fails. A leading hyphen in the domain, a
    // missing "@" or a doubled "@" fails too.
    for (const Case& c :
         {Case{"Zhang.San@Example.COM", true}, Case{"user@", false}, Case{"a+b_c@mail.qq.com", true},
          Case{"\"john..doe\"@example.com", true}, Case{"\"john doe\"@example.com", false},
          Case{"user@[192.168.0.1]", true}, Case{"user@[256.1.1.1]", false}, Case{"user@-bad.com", false},
          Case{"no-at.example.com", false}, Case{"two@@example.com", false},
          Case{"user@example.com\n", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kr_isEmail(text(c.text)), c.email);
    }
}

TEST(KRKit, NumberAndContainmentTests)
{
    EXPECT_TRUE(kr_isNumber(QStringLiteral("0123")));
    EXPECT_FALSE(kr_isNumber(QStringLiteral("12a")));
    EXPECT_FALSE(kr_isNumber(QStringLiteral("-1")));
    EXPECT_FALSE(kr_isNumber(QString()));
    // An empty needle counts as not contained, and any needle counts as not contained in a null
    // haystack.
    EXPECT_TRUE(kr_hasString(QStringLiteral("返利商城"), QStringLiteral("商城")));
    EXPECT_FALSE(kr_hasString(QStringLiteral("abc"), QStringLiteral("")));
    EXPECT_FALSE(kr_hasString(QString(), QStringLiteral("a")));
}

TEST(KRKit, UrlEncodeEscapesEveryReservedCharacter)
{
    // Every reserved character, the space and "%" itself are escaped, while "-", ".", "_" and "~"
    // stay as they are. "中" becomes its three UTF-8 bytes.
    EXPECT_EQ(
        kr_URLEncode(text("!*'();:@&=+$,/?%#[] a-b.c_d~中")),
        QStringLiteral("%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%2F%3F%25%23%5B%5D%20a-b.c_d~%E4%B8%AD"));
    EXPECT_EQ(kr_md5(QStringLiteral("123456")), QStringLiteral("e10adc3949ba59abbe56e057f20f883e"));
}

TEST(KRKit, Base64BreaksLinesAndDecodingSkipsForeignCharacters)
{
    const QString original = text("The quick brown fox jumps over the lazy dog, 敏捷的棕色狐狸跳过了懒狗。");
    const QString encoded = kr_encodeBase64(original);
    // The encoder inserts CRLF after each 64 output characters; the first line here is sixteen
    // groups of four.
    EXPECT_EQ(encoded, QStringLiteral("VGhlIHF1aWNrIGJyb3duIGZveCBqdW1wcyBvdmVyIHRoZSBsYXp5IGRvZywg5pWP\r\n"
                                      "5o2355qE5qOV6Imy54uQ54u46Lez6L+H5LqG5oeS54uX44CC"));
    EXPECT_EQ(kr_decodeBase64(encoded), original);
    // The "*" is skipped while decoding, so the eight remaining characters decode on their own.
    EXPECT_EQ(kr_decodeBase64(QStringLiteral("5Lit*5paH")), text("中文"));
    // A decode whose bytes are not UTF-8 gives no value, rather than text with replacement
    // characters.
    EXPECT_FALSE(kr_decodeBase64(QStringLiteral("/w==")).has_value()); // the byte 0xff is not UTF-8
}

TEST(KRKit, AddressesFromText)
{
    EXPECT_EQ(kr_convertToURL(QStringLiteral("http://h.cn/a?b=1")),
              QUrl(QStringLiteral("http://h.cn/a?b=1")));
    // A raw space makes the text fail as a URL instead of being escaped.
    EXPECT_FALSE(kr_convertToURL(QStringLiteral("http://h.cn/a b")).isValid());
    // The usual relative-reference rule applies: "../" from the directory /a/b/ climbs to /a/.
    EXPECT_EQ(kr_convertToURLRelativeToURL(QStringLiteral("../img/1.png"),
                                           QUrl(QStringLiteral("http://h.cn/a/b/"))),
              QUrl(QStringLiteral("http://h.cn/a/img/1.png")));
    // With an empty base there is nothing to resolve against, so the result is invalid.
    EXPECT_FALSE(kr_convertToURLRelativeToURL(QStringLiteral("img.png"), QUrl()).isValid());
}

TEST(KRKit, HeightGrowsWithTheWrappedLines)
{
    QFont font;
    font.setPixelSize(14);
    // Heights are in pixels for a 14-pixel font; "word" fits in 300 pixels, so this is a single
    // line.
    const qreal line = kr_heightWithMaxWidth(QStringLiteral("word"), 300, font);
    const qreal wrapped = kr_heightWithMaxWidth(QStringLiteral("word word word word word word"), 50, font);
    EXPECT_GE(line, QFontMetricsF(font).height());
    // The height is rounded up to a whole pixel.
    EXPECT_EQ(line, std::ceil(line));
    // Six words in 50 pixels must wrap to at least three lines; the minus 3 leaves one pixel per
    // line for that rounding.
    EXPECT_GE(wrapped, 3 * line - 3);
}
