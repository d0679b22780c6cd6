/*
 * Checks how LaunchOptions::parse turns a command line into options. It covers the defaults with
 * no arguments, each recognised flag with its value, and refusals, which return no options and set
 * an error message. Every case goes through the local parse helper, which puts a program name
 * first, so each test lists only its flags.
 */
#include "app/LaunchOptions.h"

#include <gtest/gtest.h>

namespace {
// Prepends a program name because parse reads the full argument list, with the program as its
// first element. When the caller wants no error text, a local string receives it, so parse always
// gets a non-null error pointer.
std::optional<LaunchOptions> parse(const QStringList& args, QString* error = nullptr)
{
    QString ignored;
    return LaunchOptions::parse(QStringList{QStringLiteral("rebate-client")} + args,
                                error ? error : &ignored);
}
} // namespace

TEST(LaunchOptions, DefaultsToThePhoneSizeAndTheSettingsOwnAddress)
{
    const auto options = parse({});
    ASSERT_TRUE(options);
    // With no --device the size is 375x667, and an empty baseUrl and screenshotFile mean neither
    // was given.
    EXPECT_EQ(options->device, QSize(375, 667));
    EXPECT_TRUE(options->baseUrl.isEmpty());
    EXPECT_TRUE(options->screenshotFile.isEmpty());
}

TEST(LaunchOptions, ReadsEveryOption)
{
    // The base URL's trailing question mark must come back unchanged, so parse passes values
    // through without normalising them.
    const auto options =
        parse({QStringLiteral("--base-url"), QStringLiteral("http://127.0.0.1:9000/?"),
               QStringLiteral("--data-dir"), QStringLiteral("/tmp/x"), QStringLiteral("--device"),
               QStringLiteral("414x736"), QStringLiteral("--screenshot"), QStringLiteral("/tmp/s.png"),
               QStringLiteral("--after"), QStringLiteral("1.5")});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->baseUrl, QStringLiteral("http://127.0.0.1:9000/?"));
    EXPECT_EQ(options->dataDir, QStringLiteral("/tmp/x"));
    EXPECT_EQ(options->device, QSize(414, 736));
    EXPECT_EQ(options->screenshotFile, QStringLiteral("/tmp/s.png"));
    EXPECT_DOUBLE_EQ(options->screenshotAfterSeconds, 1.5);
}

TEST(LaunchOptions, RefusesUnknownSizesAndBadNumbers)
{
    // Each case must fail on its own: 100x100 is well formed but not an accepted size, wide is not
    // a size at all, soon is no number, and --bogus is an unknown flag.
    for (const QStringList& args : {QStringList{QStringLiteral("--device"), QStringLiteral("100x100")},
                                    QStringList{QStringLiteral("--device"), QStringLiteral("wide")},
                                    QStringList{QStringLiteral("--after"), QStringLiteral("soon")},
                                    QStringList{QStringLiteral("--bogus")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        QString error;
        EXPECT_FALSE(parse(args, &error));
        // A refusal must also explain itself, so the error text cannot stay empty.
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(LaunchOptions, ReadsAPushFileAndAReturningAddress)
{
    const auto options = parse({QStringLiteral("--push"), QStringLiteral("/tmp/p.json"),
                                QStringLiteral("--open-url"), QStringLiteral("wx1://oauth")});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->pushFile, QStringLiteral("/tmp/p.json"));
    EXPECT_EQ(options->openUrl, QStringLiteral("wx1://oauth"));
}
