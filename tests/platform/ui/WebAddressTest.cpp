/*
 * Checks WebAddress::sameOrigin against a table of address pairs, each with its expected verdict.
 */
#include "platform/ui/WebAddress.h"

#include <gtest/gtest.h>

TEST(WebAddress, OriginsMatchBySchemeHostAndPortTheSchemesOwnPortIncluded)
{
    struct Case
    {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8610/?act=api", "http://127.0.0.1:8610/", true},
        {"http://shop.example.com/item", "http://SHOP.example.com:80/", true},
        {"https://shop.example.com/item", "https://shop.example.com:443/", true},
        {"http://127.0.0.1:8610/", "http://127.0.0.1:8611/", false},
        {"http://127.0.0.1:8610/", "https://127.0.0.1:8610/", false},
        {"http://127.0.0.1/", "http://localhost/", false},
        {"file:///tmp/page.html", "file:///tmp/page.html", false},
        {"http://127.0.0.1:8610/", "", false},
    };
    for (const Case& c : cases) {
        // Names the failing pair in the output.
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(WebAddress::sameOrigin(QUrl(QString::fromUtf8(c.a)), QUrl(QString::fromUtf8(c.b))), c.same);
    }
}
