/*
 * Checks ScannedText::isWebAddress on scanned text: only http or https, in any letter case, with a
 * non-empty host counts, while barcode digits, plain text, a scheme-less host, an empty host,
 * other schemes and the empty string do not.
 */
#include "catalogue/ScannedText.h"

#include <gtest/gtest.h>

TEST(ScannedText, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses)
{
    struct Case
    {
        const char* text;
        bool web;
    };
    for (const Case& c :
         {Case{"http://127.0.0.1:8610/?act=api&ctrl=is_app", true},
          Case{"https://m.example.com/item?id=42#top", true}, Case{"HTTP://EXAMPLE.COM", true},
          Case{"6901234567892", false}, Case{"扫一扫 省钱", false}, Case{"www.example.com", false},
          Case{"http://", false}, Case{"https:///path", false}, Case{"ftp://example.com/file", false},
          Case{"javascript:alert(1)", false}, Case{"tbopen://item?id=1", false}, Case{"", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ScannedText::isWebAddress(QString::fromUtf8(c.text)), c.web);
    }
}
